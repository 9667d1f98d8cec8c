#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace sp {

// The top-level objects of one loaded scene.
struct Scene {
  std::string name;
  std::vector<std::unique_ptr<GameObject>> roots;
};

// data/build.json: the scenes in build-index order.
class BuildList {
 public:
  static BuildList Load(const std::string& dataDir);
  const std::vector<std::string>& scenes() const { return scenes_; }
  // -1 when the scene is not listed.
  int IndexOf(const std::string& name) const;

 private:
  std::vector<std::string> scenes_;
};

}  // namespace sp
