/*
 * Loads the ordered list of scene names and finds a name's place in it. Load returns a list only
 * when all of its entries pass; the first bad one ends it with a DataError that gives the entry's
 * JSON path, so the third entry is reported at $.scenes[2].
 */
#include "platform/engine/Scene.h"

#include "platform/engine/DataError.h"
#include "platform/engine/DataFile.h"

namespace sp {

BuildList BuildList::Load(const std::string& dataDir) {
  const std::string file = dataDir + "/build.json";
  if (ResolveInside(dataDir, "build.json").empty()) throw DataError(file, "$", "resolves outside the data folder");
  const Json j = ReadDataFile(file);
  if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array())
    throw DataError(file, "$.scenes", "expected an array of scene names");
  BuildList list;
  for (size_t i = 0; i < j["scenes"].size(); ++i) {
    const Json& s = j["scenes"][i];
    const std::string at = "$.scenes[" + std::to_string(i) + "]";
    if (!s.is_string()) throw DataError(file, at, "expected a scene name");
    const auto& name = s.get_ref<const std::string&>();
    // A scene is a file of scenes/: "../x" or a link out of the folder is refused.
    if (ResolveInside(dataDir + "/scenes", name + ".json").empty())
      throw DataError(file, at, "scene \"" + name + "\" resolves outside scenes/ of the data folder");
    // File order is kept and a repeated name is stored again, so the position here equals the
    // position in the file.
    list.scenes_.push_back(name);
  }
  return list;
}

int BuildList::IndexOf(const std::string& name) const {
  // The lowest index wins when a name is listed twice.
  for (size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace sp
