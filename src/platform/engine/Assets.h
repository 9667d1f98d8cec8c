#pragma once
#include <memory>
#include <string>

#include "platform/engine/Json.h"
#include "platform/engine/Math.h"

namespace sp {

// A picture: a named asset of the game's catalogue.
struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;
  Vector2 pivot{0.5f, 0.5f};
};
using SpritePtr = std::shared_ptr<const Sprite>;

struct AudioClip {
  std::string name;
  double length = 0;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class Prototype;

// An object tree stored as a resource, instantiated by copy. Checked and decoded when it is first
// loaded; instances are copies of its prototype.
struct Template {
  std::string path;  // "level/Level3"
  std::string file;  // where it came from, for error messages
  Json root;         // the document as written
  std::shared_ptr<const Prototype> prototype;  // null while it is being decoded
};
using TemplatePtr = std::shared_ptr<const Template>;

}  // namespace sp
