/*
 * Parses JSON within size and depth limits and turns values into text. ParseJson tests the limits
 * on the raw text first, so oversized or overly nested input never reaches the parser, and it
 * reports a failure in the result instead of throwing.
 */
#include "platform/json/JsonParse.h"

namespace sp {
namespace {

// Deepest nesting of arrays and objects, strings skipped; stops counting once past `limit`.
int NestingDepth(std::string_view text, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and brackets behind it are not counted.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
      // With a limit of 64, the 65th open bracket returns 65 at once, which the caller's
      // comparison rejects. In "[[1],[2]]" the depth runs 1, 2, 1, 2, 1, 0 and the answer is 2.
      if (deepest > limit) return deepest;
    } else if (c == ']' || c == '}') --depth;
  }
  return deepest;
}

}  // namespace

JsonParseResult ParseJson(std::string_view text, const JsonLimits& limits) {
  JsonParseResult result;
  if (text.size() > limits.maxBytes) {
    result.error = "text of " + std::to_string(text.size()) + " bytes exceeds " + std::to_string(limits.maxBytes);
    return result;
  }
  if (NestingDepth(text, limits.maxDepth) > limits.maxDepth) {
    result.error = "nested deeper than " + std::to_string(limits.maxDepth);
    return result;
  }
  try {
    result.value = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    // Leaves null beside the error.
    result.value = Json();
    result.error = std::string("not JSON: ") + e.what();
  }
  return result;
}

std::string PlainText(const Json& value, const Culture& culture) {
  switch (value.type()) {
    case Json::value_t::null: return "";
    case Json::value_t::string: return value.get_ref<const std::string&>();
    case Json::value_t::boolean: return value.get<bool>() ? "True" : "False";
    case Json::value_t::number_integer: return culture.FormatInteger(value.get<int64_t>());
    // Kept apart from the signed case because values above the int64_t maximum would not fit
    // there.
    case Json::value_t::number_unsigned: return culture.FormatUnsigned(value.get<uint64_t>());
    case Json::value_t::number_float: return culture.Format(value.get<double>());
    default: return JsonText(value);
  }
}

std::string JsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace sp
