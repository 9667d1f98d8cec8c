/*
 * Decodes the input and checks the result against the decoder's promises: a reason when there is
 * no texture, otherwise a size within bounds, matching pixels and a full-size sprite.
 */
#include "PictureDecodeEntry.h"

#include <cstdio>
#include <cstdlib>

#include "platform/engine/Assets.h"
#include "platform/net/ImageDecoder.h"

namespace sp::fuzz {
namespace {

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "picture decoding fault: %s\n", what);
  std::abort();
}

}  // namespace

void DecodePictureBytes(std::string_view bytes) {
  const DecodedImage decoded = DecodeImage(bytes, "fuzz.png");
  if (!decoded.texture) {
    if (decoded.error.empty()) Fault("no texture and no reason");
    return;
  }
  const Texture& t = *decoded.texture;
  // Widening before the multiplication keeps a large width times height from overflowing int.
  if (t.width <= 0 || t.height <= 0 || t.width > kMaxImageSide || t.height > kMaxImageSide ||
      int64_t{t.width} * t.height > kMaxImagePixels)
    Fault("a texture outside the bounds");
  // Four bytes a pixel: a 2 by 3 texture must hold exactly 24.
  if (t.pixels.size() != static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4) Fault("pixels that do not match the size");
  const SpritePtr sprite = CreateSprite(decoded.texture, {0, 0, t.width, t.height}, {0, 0});
  if (sprite->width != t.width || sprite->height != t.height) Fault("a sprite that does not cover its texture");
}

}  // namespace sp::fuzz
