/*
 * Runs the start-up check of the localisation data against small worlds written to disk, and once
 * against the game's own data directory. Write lays down a scene and a template that mention given
 * keys, Failure opens the world, installs the service and turns a thrown DataError into its text,
 * and the tests compare that text. The table and both data files have to be written before Failure
 * is called, because it opens the world itself. The last test uses no fixture, so there an error
 * surfaces as an uncaught exception.
 */
#include <gtest/gtest.h>

#include "platform/engine/DataError.h"
#include "platform/localisation/Localisation.h"
#include "platform/localisation/TableFixtures.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "support/TestWorld.h"

namespace sp::test {
namespace {

// A scene with a localised label and a template whose timeline shows captions.
class StartupCheck : public ::testing::Test {
 public:
  void SetUp() override {
    world.data.Write("localisation.json", SmallTable({"hello", "bye", "cap_1"}).dump());
  }
  // labelKey goes into the scene's label and captionKey into the template's second caption; the
  // first caption keeps "hello", which the table has. With withText false the label loses its
  // Text, so its LocalizedText moves from components[1] to components[0] in the reported path.
  void Write(const std::string& labelKey, const std::string& captionKey, bool withText = true) {
    world.data.Scenes({{"Home", std::string(R"([{"name": "Menu", "children": [{"name": "Title", "components": [)") +
                                    (withText ? R"({"type": "Text"}, )" : "") + R"({"type": "LocalizedText", "key": ")" +
                                    labelKey + "\"}]}]}]"}});
    world.data.Write("resources/level/Level1.json", R"({"name": "Level1", "components": [{"type": "TimelinePlayer",
      "captionTracks": [{"target": {"ref": "Caption", "component": "Text"}, "captions": [
        {"start": 0, "end": 60, "key": "hello"}, {"start": 60, "end": 120, "key": ")" + captionKey + R"("}]}]}],
      "children": [{"name": "Caption", "id": "Caption", "components": [{"type": "Text"}]}]})");
  }
  // An empty result means the installation went through. Exceptions other than DataError are not
  // caught and fail the test.
  std::string Failure(const std::vector<std::string>& codeKeys = {}, TemplateSource templates = TemplateSource::Files) {
    world.Open();
    try {
      // Checking the loaded templates comes after ValidateData; the Files source goes without that
      // step.
      if (templates == TemplateSource::LoadedTemplates) world.engine().ValidateData();
      InstallLocalisation(world.engine(), codeKeys, templates);
    } catch (const DataError& e) {
      return e.what();
    }
    return "";
  }
  TestWorld world;
};

TEST_F(StartupCheck, AcceptsDataWhoseKeysAreAllInTheTableAndInstallsTheService) {
  Write("bye", "cap_1");
  EXPECT_EQ(Failure({"hello"}, TemplateSource::LoadedTemplates), "");
  EXPECT_EQ(Failure({"hello"}), "");
  ASSERT_NE(world.engine().localisation(), nullptr);
  EXPECT_EQ(*world.engine().localisation()->Find("cap_1"), "English:cap_1");
}

TEST_F(StartupCheck, RejectsKeysTheTableLacks) {
  const std::string d = world.data.path();
  struct Case {
    const char* name;
    std::string label, caption;
    std::vector<std::string> codeKeys;
    std::string message;
  };
  // Each message gives the file, the JSON path of the key and the reason. "claim" is in no
  // language's row, and the message names the English one.
  const Case cases[] = {
      {"a label's key", "nope", "cap_1", {},
       d + "/scenes/Home.json: $.objects[0].children[0].components[1].key: \"nope\" is not in the localisation table " +
           d + "/localisation.json"},
      {"a caption's key", "bye", "cap_2", {},
       d + "/resources/level/Level1.json: $.components[0].captionTracks[0].captions[1].key: \"cap_2\" is not in the "
           "localisation table " + d + "/localisation.json"},
      {"a key the code asks for", "bye", "cap_1", {"hello", "claim"},
       d + "/localisation.json: $.English.claim: missing; the game asks for it"},
  };
  // The templates read again from their files, or as the start-up has loaded them: the same answer.
  for (const auto source : {TemplateSource::Files, TemplateSource::LoadedTemplates})
    for (const auto& c : cases) {
      // Both files are rewritten on each round, so no case meets the keys of the one before it.
      Write(c.label, c.caption);
      EXPECT_EQ(Failure(c.codeKeys, source), c.message) << c.name << (source == TemplateSource::Files ? " (files)" : " (loaded)");
    }
}

TEST_F(StartupCheck, RejectsALocalisedLabelWithoutAText) {
  Write("bye", "cap_1", false);
  EXPECT_EQ(Failure(), world.data.path() +
                           "/scenes/Home.json: $.objects[0].children[0].components[0]: a LocalizedText needs a Text "
                           "on the same object");
}

TEST_F(StartupCheck, RejectsATableThatIsNotJson) {
  Write("bye", "cap_1");
  world.data.Write("localisation.json", "");
  // rfind from position 0 tests for a prefix, so whatever detail follows "not JSON" is left open.
  EXPECT_EQ(Failure().rfind(world.data.path() + "/localisation.json: $: not JSON", 0), 0u);
}

TEST(StartupCheckOfTheGame, EveryKeyOfTheScenesAndTemplatesIsTranslated) {
  TypeRegistry registry;
  MemoryPreferenceStore prefs;
  EngineOptions options;
  options.dataDir = STORYPICK_DATA_DIR;
  // The Korean text expected for "settings" depends on this choice of device language.
  options.device.language = "Korean";
  Engine engine(options, registry, prefs);
  Localisation& service = InstallLocalisation(engine, {"level", "tap_to_play", "choose_level", "music", "sound",
                                                       "settings", "rate_us", "continues", "no_thanks", "wasted",
                                                       "claim", "you_are_hero"});
  EXPECT_EQ(service.currentLanguage(), Language::Korean);
  EXPECT_EQ(*service.Find("settings"), "설정");
}

}  // namespace
}  // namespace sp::test
