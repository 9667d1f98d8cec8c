/*
 * Tests the start-up check of the dialog templates from both sides: broken copies must be refused
 * with a precise error, and the shipped ones must pass. Most of the work is a table of cases, each
 * of which edits one template's JSON, writes it into a fresh copy of the data and validates that
 * copy with an engine that never plays. Two further tests tie this to the game: the level scene
 * must name the right template in each field, and the real executable must stop on a broken one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/GameTypes.h"
#include "level/MenuManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "support/RunStorypick.h"
#include "ui/DialogHarness.h"
#include "ui/DialogTemplateCheck.h"

namespace sp::uitest {
namespace {

// The JSON of a component of the root by type.
Json& Root(Json& dialog, const char* type) {
  // The loop variable is a reference into `dialog`, so what a case changes through the result
  // changes the template itself.
  for (auto& c : dialog["components"])
    if (c["type"] == type) return c;
  // Throwing keeps a case honest: if the shipped template no longer has this component, the test
  // fails here instead of going on with a dialog that was never broken.
  throw std::logic_error(std::string("no ") + type);
}
// The child named `name` of the root.
Json& Child(Json& dialog, const char* name) {
  for (auto& c : dialog["children"])
    if (c["name"] == name) return c;
  throw std::logic_error(std::string("no child ") + name);
}

// One row of the table: which template to damage, how, and what the resulting error must say.
struct Broken {
  const char* what;
  const char* dialog;  // "Continue", "Victory" or "GameOver"
  // Edits the parsed template in place, before it is written back to the copied data.
  std::function<void(Json&)> breakIt;
  const char* path;  // the JSON path the error names
  const char* message;
};

// A copy of the shipped data with one dialog template broken: the start-up check refuses it,
// naming the file, the place and what is wrong, before anything plays.
TEST(DialogTemplateCheck, ABrokenDialogIsADataErrorNamingFileAndField) {
  // The edits mostly find their target by name, but the expected paths hold positions: the dialog
  // component is components[2] of its root, and BtnHome is children[3] in Continue but children[5]
  // in Victory. Reordering components or children in a shipped template therefore means updating
  // the paths here, and also the edits that index a button's components.
  const Broken cases[] = {
      {"countdown label missing", "Continue", [](Json& d) { Root(d, "ReviveDialog").erase("count"); },
       "$.components[2].count", "ReviveDialog needs count set"},
      {"countdown label of the wrong type", "Continue",
       [](Json& d) { Root(d, "ReviveDialog")["count"]["component"] = "Image"; }, "$.components[2].count", "Image"},
      {"countdown length as text", "Continue", [](Json& d) { Root(d, "ReviveDialog")["countDownMax"] = "5"; },
       "$.components[2].countDownMax", "number"},
      {"negative countdown", "Continue", [](Json& d) { Root(d, "ReviveDialog")["countDownMax"] = -1; },
       "$.components[2].countDownMax", "the countdown must be 0 seconds or more"},
      {"home shown from the start", "Continue", [](Json& d) { Child(d, "BtnHome").erase("scale"); },
       "$.children[3].scale", "btnHome must start at scale [0, 0, 0]"},
      {"home calls nothing", "Continue", [](Json& d) { Child(d, "BtnHome")["components"][3]["onClick"] = Json::array(); },
       "$.components[2].btnHome", "btnHome's button calls nothing"},
      {"no button skips", "Continue", [](Json& d) { Child(d, "BtnSkip")["components"][1]["onClick"] = Json::array(); }, "$.components[2]",
       "no button calls ReviveDialog.OnBtnSkipClick"},
      {"replay button missing", "Victory", [](Json& d) { Root(d, "VictoryDialog")["btnReset"] = nullptr; },
       "$.components[2].btnReset", "VictoryDialog needs btnReset set"},
      {"home shown before the reveal", "Victory", [](Json& d) { Child(d, "BtnHome")["scale"] = {1, 1, 1}; },
       "$.children[5].scale", "btnBack must start at scale [0, 0, 0]"},
      {"next bound to the replay", "Victory",
       [](Json& d) { Child(d, "BtnNext")["components"][2]["onClick"][0]["method"] = "OnBtnRestartClick"; },
       "$.children[3]", "btnPlayNextLevel must call VictoryDialog.OnBtnNextLevelClick"},
      {"watch button of the wrong type", "Victory",
       [](Json& d) { Root(d, "VictoryDialog")["watchVideo"] = {{"ref", "coinTxt"}, {"component", "Button"}}; },
       "$.components[2].watchVideo", "Button"},
      {"panel missing", "GameOver", [](Json& d) { Root(d, "GameoverDialog").erase("panel"); },
       "$.components[2].panel", "GameoverDialog needs panel set"},
      {"caption of the wrong type", "GameOver", [](Json& d) { Root(d, "GameoverDialog")["wastedTxt"] = 3; },
       "$.components[2].wastedTxt", ""},
      {"no dialog on the root", "GameOver", [](Json& d) { d["components"].erase(2); }, "$.components",
       "dialogs/GameOver: the root carries no dialog (ReviveDialog, VictoryDialog or GameoverDialog)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own copy, so the damage of one case cannot show up in the next.
    DataWithMenuScenes data;
    const std::string file = data.path() + "/resources/dialogs/" + c.dialog + ".json";
    Json dialog = Resources::ReadJsonFile(file);
    c.breakIt(dialog);
    data.Write(std::string("resources/dialogs/") + c.dialog + ".json", dialog.dump(1));
    TypeRegistry registry = MakeGameRegistry();
    MemoryPreferenceStore prefs;
    Engine engine{EngineOptions{data.path()}, registry, prefs};
    // The check must be added before ValidateData runs, since that call is the one expected to
    // throw.
    engine.AddTemplateCheck("dialogs/", CheckDialogTemplate);
    try {
      engine.ValidateData();
      // Reached only when nothing was thrown. The failure is recorded and the remaining cases
      // still run, whereas an exception other than DataError would leave the loop and end the
      // test.
      ADD_FAILURE() << "the broken dialog passed the start-up check";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file(), file);
      // Only the start of the path is compared, so an error reported deeper inside the named place
      // also matches: "$.components[2].count" accepts "$.components[2].count.component".
      EXPECT_EQ(e.path().substr(0, std::string(c.path).size()), c.path) << e.what();
      EXPECT_NE(e.message().find(c.message), std::string::npos) << e.what();
    }
  }
}

// The counterpart of the broken cases: it shows that their errors come from the edits and not from
// a check that refuses everything.
TEST(DialogTemplateCheck, TheShippedDialogsPass) {
  TypeRegistry registry = MakeGameRegistry();
  MemoryPreferenceStore prefs;
  Engine engine{EngineOptions{STORYPICK_DATA_DIR}, registry, prefs};
  engine.AddTemplateCheck("dialogs/", CheckDialogTemplate);
  EXPECT_NO_THROW(engine.ValidateData());
}

// The level scene spawns each dialog from its own field: the template there carries that dialog.
TEST(DialogTemplateCheck, TheLevelSceneNamesEachDialogInItsField) {
  leveltest::GameScene s;
  s.Open();
  const MenuManager& menu = *MenuManager::instance.get();
  struct Case {
    const char* field;
    // A reference to the menu's own field, which stays valid because the scene outlives the table.
    const TemplatePtr& tpl;
    const char* dialog;
  } const cases[] = {{"gameClearPanel", menu.gameClearPanel, "VictoryDialog"},
                     {"gameRetrivePanel", menu.gameRetrivePanel, "ReviveDialog"},
                     {"gameOverPanel", menu.gameOverPanel, "GameoverDialog"}};
  for (const auto& c : cases) {
    // A fatal assertion, because the lines below dereference the template.
    ASSERT_NE(c.tpl, nullptr) << c.field;
    bool found = false;
    for (const auto& component : c.tpl->root["components"]) found = found || component["type"] == c.dialog;
    EXPECT_TRUE(found) << c.field << " names " << c.tpl->path;
  }
}

// The game itself runs the check at start-up: a broken dialog ends the run with exit 2 and one line.
TEST(DialogTemplateCheck, TheGameRefusesToStartWithABrokenDialog) {
  DataWithMenuScenes data;
  Json victory = Resources::ReadJsonFile(data.path() + "/resources/dialogs/Victory.json");
  Root(victory, "VictoryDialog").erase("coinTxt");
  data.Write("resources/dialogs/Victory.json", victory.dump(1));
  test::TempDataDir scratch;
  // The script asks for a run, so an empty output further down means the game stopped before
  // carrying it out.
  const test::RunResult run = test::Storypick("--headless --script - --scene Game --data " + data.path(), "run 1\n", scratch);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("Victory.json: $.components[2].coinTxt: VictoryDialog needs coinTxt set"), std::string::npos) << run.err;
  // The first line break must be the last character: a 60-character message and its break make 61,
  // and 60 == 61 - 1. A second line would put the first break earlier. The expectation above
  // already rules out an empty text.
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  EXPECT_TRUE(run.out.empty()) << "nothing played";
}

}  // namespace
}  // namespace sp::uitest
