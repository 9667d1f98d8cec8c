#pragma once
#include "platform/engine/Assets.h"

namespace sp {

class GameObject;

// The start-up check of the dialog templates ("dialogs/..."): the root carries one of the three
// dialogs with every label and button it uses set, the buttons that appear later at scale 0 and
// the dialog's targets bound to its buttons. Throws DataError naming the file and the field.
void CheckDialogTemplate(const Template& tpl, GameObject& root);

}  // namespace sp
