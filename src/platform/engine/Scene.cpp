#include "platform/engine/Scene.h"

#include "platform/engine/DataError.h"
#include "platform/engine/Resources.h"

namespace sp {

BuildList BuildList::Load(const std::string& dataDir) {
  const std::string file = dataDir + "/build.json";
  const Json j = Resources::ReadJsonFile(file);
  if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array())
    throw DataError(file, "$.scenes", "expected an array of scene names");
  BuildList list;
  for (size_t i = 0; i < j["scenes"].size(); ++i) {
    const Json& s = j["scenes"][i];
    if (!s.is_string()) throw DataError(file, "$.scenes[" + std::to_string(i) + "]", "expected a scene name");
    list.scenes_.push_back(s.get<std::string>());
  }
  return list;
}

int BuildList::IndexOf(const std::string& name) const {
  for (size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace sp
