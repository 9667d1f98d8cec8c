/*
 * Converts by-name call arguments to trace text and parses script words into them. The two are not
 * inverses for text: ArgText adds quotes, while ParseArg takes the word as it stands.
 */
#include "platform/engine/MethodArg.h"

#include <charconv>
#include <cstdio>

namespace sp {

const char* ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "no argument";
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::Bool: return "bool";
    case ArgKind::Text: return "text";
  }
  // Reached only by a value outside the enum.
  return "?";
}

std::string ArgText(const MethodArg& arg) {
  struct Visitor {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(float v) const {
      char buf[32];
      // Without a precision, to_chars gives the shortest text that reads back as the same float,
      // whatever the locale.
      auto r = std::to_chars(buf, buf + sizeof buf, v);
      return std::string(buf, r.ptr);
    }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
  };
  return std::visit(Visitor{}, arg);
}

std::optional<MethodArg> ParseArg(ArgKind kind, const std::string& word) {
  const char* b = word.data();
  const char* e = b + word.size();
  switch (kind) {
    case ArgKind::None:
      return word.empty() ? std::optional<MethodArg>(std::monostate{}) : std::nullopt;
    case ArgKind::Int: {
      int v = 0;
      auto r = std::from_chars(b, e, v);
      // The whole word must be consumed: as an int, "12x" and "1.5" stop early and are refused,
      // and an out-of-range number sets ec.
      if (r.ec != std::errc() || r.ptr != e) return std::nullopt;
      return MethodArg(v);
    }
    case ArgKind::Float: {
      float v = 0;
      auto r = std::from_chars(b, e, v);
      if (r.ec != std::errc() || r.ptr != e) return std::nullopt;
      return MethodArg(v);
    }
    case ArgKind::Bool:
      if (word == "true") return MethodArg(true);
      if (word == "false") return MethodArg(false);
      return std::nullopt;
    case ArgKind::Text:
      return MethodArg(word);
  }
  return std::nullopt;
}

}  // namespace sp
