#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Assets.h"

namespace sp::test {

// Pictures made in memory for the tests of what downloads and decodes them.

// A w x h RGBA PNG whose pixel (x, y), counted from the top row, is (x, y, x + y, 255) mod 256.
std::string PngBytes(int w, int h);
// A w x h JPEG of one grey.
std::string JpegBytes(int w, int h);
// The RGBA of PngBytes' pixel (x, y).
std::vector<uint8_t> PngPixel(int x, int y);
// A w x h texture of transparent black, named `name`.
TexturePtr BlankTexture(int w, int h, const std::string& name = "promo.png");
// A sprite over the whole of such a texture, its pivot at the bottom-left corner.
SpritePtr BlankPicture(int w, int h, const std::string& name = "promo.png");
// The PNG signature and a well-formed header chunk claiming w x h RGBA pixels, and no pixel data.
std::string PngHeaderOnly(uint32_t w, uint32_t h);

}  // namespace sp::test
