#pragma once
#include "platform/engine/TypeRegistry.h"

namespace sp {
// Registers the component types of the menus, dialogs and sound.
void RegisterGameUiTypes(TypeRegistry& registry);
}  // namespace sp
