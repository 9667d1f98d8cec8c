#pragma once
#include <string>

#include "platform/engine/Math.h"
#include "platform/ui/Button.h"

namespace sp {

// A field the template left empty is skipped (the start-up check refuses such templates, so this
// only guards against what it cannot see).
// A button that starts at scale 0 in the template is revealed at its full size.
inline void RevealButton(const Ref<Button>& button) {
  if (Button* b = button.get()) b->transform().SetLocalScale(Vector3::One());
}

}  // namespace sp
