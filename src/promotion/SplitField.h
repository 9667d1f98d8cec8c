#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace sp {

// Part `index` (0-based) of `text` cut at every `separator`, every part kept: field 1 of
// "details?id=com.a.b" at '=' is "com.a.b", of "a=b=c" it is "b". Absent when the text has fewer
// parts.
std::optional<std::string_view> SplitField(std::string_view text, char separator, size_t index);

}  // namespace sp
