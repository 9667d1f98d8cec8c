#pragma once
#include "platform/engine/TypeRegistry.h"

namespace sp {

// The start-up's component types: the remote-settings start-up and the settings-document reader.
void RegisterStartupTypes(TypeRegistry& registry);

}  // namespace sp
