/*
 * Ties the two start-up component classes to their type names in the registry.
 */
#include "startup/StartupTypes.h"

#include "startup/JsonReader.h"
#include "startup/UnityRemoteConfig.h"

namespace sp {

void RegisterStartupTypes(TypeRegistry& registry) {
  registry.Add<UnityRemoteConfig>("UnityRemoteConfig");
  registry.Add<JsonReader>("JsonReader");
}

}  // namespace sp
