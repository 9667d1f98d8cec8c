/*
 * Builds a run-time sprite over part of a texture, refusing a rectangle that is empty or reaches
 * outside it.
 */
#include "platform/engine/Assets.h"

#include <stdexcept>

namespace sp {

SpritePtr CreateSprite(TexturePtr texture, PixelRect rect, Vector2 pivot) {
  if (!texture) throw std::invalid_argument("a sprite needs a texture");
  // Compared as differences, so no sum can overflow.
  const bool inside = rect.width > 0 && rect.height > 0 && rect.x >= 0 && rect.y >= 0 &&
                      rect.width <= texture->width - rect.x && rect.height <= texture->height - rect.y;
  // On a texture 64 wide, x = 60 with width 4 just fits (4 <= 64 - 60), and width 5 throws.
  if (!inside)
    throw std::invalid_argument("sprite rectangle " + std::to_string(rect.x) + "," + std::to_string(rect.y) + " " +
                                std::to_string(rect.width) + "x" + std::to_string(rect.height) + " leaves the " +
                                std::to_string(texture->width) + "x" + std::to_string(texture->height) + " texture " +
                                texture->name);
  auto sprite = std::make_shared<Sprite>();
  sprite->name = texture->name;
  sprite->width = rect.width;
  sprite->height = rect.height;
  sprite->pivot = pivot;
  sprite->rect = rect;
  // Moved last, because the name and the error text above still read from `texture`.
  sprite->texture = std::move(texture);
  return sprite;
}

}  // namespace sp
