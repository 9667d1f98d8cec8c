#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Json.h"
#include "platform/engine/Math.h"

namespace sp {

// Decoded pixels: 8-bit RGBA, `width` * `height` of them, the top row first.
struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};
using TexturePtr = std::shared_ptr<const Texture>;

// A rectangle in pixels; x and y from the bottom-left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A picture: a named asset of the game's catalogue, or a rectangle of a texture made at run time.
// The pivot is relative to the picture: (0, 0) its bottom-left corner, (1, 1) its top-right.
struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;
  Vector2 pivot{0.5f, 0.5f};
  TexturePtr texture;  // null for a catalogue picture
  PixelRect rect;      // the part of `texture` it shows
};
using SpritePtr = std::shared_ptr<const Sprite>;

// A sprite over `rect` of `texture`, named after the texture. Throws std::invalid_argument when
// there is no texture or the rectangle is empty or leaves it.
SpritePtr CreateSprite(TexturePtr texture, PixelRect rect, Vector2 pivot);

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
