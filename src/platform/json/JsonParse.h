#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/device/Culture.h"
#include "platform/engine/Json.h"

namespace sp {

// Bounds on text that comes from outside the app (a download, a file beside the preferences).
struct JsonLimits {
  size_t maxBytes = 1 << 20;
  int maxDepth = 64;  // nested arrays and objects
};

// A parsed document, or why there is none.
struct JsonParseResult {
  Json value;
  std::string error;  // empty when parsed
  bool ok() const { return error.empty(); }
};

// Parses any JSON text within `limits`. Never throws: not JSON, too large or too deep is an error.
JsonParseResult ParseJson(std::string_view text, const JsonLimits& limits = {});

// The plain text of a value: a string without its quotes, a number as `culture` writes it,
// "True" or "False", empty text for null; an array or object as its compact JSON text.
std::string PlainText(const Json& value, const Culture& culture);

// Compact JSON text of a value; never throws (text that is not UTF-8 is replaced, not rejected).
std::string JsonText(const Json& value);

}  // namespace sp
