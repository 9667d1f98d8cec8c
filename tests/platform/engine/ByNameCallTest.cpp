/*
 * Checks calls made by a method's registered name, the way a button's click list makes them. The
 * Targets component logs one line per call, so the tests compare the log and the "call" trace with
 * what should have arrived. One test taps a button that calls a target of each argument kind, the
 * next two cover how arguments are accepted or refused in scene data and in script words, and the
 * last covers loading resources by name. Each test that needs an engine builds its own TestWorld,
 * so no state passes between tests.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "support/TestWorld.h"

namespace sp::test {
namespace {

// One target of each argument kind; each notes what it got.
class Targets : public Component {
 public:
  void None() { Note("none"); }
  void Int(int v) { Note("int " + std::to_string(v)); }
  // std::to_string writes six decimals, so 0.5 is logged as "float 0.500000", while the call trace
  // below shows the same argument as 0.5.
  void Float(float v) { Note("float " + std::to_string(v)); }
  void Bool(bool v) { Note(v ? "bool true" : "bool false"); }
  void Text(const std::string& v) { Note("text " + v); }
  void Note(const std::string& s) { engine().log().Info(s); }
  static void Reflect(TypeBuilder<Targets>& t) {
    t.Method("None", &Targets::None).Method("Int", &Targets::Int).Method("Float", &Targets::Float);
    t.Method("Bool", &Targets::Bool).Method("Text", &Targets::Text);
  }
};

TEST(ByNameCall, ButtonsCallTargetsOfEveryArgumentKind) {
  TestWorld world([](TypeRegistry& r) { r.Add<Targets>("Targets"); });
  world.data.Scenes({{"A", R"([{"name": "T", "id": "t", "components": [{"type": "Targets"}]},
    {"name": "B", "components": [{"type": "Button", "onClick": [
      {"target": {"ref": "t"}, "method": "None"},
      {"target": {"ref": "t"}, "method": "Int", "arg": -3},
      {"target": {"ref": "t"}, "method": "Float", "arg": 0.5},
      {"target": {"ref": "t"}, "method": "Bool", "arg": true},
      {"target": {"ref": "t", "component": "Targets"}, "method": "Text", "arg": "yes"}]}]}])"}});
  Engine& engine = world.Open("A");
  engine.Step();
  engine.Find("B")->GetComponent<Button>()->Tap();
  const std::vector<std::string> expected = {"none", "int -3", "float 0.500000", "bool true", "text yes"};
  // The whole log is compared, so an extra line or a changed order fails the test just as a wrong
  // value does.
  EXPECT_EQ(world.LogTexts(), expected);
  const std::vector<std::string> calls = {"Targets.None", "Targets.Int(-3)", "Targets.Float(0.5)", "Targets.Bool(true)",
                                          "Targets.Text(\"yes\")"};
  EXPECT_EQ(world.TraceOf("call"), calls);
}

TEST(ByNameCall, AnArgumentOfTheWrongKindIsALoadError) {
  struct Case {
    const char* method;
    const char* arg;
    const char* message;
  };
  const Case cases[] = {
      {"Int", "1.5", "expected an integer, got a number"},
      {"Float", "\"x\"", "expected a number, got a string"},
      {"Bool", "1", "expected a boolean, got an integer"},
      {"Text", "false", "expected a string, got a boolean"},
  };
  for (const auto& c : cases) {
    TestWorld world([](TypeRegistry& r) { r.Add<Targets>("Targets"); });
    // The target is object 0 and the button is object 1, which is why the error path below starts
    // at $.objects[1].
    world.data.Scenes({{"A", std::string(R"([{"name": "T", "id": "t", "components": [{"type": "Targets"}]},
      {"name": "B", "components": [{"type": "Button", "onClick": [{"target": {"ref": "t"}, "method": ")") +
                                 c.method + R"(", "arg": )" + c.arg + "}]}]}]"}});
    Engine& engine = world.Open();
    try {
      engine.ValidateData();
      // ADD_FAILURE does not leave the function, so the remaining cases still run.
      ADD_FAILURE() << c.method << " loaded";
    } catch (const DataError& e) {
      EXPECT_EQ(e.path(), "$.objects[1].components[0].onClick[0].arg") << c.method;
      EXPECT_EQ(e.message(), c.message) << c.method;
    }
  }
}

TEST(ByNameCall, ScriptWordsParseAsTheTargetsArgumentKind) {
  EXPECT_EQ(ParseArg(ArgKind::Int, "12"), MethodArg(12));
  EXPECT_EQ(ParseArg(ArgKind::Float, "0.25"), MethodArg(0.25f));
  EXPECT_EQ(ParseArg(ArgKind::Bool, "false"), MethodArg(false));
  EXPECT_EQ(ParseArg(ArgKind::Text, "hi"), MethodArg(std::string("hi")));
  // The empty word succeeds here: the result holds a monostate, which differs from the empty
  // result of a failed parse.
  EXPECT_EQ(ParseArg(ArgKind::None, ""), MethodArg(std::monostate{}));
  // The whole word has to fit the kind: "1x" is not cut to 1, and "1.0" is no integer. The first
  // entry spells out std::pair because the bare braces after it give the list no type to deduce.
  for (auto [kind, word] : {std::pair{ArgKind::Int, "1x"}, {ArgKind::Int, "1.0"}, {ArgKind::Float, "fast"},
                            {ArgKind::Bool, "1"}, {ArgKind::None, "3"}})
    EXPECT_FALSE(ParseArg(kind, word)) << word;
}

TEST(Resources, TextResourcesLoadByNameAndStayInsideTheDataFolder) {
  TestWorld world;
  world.data.Scenes({{"A", "[]"}});
  world.data.Write("resources/DocJson.txt", "[{\"mkey\": 1}]");
  // This file exists one folder above resources, so the empty result for "../secret" comes from
  // the name being refused and not from a missing file.
  world.data.Write("secret.txt", "not a resource");
  Engine& engine = world.Open();
  EXPECT_EQ(engine.resources().LoadText("DocJson"), "[{\"mkey\": 1}]");
  EXPECT_FALSE(engine.resources().LoadText("Missing"));
  EXPECT_FALSE(engine.resources().LoadText("../secret"));
  EXPECT_FALSE(engine.resources().LoadTemplate("../scenes/A"));
}

}  // namespace
}  // namespace sp::test
