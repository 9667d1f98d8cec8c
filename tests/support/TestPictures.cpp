/*
 * Builds PNG and JPEG bytes, textures and sprites in memory. The full pictures go through
 * stb_image_write, compiled privately into this file, and Append gathers its output into a string;
 * the header-only PNG is put together by hand with PutBig and Crc32.
 */
#include "support/TestPictures.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#if __has_include(<stb/stb_image_write.h>)
#include <stb/stb_image_write.h>
#else
#include <stb_image_write.h>
#endif

namespace sp::test {
namespace {

void Append(void* context, void* data, int size) { static_cast<std::string*>(context)->append(static_cast<const char*>(data), size); }

// Numbers in a PNG are big-endian: 13 becomes 00 00 00 0D.
void PutBig(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

uint32_t Crc32(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    crc ^= b;
    // 0 - 1 wraps to all ones and 0 - 0 stays 0, so the polynomial is applied just when the low
    // bit is set.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

}  // namespace

std::vector<uint8_t> PngPixel(int x, int y) {
  // The casts wrap: for (200, 100) the third byte is 300 - 256 = 44.
  return {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x + y), 255};
}

std::string PngBytes(int w, int h) {
  std::vector<uint8_t> rgba;
  rgba.reserve(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (uint8_t c : PngPixel(x, y)) rgba.push_back(c);
  std::string out;
  stbi_write_png_to_func(Append, &out, w, h, 4, rgba.data(), w * 4);
  return out;
}

std::string JpegBytes(int w, int h) {
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3, 128);
  std::string out;
  stbi_write_jpg_to_func(Append, &out, w, h, 3, rgb.data(), 90);
  return out;
}

TexturePtr BlankTexture(int w, int h, const std::string& name) {
  auto t = std::make_shared<Texture>();
  t->name = name;
  t->width = w;
  t->height = h;
  t->pixels.resize(static_cast<size_t>(w) * h * 4);
  return t;
}

SpritePtr BlankPicture(int w, int h, const std::string& name) { return CreateSprite(BlankTexture(w, h, name), {0, 0, w, h}, {0, 0}); }

std::string PngHeaderOnly(uint32_t w, uint32_t h) {
  std::string chunk = "IHDR";
  PutBig(chunk, w);
  PutBig(chunk, h);
  // The explicit length keeps the zero bytes, which would otherwise end the literal.
  chunk += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
  std::string out = "\x89PNG\r\n\x1a\n";
  // 13 counts the data alone, 4 + 4 + 5 bytes; the checksum below covers the type "IHDR" as well.
  PutBig(out, 13);
  out += chunk;
  PutBig(out, Crc32(chunk));
  return out;
}

}  // namespace sp::test
