#pragma once
#include <string_view>

namespace sp::fuzz {

// Decodes `bytes` as a downloaded menu-ad picture and makes the sprite over the whole texture, as
// the picture download does. No texture is a normal outcome when it says why; a texture outside
// the bounds or not matching its size, a throw, or a crash is a fault.
void DecodePictureBytes(std::string_view bytes);

}  // namespace sp::fuzz
