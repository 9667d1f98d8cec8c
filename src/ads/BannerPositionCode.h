#pragma once
#include <string>

#include "platform/ads/AdTypes.h"

namespace sp {

// The position of a banner setting's code: "tl", "tm", "tr", "bl", "bm" or "br"; any other text
// gives `otherwise`, which the two networks choose differently.
BannerPosition BannerPositionFromCode(const std::string& code, BannerPosition otherwise);

}  // namespace sp
