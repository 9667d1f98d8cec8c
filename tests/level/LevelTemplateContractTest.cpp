/*
 * Checks the level templates as data, without playing them. The shipped templates are instantiated
 * one by one and handed to the walker, which follows their timeline markers and returns a question
 * count and a list of problems. The same rules are then tested as a start-up check, where a
 * damaged copy of Level2 must make ValidateData throw. The last tests feed the walker a small
 * layout built by hand and break it in one way at a time, so each rule is tied to its message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "app/GameTypes.h"
#include "level/LevelManager.h"
#include "level/LevelTemplateWalker.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/timeline/TimelinePlayer.h"
#include "support/TestWorld.h"

namespace sp::leveltest {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += "\n  " + l;
  return out;
}

// The shipped data, with nothing loaded: templates are instantiated one by one and examined.
class ShippedLevels : public ::testing::Test {
 protected:
  // The registry and the preferences are declared before the engine because members are
  // constructed in this order and the engine is given both.
  TypeRegistry registry = MakeGameRegistry();
  MemoryPreferenceStore prefs;
  Engine engine{EngineOptions{STORYPICK_DATA_DIR}, registry, prefs};

  // Takes the level count from the LevelManager in the scene's own data, so the tests follow the
  // scene and not a number repeated here. Objects without components are passed over through the
  // empty default array. If no manager is found, the failure is recorded and 0 returned.
  int TotalLevels() {
    const Json scene = Resources::ReadJsonFile(std::string(STORYPICK_DATA_DIR) + "/scenes/Game.json");
    for (const auto& o : scene["objects"])
      for (const auto& c : o.value("components", Json::array()))
        if (c["type"] == "LevelManager") return c["totalLevel"].get<int>();
    ADD_FAILURE() << "the scene Game has no LevelManager";
    return 0;
  }

  // Passes a null template on as nullptr, so callers have to assert on the result before using it.
  GameObject* Instance(const std::string& path) {
    TemplatePtr tpl = engine.resources().LoadTemplate(path);
    return tpl ? engine.Instantiate(*tpl) : nullptr;
  }
};

TEST_F(ShippedLevels, EveryLevelTemplateKeepsTheContractOfItsTimeline) {
  const int total = TotalLevels();
  // With a total of 0 the loop would run no round and the test would pass without looking at a
  // level.
  ASSERT_GT(total, 0);
  for (int n = 1; n <= total; ++n) {
    const std::string path = "level/Level" + std::to_string(n);
    SCOPED_TRACE(path);
    GameObject* root = Instance(path);
    ASSERT_NE(root, nullptr) << path << " is missing or does not load";
    const WalkResult walk = WalkLevelTemplate(path, *root);
    EXPECT_TRUE(walk.problems.empty()) << Joined(walk.problems);
    EXPECT_GE(walk.questions, 1) << path;
    EXPECT_LE(walk.questions, 3) << path;
    if (n == 1) {
      EXPECT_EQ(walk.questions, 1) << "the first level asks one question";
    }
  }
}

TEST_F(ShippedLevels, TheLevelFolderHoldsExactlyTheLevelsTheSceneCounts) {
  const int total = TotalLevels();
  std::set<std::string> expected, found;
  for (int n = 1; n <= total; ++n) expected.insert("level/Level" + std::to_string(n));
  // With a start position of 0, rfind can match only at the beginning, so this is a prefix test.
  // Comparing whole sets then reports a missing level as well as one too many.
  for (const auto& p : engine.resources().TemplatePaths())
    if (p.rfind("level/", 0) == 0) found.insert(p);
  EXPECT_EQ(found, expected);
}

// The localisation table holds these caption keys per level; each level uses its own, all of them.
TEST_F(ShippedLevels, CaptionsUseEachLevelsOwnKeys) {
  // Both ends of a range are included: {2, {1, 3}} stands for Level_2_1, Level_2_2 and Level_2_3.
  // Not every level starts at 0.
  const std::map<int, std::pair<int, int>> keyRange = {{1, {0, 1}}, {2, {1, 3}}, {3, {0, 7}}, {4, {0, 6}}, {5, {0, 5}},
                                                       {6, {0, 3}}, {7, {0, 3}}, {8, {0, 2}}, {9, {0, 3}}, {10, {0, 3}}};
  for (const auto& [n, range] : keyRange) {
    const std::string path = "level/Level" + std::to_string(n);
    SCOPED_TRACE(path);
    GameObject* root = Instance(path);
    ASSERT_NE(root, nullptr);
    const auto* player = root->GetComponent<TimelinePlayer>();
    ASSERT_NE(player, nullptr);
    // Sets, so a key used by several captions counts once. The comparison fails both for a listed
    // key no caption uses and for a key taken from another level.
    std::set<std::string> used, listed;
    for (int k = range.first; k <= range.second; ++k) listed.insert("Level_" + std::to_string(n) + "_" + std::to_string(k));
    for (const auto& track : player->captionTracks) {
      EXPECT_NE(track.target.get(), nullptr) << "a caption track without its label";
      for (const auto& c : track.captions) used.insert(c.key);
    }
    EXPECT_EQ(used, listed);
  }
}

// ---------------------------------------------------------------- the start-up check

// A copy of the shipped data with one level template broken: the start-up check refuses it, naming
// the file, the template and the question, before anything plays.
TEST(LevelTemplateStartupCheck, ABrokenLevelIsADataErrorNamingTemplateAndQuestion) {
  struct Case {
    const char* what;
    std::function<void(Json&)> breakIt;
    const char* expected;
  };
  // The explicit Json& return type matters: plain deduction would return a copy, and the edits
  // below would never reach the level. A missing component throws, so a case cannot run on with
  // nothing broken.
  auto component = [](Json& level, const char* type) -> Json& {
    for (auto& c : level["components"])
      if (c["type"] == type) return c;
    throw std::logic_error(std::string("no ") + type);
  };
  // Questions are numbered from 0 in the expected texts. Setting answer[1] therefore concerns
  // question 1, and erasing entry 1 of sceneTimeRange leaves question 0 with frames and question 1
  // as the first without.
  const Case cases[] = {
      {"answer out of range", [&](Json& l) { component(l, "LevelData")["answer"][1] = 3; },
       "level/Level2, question 1: the answer is 3; it must be 1 or 2"},
      {"continue frame after its question", [&](Json& l) { component(l, "SingleLevel")["sceneTimeRange"][0]["retrieve"] = 5000; },
       "level/Level2, question 0: the continue frame 5000 is not before its OpenOption"},
      {"branch frames for one question only", [&](Json& l) { component(l, "SingleLevel")["sceneTimeRange"].erase(1); },
       "level/Level2, question 1: SingleLevel.sceneTimeRange has no entry"},
      {"the character renamed", [&](Json& l) { l["children"][1]["name"] = "Boy"; },
       "level/Level2: the root has no direct child \"Girl\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new copy for each case, so that only one rule is broken at a time.
    test::TempDataDir dir;
    std::filesystem::copy(STORYPICK_DATA_DIR, dir.path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    Json level = Resources::ReadJsonFile(dir.path() + "/resources/level/Level2.json");
    c.breakIt(level);
    dir.Write("resources/level/Level2.json", level.dump(1));
    TypeRegistry registry = MakeGameRegistry();
    MemoryPreferenceStore prefs;
    Engine engine{EngineOptions{dir.path()}, registry, prefs};
    // Has to be registered before ValidateData, which is what runs it.
    engine.AddTemplateCheck("level/", CheckLevelTemplate);
    try {
      // Reaching the next line means nothing was thrown. An exception of another type is not
      // caught here, and GoogleTest reports it as a failure.
      engine.ValidateData();
      ADD_FAILURE() << "the broken level passed the start-up check";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file(), dir.path() + "/resources/level/Level2.json");
      EXPECT_NE(e.message().find(c.expected), std::string::npos) << e.what();
    }
  }
}

// The counterpart of the broken cases: the same check must let the shipped data through, or a
// check that refuses everything would pass them too.
TEST_F(ShippedLevels, PassTheStartupCheck) {
  engine.AddTemplateCheck("level/", CheckLevelTemplate);
  EXPECT_NO_THROW(engine.ValidateData());
}

// ---------------------------------------------------------------- the walker itself

// Two questions laid out as the shipped levels are: lead-in, question, success branch, ...,
// victory, then the failure branches.
LevelLayout TwoQuestions() {
  // Played from 0, question 0 opens at 100. Its success branch starts at 110, closes the panel at
  // 140 and opens question 1 at 250; from 255 that one closes at 260 and wins at 300. The failure
  // branches start at 400 and 500, each closing at once and ending in SignalGameover 50 frames
  // later.
  LevelLayout l;
  l.name = "level/Test";
  l.markers = {{0, "StartCameraFollow"}, {100, "OpenOption"},    {110, "TextID"},        {140, "CloseOptions"},
               {250, "OpenOption"},      {260, "CloseOptions"},  {300, "SignalVictory"}, {400, "CloseOptions"},
               {450, "SignalGameover"},  {500, "CloseOptions"},  {550, "SignalGameover"}};
  l.answers = {1, 2};
  l.picturePairs = {true, true};
  // Each entry holds the success frame, the failure frame and the continue frame. The continue
  // frame must lie before its own question but after the previous one: 180 is between 100 and 250.
  l.ranges = {{110, 400, 20}, {255, 500, 180}};
  return l;
}

TEST(LevelTemplateWalker, AcceptsAWellFormedLayout) {
  const WalkResult r = WalkLevel(TwoQuestions());
  EXPECT_TRUE(r.problems.empty()) << Joined(r.problems);
  EXPECT_EQ(r.questions, 2);
}

TEST(LevelTemplateWalker, NamesTheTemplateAndQuestionOfEachBrokenLayout) {
  struct Case {
    const char* what;
    std::function<void(LevelLayout&)> breakIt;
    const char* expected;
  };
  // The edits use positions in the marker list: 3 is the CloseOptions at 140, 6 the SignalVictory
  // at 300, 9 the CloseOptions at 500. Moving the victory to 600 leaves its place in the list, yet
  // the walk is expected to meet the SignalGameover at 450 first, so the frame decides and not the
  // position. A marker on the starting frame counts too: a success branch from 100 meets the
  // OpenOption at 100.
  const std::vector<Case> cases = {
      {"answer out of range", [](LevelLayout& l) { l.answers[1] = 3; },
       "level/Test, question 1: the answer is 3; it must be 1 or 2"},
      {"missing picture", [](LevelLayout& l) { l.picturePairs[0] = false; },
       "level/Test, question 0: LevelData.optionSprite lacks a picture"},
      {"success branch without a close", [](LevelLayout& l) { l.markers[3].method = "TextID"; },
       "level/Test, question 0: the success branch from frame 110 reaches OpenOption at frame 250 without a CloseOptions"},
      {"failure frame inside the success branch", [](LevelLayout& l) { l.ranges[0].failScene = 120; },
       "level/Test, question 0: the failure branch from frame 120 reaches OpenOption at frame 250 instead of SignalGameover"},
      {"failure branch without a close", [](LevelLayout& l) { l.markers[9].method = "TextID"; },
       "level/Test, question 1: the failure branch from frame 500 reaches SignalGameover at frame 550 without a CloseOptions"},
      {"continue frame after the question", [](LevelLayout& l) { l.ranges[1].retrieve = 260; },
       "level/Test, question 1: the continue frame 260 is not before its OpenOption at frame 250"},
      {"continue frame before the previous question", [](LevelLayout& l) { l.ranges[1].retrieve = 50; },
       "level/Test, question 1: playing from the continue frame 50 reaches OpenOption at frame 100 instead of its own"},
      {"success frame on its own open marker", [](LevelLayout& l) { l.ranges[0].successScene = 100; },
       "level/Test, question 0: the success branch from frame 100 comes back to an earlier question's OpenOption at frame 100"},
      {"victory after the failure branches", [](LevelLayout& l) { l.markers[6].frame = 600; },
       "level/Test, question 1: the success branch from frame 255 reaches SignalGameover at frame 450 before the next"},
      {"no victory at all", [](LevelLayout& l) { l.markers.erase(l.markers.begin() + 6, l.markers.end()); },
       "reaches the end of the timeline before the next OpenOption or SignalVictory"},
      {"branch frames for one question only", [](LevelLayout& l) { l.ranges.pop_back(); },
       "level/Test, question 1: SingleLevel.sceneTimeRange has no entry"},
      {"an answer too many", [](LevelLayout& l) { l.answers.push_back(1); },
       "level/Test: LevelData.answer holds 3 entries for 2 questions"},
      {"victory before any question", [](LevelLayout& l) { l.markers[0].method = "SignalVictory"; },
       "level/Test: playing from frame 0 reaches SignalVictory at frame 0 before the first question's OpenOption"},
  };
  for (const auto& c : cases) {
    LevelLayout l = TwoQuestions();
    c.breakIt(l);
    const WalkResult r = WalkLevel(l);
    bool found = false;
    // One edit can bring several problems, as when erasing the victory and all after it also
    // removes both failure branches, so it is enough that one of them contains the expected text.
    for (const auto& p : r.problems) found |= p.find(c.expected) != std::string::npos;
    EXPECT_TRUE(found) << c.what << ": expected \"" << c.expected << "\" among:" << Joined(r.problems);
  }
}

}  // namespace
}  // namespace sp::leveltest
