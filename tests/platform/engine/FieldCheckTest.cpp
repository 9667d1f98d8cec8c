/*
 * Loads a small scene per case, in which object A carries a Needy built from the case's JSON
 * members and object B is a valid target, and compares what ValidateData throws with the expected
 * text. Needy's Reflect supplies both kinds of rule, a required field and a check on the finished
 * component. A missing field or a failed check is reported at the component, a null value at the
 * field's own path.
 */
#include <gtest/gtest.h>

#include "platform/engine/DataError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldCodecs.h"
#include "support/TestWorld.h"

namespace sp::test {
namespace {

// A component that cannot work without its target and needs it to be another object than its own.
class Needy : public Component {
 public:
  Ref<GameObject> target;
  int spare = 0;
  static void Reflect(TypeBuilder<Needy>& t) {
    t.Required("target", &Needy::target).Field("spare", &Needy::spare);
    t.Check([](const Needy& n) -> std::string {
      return n.target.get() == &n.gameObject() ? "Needy: target is its own object" : "";
    });
  }
};

TEST(FieldCheck, RequiredFieldsAndChecksFailTheLoadAtTheComponent) {
  const struct {
    const char* what;
    const char* needy;  // the Needy component's members after its type
    std::string error;  // "" for a load that succeeds
  } cases[] = {
      {"all there", R"("target": {"ref": "other"}, "spare": 1)", ""},
      {"spare left out", R"("target": {"ref": "other"})", ""},
      {"target left out", R"("spare": 2)", "$.objects[0].components[0]: Needy needs its field \"target\""},
      {"target null", R"("target": null)", "$.objects[0].components[0].target: Needy needs \"target\"; it cannot be null"},
      {"target its own object", R"("target": {"ref": "self"})", "$.objects[0].components[0]: Needy: target is its own object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorld w([](TypeRegistry& r) { r.Add<Needy>("Needy"); });
    w.data.Scenes({{"S", std::string(R"([{"name": "A", "id": "self", "components": [{"type": "Needy", )") + c.needy +
                             R"(}]}, {"name": "B", "id": "other"}])"}});
    Engine& e = w.Open();
    // Stays empty when ValidateData does not throw, so a case that should load also fails on an
    // unexpected DataError and shows its text.
    std::string error;
    try {
      e.ValidateData();
    } catch (const DataError& err) {
      error = err.what();
    }
    // The failing cases look for file, path and reason as one piece inside the message, so other
    // text may stand around it.
    if (c.error.empty())
      EXPECT_EQ(error, "");
    else
      EXPECT_NE(error.find("scenes/S.json: " + c.error), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace sp::test
