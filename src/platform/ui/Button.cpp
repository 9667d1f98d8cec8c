/*
 * Decides whether a tap is accepted, traces it either way, and runs the onClick bindings in order.
 * Tap and Tappable both rely on RefusalReason, so they agree on the conditions.
 */
#include "platform/ui/Button.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FieldCodecs.h"

namespace sp {

const char* Button::RefusalReason() const {
  const GameObject& go = gameObject();
  if (!go.activeInHierarchy()) return "inactive";
  if (!interactable) return "disabled";
  const Vector3 s = go.transform().lossyScale();
  // Either axis at 0 leaves no area to tap; z does not matter.
  if (s.x == 0 || s.y == 0) return "scale 0";
  return nullptr;
}

bool Button::Tappable() const { return RefusalReason() == nullptr; }

bool Button::Tap() {
  const std::string path = gameObject().Path();
  if (const char* why = RefusalReason()) {
    engine().trace().Emit("input", "tap " + path + " refused: " + why);
    return false;
  }
  // Traced before the calls, so this line comes ahead of those the handlers write.
  engine().trace().Emit("input", "tap " + path);
  // A handler may destroy this button or reload the scene; work from a copy of the list.
  const std::vector<Binding> calls = onClick;
  for (const auto& b : calls) engine().Call(b);
  return true;
}

bool Button::BindsMethod(const std::string& method) const {
  for (const auto& b : onClick)
    if (b.method && b.method->name == method) return true;
  return false;
}

void Button::Reflect(TypeBuilder<Button>& t) {
  t.Field("onClick", &Button::onClick).Field("interactable", &Button::interactable);
}

}  // namespace sp
