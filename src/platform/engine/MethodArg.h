#pragma once
#include <optional>
#include <string>
#include <variant>

namespace sp {

// The argument of a by-name target: none, or one int, float, bool or text.
enum class ArgKind { None, Int, Float, Bool, Text };
using MethodArg = std::variant<std::monostate, int, float, bool, std::string>;

const char* ArgKindName(ArgKind kind);
// Text form for traces: "", "3", "1.5", "true", "\"hi\"".
std::string ArgText(const MethodArg& arg);
// Parses a script word as an argument of this kind; nullopt when it is not one.
std::optional<MethodArg> ParseArg(ArgKind kind, const std::string& word);

}  // namespace sp
