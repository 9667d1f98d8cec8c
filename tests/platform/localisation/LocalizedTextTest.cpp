/*
 * Checks that a LocalizedText keeps the Text on its object in the service's current language. A
 * visible label is renewed within the call that changes the language, a hidden one when it is next
 * shown. The fixture's scene holds one label of each kind and a plain text that must stay as it
 * is. Two further tests cover a missing service or key, and that labels take part in no frame
 * stage.
 */
#include "platform/localisation/LocalizedText.h"

#include <gtest/gtest.h>

#include "platform/localisation/Localisation.h"
#include "platform/localisation/TableFixtures.h"
#include "platform/engine/Hooks.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace sp::test {
namespace {

class LocalizedLabels : public ::testing::Test {
 public:
  void SetUp() override {
    // Caption lists LocalizedText before Text and Title the other way round, so the label must
    // find its Text whatever the order of the components.
    world.data.Scenes({{"A", R"([
      {"name": "Title", "components": [{"type": "Text"}, {"type": "LocalizedText", "key": "hello"}]},
      {"name": "Panel", "active": false, "children": [
        {"name": "Caption", "components": [{"type": "LocalizedText", "key": "bye"}, {"type": "Text"}]}
      ]},
      {"name": "Plain", "components": [{"type": "Text", "text": "fixed"}]}
    ])"}});
    world.Open("A");
    // Handed over after Open but before the first frame, in time for the labels to find it when
    // they wake.
    auto service = std::make_shared<Localisation>(LocalisationTable::FromJson(SmallTable(), "loc.json"), world.prefs, "German");
    // Taken before the pointer is moved away below; the engine then shares ownership, and this
    // plain pointer is for use while the world lives.
    localisation = service.get();
    world.engine().SetLocalisation(std::move(service));
    world.Frames(1);
  }
  // Finds objects below an inactive parent too, which lets the tests read a hidden label. The path
  // must exist and have a Text, as nothing here is checked for null.
  std::string TextOf(const std::string& path) { return world.engine().Find(path)->GetComponent<Text>()->text(); }

  TestWorld world;
  Localisation* localisation = nullptr;
};

TEST_F(LocalizedLabels, TakeTheCurrentLanguageWhenTheyWake) {
  EXPECT_EQ(TextOf("Title"), "German:hello");
  EXPECT_EQ(TextOf("Plain"), "fixed");
  EXPECT_TRUE(world.LogTexts().empty());
}

TEST_F(LocalizedLabels, AShownLabelIsRenewedInTheSameCallThatSetsTheLanguage) {
  localisation->SetCurrentLanguage(Language::Korean);
  EXPECT_EQ(TextOf("Title"), "Korean:hello");
  EXPECT_EQ(TextOf("Plain"), "fixed");
}

TEST_F(LocalizedLabels, AHiddenLabelFollowsAtItsNextShowing) {
  localisation->SetCurrentLanguage(Language::Russian);
  GameObject& panel = *world.engine().Find("Panel");
  panel.SetActive(true);
  // The text is right straight after SetActive, with no frame run in between.
  EXPECT_EQ(TextOf("Panel/Caption"), "Russian:bye");
  panel.SetActive(false);
  localisation->SetCurrentLanguage(Language::Italian);
  // Still Russian: a language change does not reach a label while it is hidden.
  EXPECT_EQ(TextOf("Panel/Caption"), "Russian:bye");
  panel.SetActive(true);
  EXPECT_EQ(TextOf("Panel/Caption"), "Italian:bye");
}

TEST_F(LocalizedLabels, ADestroyedLabelIsSkipped) {
  world.engine().Destroy(*world.engine().Find("Title"));
  // Runs a frame so that the destruction is complete before the language changes.
  world.Frames(1);
  localisation->SetCurrentLanguage(Language::French);
  world.engine().Find("Panel")->SetActive(true);
  EXPECT_EQ(TextOf("Panel/Caption"), "French:bye");
  EXPECT_TRUE(world.LogTexts().empty());
}

TEST_F(LocalizedLabels, EachChangeIsTracedOnceAndNothingIsSetPerFrame) {
  // Drops the traces from the setup, so that what follows is caused by this test alone.
  world.trace.clear();
  world.Frames(5);
  EXPECT_TRUE(world.TraceOf("ui").empty());
  localisation->SetCurrentLanguage(Language::Japanese);
  // Setting the same language again must add no second trace. Caption does not appear in the trace
  // either, because its panel is hidden.
  localisation->SetCurrentLanguage(Language::Japanese);
  EXPECT_EQ(world.TraceOf("ui"), std::vector<std::string>{"text Title \"Japanese:hello\""});
}

TEST(LocalizedText, WithoutServiceOrKeyShowsTheKeyAndSaysWhy) {
  struct Case {
    const char* name;
    bool service;
    const char* key;
    const char* error;
  };
  const Case cases[] = {
      {"no service", false, "hello", "LocalizedText on T: no localisation service for \"hello\""},
      {"no such key", true, "gone", "LocalizedText on T: no text for \"gone\""},
  };
  for (const auto& c : cases) {
    TestWorld world;
    world.data.Scenes({{"A", std::string(R"([{"name": "T", "components": [{"type": "Text"}, {"type": "LocalizedText", "key": ")") +
                                 c.key + "\"}]}]"}});
    // Without a service the scene still opens and runs; the label reports the lack in the log and
    // carries on.
    world.Open("A");
    if (c.service)
      world.engine().SetLocalisation(
          std::make_shared<Localisation>(LocalisationTable::FromJson(SmallTable(), "loc.json"), world.prefs, "English"));
    world.Frames(1);
    // The key itself is shown in place of the text, so the label is not left blank.
    EXPECT_EQ(world.engine().Find("T")->GetComponent<Text>()->text(), c.key) << c.name;
    EXPECT_TRUE(world.log->Contains(LogLevel::Error, c.error)) << c.name;
  }
}

// A localised label works on enable and on a language change only: it takes part in no stage of
// the frame, and neither does the plain label it sets.
TEST(LocalizedLabelCost, TakesNoPartInAnyFrameStage) {
  // A mask of 0 means that the type has no frame hook, so the number of labels on screen adds no
  // calls per frame.
  EXPECT_EQ(HookMaskOf<LocalizedText>(), 0u);
  EXPECT_EQ(HookMaskOf<Text>(), 0u);
}

}  // namespace
}  // namespace sp::test
