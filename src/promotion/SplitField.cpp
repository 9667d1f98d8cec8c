/*
 * Finds a field by skipping `index` separators, returning a view into the caller's text, which
 * must outlive it.
 */
#include "promotion/SplitField.h"

namespace sp {

std::optional<std::string_view> SplitField(std::string_view text, char separator, size_t index) {
  size_t begin = 0;
  for (size_t i = 0; i < index; ++i) {
    const size_t cut = text.find(separator, begin);
    if (cut == std::string_view::npos) return std::nullopt;
    begin = cut + 1;
  }
  // In the last field find gives npos and substr stops at the end of the text; after a trailing
  // separator the field is empty, not absent.
  return text.substr(begin, text.find(separator, begin) - begin);
}

}  // namespace sp
