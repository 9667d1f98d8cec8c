/*
 * Breaks copies of the shipped data in one place at a time and checks that start-up refuses them
 * with a message naming the file and the JSON path. The fixture copies the data to a temporary
 * directory, the helpers find a component in a scene and rewrite it there, and a headless open
 * returns the error text or an empty string. One test goes through the executable instead, for its
 * exit code and error output. Another compares the counts of shipped levels, grid items and the
 * level manager's total.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/Session.h"
#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"
#include "support/RunStorypick.h"
#include "support/TestWorld.h"

namespace sp::uitest {
namespace {
namespace fs = std::filesystem;

// A copy of the shipped data with one scene rewritten by the test; opening it must fail before the
// first frame with "file: json-path: message".
class MenuData : public ::testing::Test {
 protected:
  test::TempDataDir dir;

  // Overwriting lets a test call this again to restore the files it has edited, since the edits
  // change existing files and add none.
  void SetUp() override { fs::copy(STORYPICK_DATA_DIR, dir.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing); }

  // The change works on the parsed document, which is then written back over the copy; the shipped
  // data stays untouched.
  void Edit(const std::string& scene, const std::function<void(Json&)>& change) const {
    const std::string file = dir.path() + "/scenes/" + scene + ".json";
    Json doc = Resources::ReadJsonFile(file);
    change(doc);
    dir.Write("scenes/" + scene + ".json", doc.dump(2));
  }
  // Where the open failed, or "" when it did not.
  std::string OpenError() const {
    CommandLine cl;
    cl.headless = true;
    cl.dataDir = dir.path();
    try {
      // The opened session is not kept: what matters is whether opening throws. An exception of
      // another type is not caught here and fails the test.
      Session::Open(cl);
    } catch (const StartupError& e) {
      return e.what();
    }
    return "";
  }
};

// The component of `type` somewhere under `object`, or null.
Json* FindComponent(Json& object, const std::string& type) {
  // Depth first, an object's own components before its children, so the first match in document
  // order wins. The pointer leads into the caller's document, so a change through it edits that
  // document.
  for (auto& c : object["components"])
    if (c["type"] == type) return &c;
  if (object.contains("children"))
    for (auto& child : object["children"])
      if (Json* found = FindComponent(child, type)) return found;
  return nullptr;
}

// Changes the first match and stops, so a type that occurs several times, such as Button, is
// broken in one place. Throwing when there is none keeps a case from running on a scene it did not
// change.
void EditComponent(Json& doc, const std::string& type, const std::function<void(Json&)>& change) {
  for (auto& object : doc["objects"])
    if (Json* c = FindComponent(object, type)) {
      change(*c);
      return;
    }
  throw std::logic_error("no " + type + " in the scene");
}

// The baseline for the other tests: the untouched copy opens, so a failure elsewhere comes from
// the edit.
TEST_F(MenuData, TheShippedScenesOpen) { EXPECT_EQ(OpenError(), ""); }

// The grid has one item per shipped level, as many as the level loader counts.
TEST_F(MenuData, TheShippedGridHasOneItemPerLevel) {
  size_t templates = 0;
  // Looks at the directory's direct entries whose names begin with "Level"; rfind from position 0
  // can match nowhere but at the start.
  for (const auto& entry : fs::directory_iterator(dir.path() + "/resources/level"))
    templates += entry.path().filename().string().rfind("Level", 0) == 0 ? 1 : 0;
  Json home = Resources::ReadJsonFile(dir.path() + "/scenes/Home.json");
  size_t items = 0;
  // Used here to read: the callback copies a size out, and the document is not written back.
  EditComponent(home, "LevelSelectionMenu", [&](Json& c) { items = c["levelItemLst"].size(); });
  Json game = Resources::ReadJsonFile(dir.path() + "/scenes/Game.json");
  int totalLevel = 0;
  EditComponent(game, "LevelManager", [&](Json& c) { totalLevel = c["totalLevel"].get<int>(); });
  EXPECT_EQ(items, templates);
  EXPECT_EQ(static_cast<int>(templates), totalLevel);
}

TEST_F(MenuData, AFieldTheMenusNeedMissingNullOrOfTheWrongTypeFailsAtStartUp) {
  struct Case {
    const char* scene;
    const char* type;
    std::function<void(Json&)> breakIt;
    std::string error;  // a fragment of the one line
  };
  // The expected paths hold positions: under objects[1] of "Home", child 0 is the menu, child 1
  // the grid and child 2 the settings panel. Reordering objects or components in the scene means
  // changing these indices too.
  const std::string home = dir.path() + "/scenes/Home.json: $.objects[1].children[";
  // Beyond missing, null and mistyped fields, some rows break a rule between values. Erasing flag
  // 9 leaves 9 flags for 10 languages. Swapping grid items 2 and 3 puts "Level4" at index 2, where
  // a button bound to SelectLevel(2) is required. The last row adds a field that the component
  // does not have.
  const Case cases[] = {
      {"Home", "MainMenu", [](Json& c) { c.erase("settingPanel"); },
       home + "0].components[1]: MainMenu needs its field \"settingPanel\""},
      {"Home", "MainMenu", [](Json& c) { c["currentLevelText"] = nullptr; },
       home + "0].components[1].currentLevelText: MainMenu needs \"currentLevelText\"; it cannot be null"},
      {"Home", "MainMenu", [](Json& c) { c["tapToPlayTxt"] = 7; }, home + "0].components[1].tapToPlayTxt: "},
      {"Home", "LevelSelectionMenu", [](Json& c) { c.erase("levelItemLst"); },
       home + "1].components[2]: LevelSelectionMenu needs its field \"levelItemLst\""},
      {"Home", "LevelSelectionMenu", [](Json& c) { c["lockSpr"] = "no_such_sprite"; }, home + "1].components[2].lockSpr: "},
      {"Home", "LevelSelectionMenu", [](Json& c) { c["levelItemLst"] = "all"; }, home + "1].components[2].levelItemLst: "},
      {"Home", "SettingDialog", [](Json& c) { c.erase("rateUsTxt"); },
       home + "2].components[2]: SettingDialog needs its field \"rateUsTxt\""},
      {"Home", "SoundClick", [](Json& c) { c.erase("imgMusicOff"); },
       home + "2].components[3]: SoundClick needs its field \"imgMusicOff\""},
      {"Home", "SoundClick", [](Json& c) { c["soundImg"] = {{"ref", "settingPanel"}, {"component", "Text"}}; },
       home + "2].components[3].soundImg.component: object \"SettingPanel\" has no Text"},
      {"Home", "ButtonLanguage", [](Json& c) { c.erase("flagList"); }, "ButtonLanguage needs its field \"flagList\""},
      {"Home", "ButtonLanguage", [](Json& c) { c["flagList"][3] = 4; },
       home + "2].children[6].components[2].flagList[3]: expected a sprite name"},
      {"Home", "Button", [](Json& c) { c["onClick"][0]["method"] = "OnButtonPlay"; }, "OnButtonPlay"},
      {"Home", "ButtonLanguage", [](Json& c) { c["flagList"].erase(9); },
       home + "2].children[6].components[2]: ButtonLanguage needs one flag per language, 10; flagList has 9"},
      {"Home", "LevelSelectionMenu", [](Json& c) { std::swap(c["levelItemLst"][2], c["levelItemLst"][3]); },
       home + "1].components[2]: LevelSelectionMenu: levelItemLst[2] (\"Level4\") has no Button bound to SelectLevel(2)"},
      {"Home", "LevelSelectionMenu", [](Json& c) { c["levelItemLst"][0] = {{"ref", "levelTxt"}}; },
       "levelItemLst[0] (\"Title\") has no Image"},
      {"End", "ENDSCENE", [](Json& c) { c["restart"] = true; }, "ENDSCENE has no field \"restart\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    SetUp();  // afresh for each case
    // The row's function gets just the component, so this wraps it in the search through the scene
    // document.
    Edit(c.scene, [&](Json& doc) { EditComponent(doc, c.type, c.breakIt); });
    const std::string error = OpenError();
    // Looks for a fragment, so a row may leave out the path or the end of the message.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

// The executable says it on one line and exits 2.
TEST_F(MenuData, TheExecutableRejectsABrokenMenuWithExit2) {
  // The same kind of break as in the table above, this time carried through a real process.
  Edit("Home", [](Json& doc) { EditComponent(doc, "SettingDialog", [](Json& c) { c.erase("musicTxt"); }); });
  const test::RunResult run = test::Storypick("--headless --script - --data " + dir.path(), "run 1\n", dir);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("Home.json: $.objects[1].children[2].components[2]: SettingDialog needs its field \"musicTxt\""),
            std::string::npos)
      << run.err;
}

// Every key the menus ask for is checked at start-up, in every language.
TEST_F(MenuData, AMenuKeyMissingFromTheTableFailsAtStartUp) {
  const std::string file = dir.path() + "/localisation.json";
  Json table = Resources::ReadJsonFile(file);
  // The key is taken out of each language, and the message is expected to name English. The
  // binding is a reference, so the erasing changes the table that is written back.
  for (auto& [language, texts] : table.items()) texts.erase("choose_level");
  dir.Write("localisation.json", table.dump(2));
  EXPECT_NE(OpenError().find("localisation.json: $.English.choose_level: missing; the game asks for it"), std::string::npos)
      << OpenError();
}

}  // namespace
}  // namespace sp::uitest
