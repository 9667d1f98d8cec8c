#pragma once
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

namespace sp {

// A tappable area whose onClick list is called in order when it is tapped.
class Button : public Component {
 public:
  std::vector<Binding> onClick;
  bool interactable = true;

  // Active in the hierarchy, interactable, and not scaled to nothing anywhere up the hierarchy.
  bool Tappable() const;
  // Taps the button: traced as "input tap <path>"; a refused tap is traced with its reason and
  // calls nothing. Returns whether the tap was taken.
  bool Tap();
  // Why a tap would be refused ("inactive", "disabled", "scale 0"), or nullptr.
  const char* RefusalReason() const;
  bool BindsMethod(const std::string& method) const;

  static void Reflect(TypeBuilder<Button>& t);
};

}  // namespace sp
