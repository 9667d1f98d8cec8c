#include "platform/net/ImageDecoder.h"

#include <climits>
#include <cstdlib>
#include <memory>

namespace {
// The decoder's allocations, each bounded: a block past the bound is refused as out of memory.
void* BoundedMalloc(size_t bytes) { return bytes > sp::kMaxDecoderBlock ? nullptr : std::malloc(bytes); }
void* BoundedRealloc(void* block, size_t bytes) {
  return bytes > sp::kMaxDecoderBlock ? nullptr : std::realloc(block, bytes);
}
}  // namespace

// The decoder is compiled here, private to this file, for PNG alone: fuzzing found the system
// decoder's JPEG reader writing past its Huffman tables on a crafted header, so JPEG stays out.
// Its own dimension bound backs up the check below; it lies above ours so that a header of a
// picture that is merely too large is still read, and refused with its size.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_MALLOC(bytes) BoundedMalloc(bytes)
#define STBI_REALLOC(block, bytes) BoundedRealloc(block, bytes)
#define STBI_FREE(block) std::free(block)
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS (1 << 16)
#if __has_include(<stb/stb_image.h>)
#include <stb/stb_image.h>
#else
#include <stb_image.h>
#endif

namespace sp {
namespace {

static_assert(STBI_MAX_DIMENSIONS > kMaxImageSide);

struct StbFree {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

DecodedImage Refuse(std::string why) { return {nullptr, std::move(why)}; }

std::string Size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

}  // namespace

DecodedImage DecodeImage(std::string_view bytes, const std::string& name) {
  if (bytes.empty()) return Refuse("no bytes");
  if (bytes.size() > static_cast<size_t>(INT_MAX)) return Refuse("more bytes than a picture can have");
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  // The header alone first: a claimed size past the bounds never reaches the decoder.
  if (!stbi_info_from_memory(data, length, &w, &h, &channels))
    return Refuse(std::string("not a readable PNG header (") + stbi_failure_reason() + ")");
  if (w <= 0 || h <= 0) return Refuse("a picture of " + Size(w, h) + " pixels");
  if (w > kMaxImageSide || h > kMaxImageSide || int64_t{w} * h > kMaxImagePixels)
    return Refuse("a picture of " + Size(w, h) + " pixels is past the bound of " + std::to_string(kMaxImageSide) +
                  " a side and " + std::to_string(kMaxImagePixels) + " in all");
  int dw = 0, dh = 0;
  std::unique_ptr<stbi_uc, StbFree> pixels(stbi_load_from_memory(data, length, &dw, &dh, &channels, 4));
  if (!pixels) return Refuse(std::string("the picture does not decode (") + stbi_failure_reason() + ")");
  if (dw != w || dh != h) return Refuse("the picture decodes to " + Size(dw, dh) + ", not the " + Size(w, h) + " of its header");
  auto texture = std::make_shared<Texture>();
  texture->name = name;
  texture->width = w;
  texture->height = h;
  texture->pixels.assign(pixels.get(), pixels.get() + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  return {std::move(texture), {}};
}

}  // namespace sp
