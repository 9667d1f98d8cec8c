#include "promotion/PromotionTypes.h"

#include "promotion/AppChecker.h"

namespace sp {

void RegisterPromotionTypes(TypeRegistry& registry) { registry.Add<AppChecker>("AppChecker"); }

}  // namespace sp
