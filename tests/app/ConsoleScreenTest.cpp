/*
 * Checks that the printed console screen shows a waiting native dialog and a playing ad with the
 * commands that answer them, and drops both once they are answered. The device's preset answers
 * are cleared before the scene opens, so both wait until the test answers through PhoneServices.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/Console.h"
#include "platform/PhoneServices.h"
#include "support/TestWorld.h"

namespace sp::test {
namespace {

TEST(ConsoleScreen, ShowsTheNativeDialogsAndAdsThatWaitWithTheAnswersToType) {
  TestWorld world;
  world.device.ads.answer = std::nullopt;
  world.device.dialogAnswer = std::nullopt;
  world.data.Scenes({{"A", "[]"}});
  Engine& engine = world.Open("A");
  world.Frames(1);
  PhoneServices& phone = PhoneServices::Of(engine);
  std::ostringstream before;
  PrintScreen(engine, before);
  EXPECT_EQ(before.str().find("dialog"), std::string::npos);

  phone.nativeDialog().SetButtonLabels("Yes", "No");
  phone.nativeDialog().Show("Rate US", "Like this game?", {}, {});
  GameAds& ads = phone.gameAds();
  ads.Load("Rewarded_Android");
  // The frames between the calls let the ad finish loading before Show, and then start playing
  // before the screen is printed.
  world.Frames(90);
  ads.Show("Rewarded_Android");
  world.Frames(2);
  std::ostringstream screen;
  PrintScreen(engine, screen);
  EXPECT_NE(screen.str().find("  dialog \"Rate US\": Like this game?  [Yes] dialog yes  [No] dialog no\n"), std::string::npos)
      << screen.str();
  EXPECT_NE(screen.str().find("  1 ad plays: ad watch | ad skip | ad close\n"), std::string::npos) << screen.str();

  phone.dialogAnswers().Give(DialogAnswer::Yes);
  phone.adAnswers().Give(AdAnswer::Close);
  std::ostringstream after;
  PrintScreen(engine, after);
  EXPECT_EQ(after.str().find("dialog"), std::string::npos) << after.str();
  EXPECT_EQ(after.str().find("ad plays"), std::string::npos) << after.str();
}

}  // namespace
}  // namespace sp::test
