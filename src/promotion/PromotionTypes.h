#pragma once
#include "platform/engine/TypeRegistry.h"

namespace sp {
// Registers the component types of the cross-promotion: the menu ad, its picture download and
// the install check.
void RegisterPromotionTypes(TypeRegistry& registry);
}  // namespace sp
