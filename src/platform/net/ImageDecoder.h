#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Assets.h"

namespace sp {

// The largest picture the game decodes: a side of at most kMaxImageSide pixels and at most
// kMaxImagePixels in all (32 MiB of RGBA). A header that claims more is refused before any pixel
// memory is taken, whatever the body's size.
inline constexpr int kMaxImageSide = 4096;
inline constexpr int64_t kMaxImagePixels = int64_t{4096} * 2048;

struct DecodedImage {
  TexturePtr texture;  // null when the bytes are not a whole PNG or JPEG within the bounds
  std::string error;   // why there is no texture
};

// Decodes PNG or JPEG bytes into an RGBA texture named `name`. Anything else (an error page, a
// truncated file, a picture too large) gives no texture and says why; it never throws.
DecodedImage DecodeImage(std::string_view bytes, const std::string& name);

}  // namespace sp
