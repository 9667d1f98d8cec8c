/*
 * Maps a banner code to a position by searching a small constant table in order.
 */
#include "ads/BannerPositionCode.h"

#include <array>
#include <utility>

namespace sp {

BannerPosition BannerPositionFromCode(const std::string& code, BannerPosition otherwise) {
  static constexpr std::array<std::pair<const char*, BannerPosition>, 6> kCodes{{
      {"tl", BannerPosition::TopLeft},
      {"tm", BannerPosition::TopCenter},
      {"tr", BannerPosition::TopRight},
      {"bl", BannerPosition::BottomLeft},
      {"bm", BannerPosition::BottomCenter},
      {"br", BannerPosition::BottomRight},
  }};
  // Compares characters, not pointers, because `code` is a std::string. Case counts: "TM" or an
  // empty code matches nothing.
  for (const auto& [text, position] : kCodes)
    if (code == text) return position;
  return otherwise;
}

}  // namespace sp
