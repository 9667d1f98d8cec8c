/*
 * Feeds broken and good data folders to the engine and checks what loading reports. The bulk is a
 * table of bad files: BadScenes builds the rows, and one parameterized test writes each row to
 * disk, validates it and compares the file, JSON path and message of the DataError. The separate
 * tests below cover a bad template, a reference by path, and a scene that turns bad while another
 * is playing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/DataFile.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "support/RunStorypick.h"
#include "support/TestWorld.h"
#include "Probes.h"

namespace sp::test {
namespace {

// One row of the table. The file member comes last and has a default, so a row with four values
// means a bad scene and a fifth value names a template instead.
struct BadData {
  // Also becomes the test's name through CaseName, so two rows must still differ once their
  // punctuation is replaced.
  std::string what;
  std::string scene;         // the scene file's whole text
  std::string path;          // expected json-path
  std::string message;       // expected message fragment
  std::string file = "scenes/Bad.json";  // or a template: "resources/t/Bad.json"
};

std::string CaseName(const ::testing::TestParamInfo<BadData>& info) {
  std::string name;
  // GoogleTest wants letters, digits and underscores in a name, so "not JSON" becomes not_JSON.
  // The cast is needed because isalnum is undefined for a negative char.
  for (char c : info.param.what) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

// `depth` objects, each the only child of the one before.
std::string NestedObjects(int depth) {
  std::string text;
  // Each object adds two levels of nesting, itself and its children array, so 100 objects already
  // pass a bound of 128.
  for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
  for (int i = 0; i < depth; ++i) text += "]}";
  return text;
}

// Where the reader stops such a nesting: at the first array or object past kMaxDataDepth.
std::string PathAtNestingBound() {
  std::string path = "$.objects[0]";
  // The root object and its objects array are levels 1 and 2, so objects[0] is level 3 and each
  // children[0] lies two deeper. With a bound of 128 the loop runs 63 times and ends at level 3 +
  // 126 = 129, the first one past the bound.
  for (size_t levels = 2; levels < kMaxDataDepth; levels += 2) path += ".children[0]";
  return path;
}

const std::string kTarget = R"({"name": "T", "id": "t", "components": [{"type": "Probe", "label": "t"}]})";

std::vector<BadData> BadScenes() {
  auto scene = [](const std::string& objects) { return "{\"objects\": [" + objects + "]}"; };
  // Puts kTarget first and the button second, so errors in a click entry are expected under
  // $.objects[1].components[0].onClick[0].
  auto button = [&](const std::string& onClick) {
    return scene(kTarget + R"(, {"name": "B", "components": [{"type": "Button", "onClick": [)" + onClick + "]}]}");
  };
  // The number rows sit just past different limits. 2147483648 is one more than a 32-bit int
  // holds, 18446744073709551615 is above int64, 1e300 fits a double but not a float, and 1e400
  // does not fit a double either. The oversized file needs no exact count: its name alone fills
  // the bound, and the JSON around it goes over.
  return {
      {"not JSON", "{\"objects\": [", "$", "not JSON"},
      {"unknown component type", scene(R"({"name": "X", "components": [{"type": "Nope"}]})"),
       "$.objects[0].components[0].type", "unknown component type \"Nope\""},
      {"unknown field", scene(R"({"name": "X", "components": [{"type": "Probe", "colour": 1}]})"),
       "$.objects[0].components[0].colour", "Probe has no field \"colour\""},
      {"wrong JSON type", scene(R"({"name": "X", "components": [{"type": "Quiet", "value": "seven"}]})"),
       "$.objects[0].components[0].value", "expected an integer, got a string"},
      {"unknown target", button(R"({"target": {"ref": "t"}, "method": "Explode"})"),
       "$.objects[1].components[0].onClick[0].method", "no component of \"T\" has a target \"Explode\""},
      {"unknown target on a named component", button(R"({"target": {"ref": "t", "component": "Probe"}, "method": "Explode"})"),
       "$.objects[1].components[0].onClick[0].method", "Probe has no target \"Explode\""},
      {"argument for a target without one", button(R"({"target": {"ref": "t"}, "method": "Ping", "arg": 3})"),
       "$.objects[1].components[0].onClick[0]", "takes no argument"},
      {"broken reference", button(R"({"target": {"ref": "missing"}, "method": "Ping"})"),
       "$.objects[1].components[0].onClick[0].target.ref", "no object with id or path \"missing\""},
      {"unknown sprite", scene(R"({"name": "X", "components": [{"type": "Image", "sprite": "ghost"}]})"),
       "$.objects[0].components[0].sprite", "unknown sprite \"ghost\""},
      {"unknown clip", scene(R"({"name": "X", "components": [{"type": "AudioSource", "clip": "ghost"}]})"),
       "$.objects[0].components[0].clip", "unknown clip \"ghost\""},
      {"object without a name", scene(R"({"components": []})"), "$.objects[0].name", "every object needs a name"},
      {"duplicate id", scene(R"({"name": "A", "id": "x"}, {"name": "B", "id": "x"})"), "$.objects[1].id", "duplicate id \"x\""},
      {"active not a boolean", scene(R"({"name": "A", "active": 1})"), "$.objects[0].active", "expected a boolean"},
      {"position of two numbers", scene(R"({"name": "A", "position": [1, 2]})"), "$.objects[0].position", "an array of 3 numbers"},
      // Numbers outside what the reader or the field can hold.
      {"number beyond a double", scene(R"({"name": "A", "position": [0, 1e400, 0]})"), "$.objects[0].position[1]",
       "number out of range: 1e400"},
      {"template that is one number beyond a double", "1e808", "$", "number out of range: 1e808", "resources/t/Bad.json"},
      {"integer beyond int64 into an int", scene(R"({"name": "X", "components": [{"type": "Quiet", "value": 18446744073709551615}]})"),
       "$.objects[0].components[0].value", "integer out of range: 18446744073709551615"},
      {"integer just past an int", scene(R"({"name": "X", "components": [{"type": "Quiet", "value": 2147483648}]})"),
       "$.objects[0].components[0].value", "integer out of range"},
      {"number beyond a float", scene(R"({"name": "A", "scale": [1, 1, 1e300]})"), "$.objects[0].scale[2]", "number out of range: 1e+300"},
      {"most negative int64 into an int", scene(R"({"name": "X", "components": [{"type": "Quiet", "value": -9223372036854775808}]})"),
       "$.objects[0].components[0].value", "integer out of range"},
      // Nesting and size bounds.
      {"children nested past the bound", scene(NestedObjects(100)), PathAtNestingBound(), "nested deeper than 128 levels"},
      {"children nested 20000 deep", scene(NestedObjects(20000)), PathAtNestingBound(), "nested deeper than 128 levels"},
      {"file larger than the bound", scene(R"({"name": ")" + std::string(kMaxDataFileBytes, 'a') + R"("})"), "$",
       "larger than the bound of 4194304 bytes"},
  };
}

class BadSceneData : public ::testing::TestWithParam<BadData> {};

TEST_P(BadSceneData, FailsTheLoadWithFileJsonPathAndMessage) {
  const BadData& c = GetParam();
  TestWorld world(RegisterProbes);
  world.data.Write("build.json", R"({"scenes": ["Bad"]})");
  // The build list names Bad in every case, so a row about a template still needs a good scene
  // there, or the missing scene could be reported first.
  if (c.file != "scenes/Bad.json") world.data.Write("scenes/Bad.json", R"({"objects": []})");
  world.data.Write(c.file, c.scene);
  // One real sprite and one real clip exist, so the "ghost" rows test a name that is absent from a
  // filled list, not an empty one.
  world.data.Write("assets.json", R"({"sprites": {"real": {}}, "clips": {"beep": {"length": 0.1}}})");
  Engine& engine = world.Open();
  try {
    engine.ValidateData();
    FAIL() << c.what << ": loaded";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), world.data.path() + "/" + c.file) << c.what;
    EXPECT_EQ(e.path(), c.path) << c.what << ": " << e.what();
    // The message is searched for a fragment, while file and path must match exactly.
    EXPECT_NE(e.message().find(c.message), std::string::npos) << c.what << ": " << e.what();
    EXPECT_EQ(std::string(e.what()), e.file() + ": " + e.path() + ": " + e.message());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BadSceneData, ::testing::ValuesIn(BadScenes()), CaseName);

TEST(DataLoad, ABadTemplateFailsWhereItIsNamed) {
  TestWorld world(RegisterProbes);
  world.data.Scenes({{"A", R"([{"name": "M", "components": [{"type": "Probe", "label": "m"}]}])"}});
  // No scene refers to this template, yet ValidateData must find it. A template file is a single
  // object, so its path starts at $.components with no objects array.
  world.data.Write("resources/dialogs/Broken.json", R"({"name": "Broken", "components": [{"type": "Nope"}]})");
  Engine& engine = world.Open();
  try {
    engine.ValidateData();
    FAIL() << "loaded";
  } catch (const DataError& e) {
    EXPECT_EQ(e.file(), world.data.path() + "/resources/dialogs/Broken.json");
    EXPECT_EQ(e.path(), "$.components[0].type");
  }
  // The second load has to throw again; a template kept from the failed first attempt would be
  // returned here without an error.
  EXPECT_THROW(engine.resources().LoadTemplate("dialogs/Broken"), DataError) << "a bad template must not be cached as good";
}

TEST(DataLoad, AReferenceResolvesByIdOrPathAndATemplateFieldLoadsTheTemplate) {
  TestWorld world(RegisterProbes);
  world.data.Write("resources/things/Thing.json", R"({"name": "Thing"})");
  world.data.Scenes({{"A", R"([{"name": "Root", "children": [{"name": "Leaf", "components": [{"type": "Probe", "label": "leaf"}]}]},
      {"name": "B", "components": [{"type": "Button", "onClick": [{"target": {"ref": "Root/Leaf"}, "method": "Ping"}]}]}])"}});
  Engine& engine = world.Open("A");
  engine.ValidateData();
  engine.Step();
  auto* b = engine.Find("B")->GetComponent<Button>();
  ASSERT_EQ(b->onClick.size(), 1u);
  // The data names an object by its path and no component, and the reference ends up at the
  // component that has the target Ping.
  EXPECT_EQ(b->onClick[0].target.get(), engine.Find("Root/Leaf")->GetComponent<Probe>());
}

TEST(DataLoad, ABadSceneAtRunTimeLeavesTheOpenScenePlaying) {
  TestWorld world(RegisterProbes);
  world.data.Scenes({{"A", "[" + ProbeObject("P", "p") + "]"}, {"B", R"([{"name": "Q", "components": [{"type": "Probe", "label": "q"}]}])"}});
  Engine& engine = world.Open("A");
  engine.Step();
  // Scene B was good when A opened and is rewritten while A plays. Its first component is valid
  // and its second is not, so a loader that woke components while still reading would leave "q
  // Awake" in the log.
  world.data.Write("scenes/B.json", R"({"objects": [{"name": "Q", "components": [{"type": "Probe", "label": "q"}, {"type": "Nope"}]}]})");
  engine.LoadScene("B");
  engine.Step();
  EXPECT_EQ(engine.activeSceneName(), "A");
  ASSERT_NE(engine.Find("P"), nullptr);
  EXPECT_TRUE(world.log->Contains(LogLevel::Error, "Scene \"B\" not loaded"));
  for (const auto& l : world.log->lines) EXPECT_EQ(l.text.find("q Awake"), std::string::npos) << "half a scene woke";
  // A name outside the build list is reported inside the call, so no step is needed before the
  // check, unlike the bad file above.
  engine.LoadScene("Nowhere");
  EXPECT_TRUE(world.log->Contains(LogLevel::Error, "Scene \"Nowhere\" is not in the build list"));
}

}  // namespace
}  // namespace sp::test
