#pragma once
// Small components that write what happens to them into the engine log, for the engine's tests.
#include <stdexcept>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/engine/Published.h"

namespace sp::test {

class Probe : public Component {
 public:
  std::string label;
  bool throwInUpdate = false;
  static inline Published<Probe> instance{"Probe.instance"};

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (throwInUpdate) throw std::runtime_error("boom");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Ping() { Note("Ping"); }
  void Publish() { instance.Publish(this); }
  void Note(const std::string& what) { engine().log().Info(label + " " + what); }

  static void Reflect(TypeBuilder<Probe>& t) {
    t.Field("label", &Probe::label).Field("throwInUpdate", &Probe::throwInUpdate);
    t.Method("Ping", &Probe::Ping).Method("Publish", &Probe::Publish).Published(instance);
  }
};

// Has no per-frame hook, to show that such components are not called every frame.
class Quiet : public Component {
 public:
  int value = 0;
  static void Reflect(TypeBuilder<Quiet>& t) { t.Field("value", &Quiet::value); }
};

inline void RegisterProbes(TypeRegistry& r) {
  r.Add<Probe>("Probe");
  r.Add<Quiet>("Quiet");
}

inline std::string ProbeObject(const std::string& name, const std::string& label, const std::string& extra = "") {
  return R"({"name": ")" + name + R"(", "components": [{"type": "Probe", "label": ")" + label + "\"" + extra + "}]}";
}

}  // namespace sp::test
