#include <gtest/gtest.h>

#include "ui/HomeSceneHarness.h"

namespace sp::uitest {
namespace {

// A level's captions show their key's text in the current language, and follow a change of
// language at the next frame.
TEST(LevelCaption, ShowsTheTextOfItsKeyInTheCurrentLanguage) {
  HomeScene s;
  s.device.language = "Vietnamese";
  s.Open("Game");
  s.Frames(2);
  EXPECT_EQ(s.TextAt("Level1/Caption"), s.TableText("Level_1_0", Language::Vietnamese));
  s.localisation().SetCurrentLanguage(Language::Korean);
  s.Frames(1);
  EXPECT_EQ(s.TextAt("Level1/Caption"), s.TableText("Level_1_0", Language::Korean));
  EXPECT_FALSE(s.LoggedError()) << ::testing::PrintToString(s.LogTexts());
}

}  // namespace
}  // namespace sp::uitest
