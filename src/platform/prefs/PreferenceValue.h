#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace sp {

// One stored preference; the alternative held is its kind. Both stores keep values as this type so
// the kind rules (a read of another kind gives the fallback) live here and nowhere else.
using PreferenceValue = std::variant<int, float, std::string>;

enum class PreferenceKind { Int, Float, Text };

PreferenceKind KindOf(const PreferenceValue& value);

// The kind's name as written to files: "int", "float", "text".
const char* KindName(PreferenceKind kind);
std::optional<PreferenceKind> KindFromName(std::string_view name);

// The value as observers see it: ints in decimal, floats in the shortest form that reads back to
// the same float, text as is.
std::string ToText(const PreferenceValue& value);

// The stored value when it is of kind T, else the fallback.
template <class T>
T ValueOr(const std::optional<PreferenceValue>& value, const T& fallback) {
  if (value) {
    if (const T* held = std::get_if<T>(&*value)) return *held;
  }
  return fallback;
}

}  // namespace sp
