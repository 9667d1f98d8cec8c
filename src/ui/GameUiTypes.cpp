#include "ui/GameUiTypes.h"

namespace sp {
void RegisterGameUiTypes(TypeRegistry&) {}
}  // namespace sp
