#pragma once
#include <string>
#include <vector>

#include "platform/engine/Json.h"

namespace sp {

class LocalisationTable;

// Where one data file asks for a text: the localised labels' keys and the timelines' caption keys.
struct KeyUse {
  std::string key;
  std::string path;  // JSON path of the key in its file
};

enum class DataKind { Scene, Template };

// The keys that a scene ({"objects": [...]}) or a template (one object tree) uses, in document
// order. A localised label without a Text beside it is a DataError of `file`.
std::vector<KeyUse> UsedKeys(const Json& doc, DataKind kind, const std::string& file);

}  // namespace sp
