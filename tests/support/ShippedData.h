#pragma once
#include <string>

namespace sp::test {

// The JSON text of one object of a shipped scene, by its path of names from the scene's top
// ("Canvas/MenuAd"), so a test builds its own scene around exactly what the game ships. Throws
// std::runtime_error when the scene or the object is not there.
std::string ShippedObject(const std::string& scene, const std::string& path);

}  // namespace sp::test
