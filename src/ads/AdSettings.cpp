/*
 * Holds the process's one settings object and reads its texts, both switches and underscore-joined
 * lists.
 */
#include "ads/AdSettings.h"

namespace sp {

AdSettings AdSettings::current;

bool IsSwitchOn(const std::optional<std::string>& value) { return value && *value == "yes"; }

std::vector<std::string> SplitOnUnderscore(std::string_view text) {
  std::vector<std::string> parts;
  size_t begin = 0;
  for (;;) {
    const size_t end = text.find('_', begin);
    parts.emplace_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
    if (end == std::string_view::npos) return parts;
    // For "A_U" this moves from 0 to 2. After a trailing "_" it equals the size, which substr
    // accepts, giving the empty last part.
    begin = end + 1;
  }
}

std::vector<std::string> SplitNetworkOrder(const std::optional<std::string>& order) {
  return order ? SplitOnUnderscore(*order) : std::vector<std::string>{};
}

}  // namespace sp
