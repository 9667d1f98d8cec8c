#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Assets.h"

namespace sp {

// The largest picture the game decodes: a side of at most kMaxImageSide pixels and at most
// kMaxImagePixels in all (16 MiB of RGBA). A header that claims more is refused before any pixel
// memory is taken, whatever the body's size.
inline constexpr int kMaxImageSide = 4096;
inline constexpr int64_t kMaxImagePixels = int64_t{4096} * 1024;
// No single block the decoder asks for may be larger: the rows of the largest picture at 16 bits
// a channel, with room to spare. A length field that claims more (a chunk of 2 GiB in a body of a
// few bytes) fails the decoding instead of taking the memory.
inline constexpr size_t kMaxDecoderBlock = static_cast<size_t>(kMaxImagePixels) * 8 + (size_t{1} << 20);

struct DecodedImage {
  TexturePtr texture;  // null when the bytes are not a whole PNG within the bounds
  std::string error;   // why there is no texture
};

// Decodes PNG bytes into an RGBA texture named `name`. Anything else (an error page, a truncated
// file, a picture too large, another format) gives no texture and says why; it never throws.
DecodedImage DecodeImage(std::string_view bytes, const std::string& name);

}  // namespace sp
