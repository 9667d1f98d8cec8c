/*
 * Looks up one object in a shipped scene file and returns it as JSON text. ShippedObject walks the
 * path one name at a time, and Named finds each name among the siblings; the ordered JSON type
 * keeps the keys in the file's order.
 */
#include "support/ShippedData.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

namespace sp::test {
namespace {

using Json = nlohmann::ordered_json;

// The first of several siblings with the same name wins.
const Json* Named(const Json& list, std::string_view name) {
  if (!list.is_array()) return nullptr;
  for (const Json& object : list)
    if (object.is_object() && object.value("name", "") == name) return &object;
  return nullptr;
}

}  // namespace

std::string ShippedObject(const std::string& scene, const std::string& path) {
  const std::string file = std::string(STORYPICK_DATA_DIR) + "/scenes/" + scene + ".json";
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file + ": cannot be read");
  const Json document = Json::parse(in);
  const Json* list = &document.at("objects");
  const Json* found = nullptr;
  // For "Canvas/MenuAd", 13 characters long, start goes 0, 7, 14, so the loop ends after the
  // second name.
  for (size_t start = 0; start <= path.size();) {
    const size_t slash = std::min(path.find('/', start), path.size());
    found = Named(*list, std::string_view(path).substr(start, slash - start));
    if (!found) throw std::runtime_error(file + ": no object " + path);
    start = slash + 1;
    if (start <= path.size()) list = &(*found)["children"];
  }
  return found->dump();
}

}  // namespace sp::test
