#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

namespace sp {

// Placement of a UI element inside its parent: the anchored position and the size. Its scale is
// the object's local scale.
class RectTransform : public Component {
 public:
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};

  static void Reflect(TypeBuilder<RectTransform>& t);
};

}  // namespace sp
