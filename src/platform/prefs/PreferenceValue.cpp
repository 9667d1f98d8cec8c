/*
 * Maps a preference value to its kind, a kind to its name and back, and a value to text.
 */
#include "platform/prefs/PreferenceValue.h"

#include <charconv>
#include <string>

namespace sp {

PreferenceKind KindOf(const PreferenceValue& value) {
  return static_cast<PreferenceKind>(value.index());
}

const char* KindName(PreferenceKind kind) {
  switch (kind) {
    case PreferenceKind::Int: return "int";
    case PreferenceKind::Float: return "float";
    case PreferenceKind::Text: return "text";
  }
  // Reached only by a number cast to the enum that matches none of its kinds.
  return "?";
}

std::optional<PreferenceKind> KindFromName(std::string_view name) {
  // Comparing with KindName keeps the names in one place; the match is exact, so "Int" gives
  // nullopt.
  for (PreferenceKind kind : {PreferenceKind::Int, PreferenceKind::Float, PreferenceKind::Text}) {
    if (name == KindName(kind)) return kind;
  }
  return std::nullopt;
}

namespace {

template <class Number>
std::string NumberText(Number number) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number);
  (void)ec;  // 64 chars always fit an int or a float
  // to_chars writes no terminating zero, so the end pointer sets the length.
  return std::string(buffer, end);
}

}  // namespace

std::string ToText(const PreferenceValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<int>(&value)) return NumberText(*number);
  return NumberText(std::get<float>(value));
}

}  // namespace sp
