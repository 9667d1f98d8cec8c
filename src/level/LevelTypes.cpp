#include "level/LevelTypes.h"

namespace sp {
void RegisterLevelTypes(TypeRegistry&) {}
}  // namespace sp
