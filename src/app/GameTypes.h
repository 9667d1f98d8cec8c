#pragma once
#include "platform/engine/TypeRegistry.h"

namespace sp {
// Every component type the game's data may name: the engine's and the game's own.
TypeRegistry MakeGameRegistry();
}  // namespace sp
