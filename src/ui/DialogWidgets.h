#pragma once
#include <string>

#include "platform/engine/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace sp {

// What the dialogs do to their labels and buttons; a field the template left empty is skipped
// (the start-up check refuses such templates, so this only guards against what it cannot see).
inline void ShowText(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->SetText(text);
}
// A button that starts at scale 0 in the template is revealed at its full size.
inline void RevealButton(const Ref<Button>& button) {
  if (Button* b = button.get()) b->transform().SetLocalScale(Vector3::One());
}

}  // namespace sp
