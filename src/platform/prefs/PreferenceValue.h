#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace sp {

// One stored preference; the alternative held is its kind. Both stores keep values as this type so
// the kind rules (a read of another kind gives the fallback) live here and nowhere else.
using PreferenceValue = std::variant<int, float, std::string>;

enum class PreferenceKind { Int, Float, Text };

// KindOf reads the kind from the variant's index, so the two orders must agree.
template <PreferenceKind kind, class T>
constexpr bool kKindHolds =
    std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(kind), PreferenceValue>, T>;
static_assert(kKindHolds<PreferenceKind::Int, int> && kKindHolds<PreferenceKind::Float, float> &&
                  kKindHolds<PreferenceKind::Text, std::string> &&
                  std::variant_size_v<PreferenceValue> == 3,
              "PreferenceKind must list the alternatives of PreferenceValue in order");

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
