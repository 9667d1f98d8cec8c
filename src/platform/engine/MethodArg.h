#pragma once
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace sp {

// The argument of a by-name target: none, or one int, float, bool or text.
enum class ArgKind { None, Int, Float, Bool, Text };
using MethodArg = std::variant<std::monostate, int, float, bool, std::string>;

// A kind is the index of its alternative: by-name calls check an argument by comparing the two.
template <ArgKind K, class T>
inline constexpr bool kArgKindHolds = std::is_same_v<std::variant_alternative_t<static_cast<size_t>(K), MethodArg>, T>;
static_assert(kArgKindHolds<ArgKind::None, std::monostate> && kArgKindHolds<ArgKind::Int, int> &&
                  kArgKindHolds<ArgKind::Float, float> && kArgKindHolds<ArgKind::Bool, bool> &&
                  kArgKindHolds<ArgKind::Text, std::string> && std::variant_size_v<MethodArg> == 5,
              "ArgKind and MethodArg list the kinds in the same order");

const char* ArgKindName(ArgKind kind);
// Text form for traces: "", "3", "1.5", "true", "\"hi\"".
std::string ArgText(const MethodArg& arg);
// Parses a script word as an argument of this kind; nullopt when it is not one.
std::optional<MethodArg> ParseArg(ArgKind kind, const std::string& word);

}  // namespace sp
