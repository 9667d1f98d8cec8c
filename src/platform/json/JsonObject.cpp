/*
 * Parses text that must be a single object and flattens its members into name and text pairs.
 */
#include "platform/json/JsonObject.h"

namespace sp {

JsonObject JsonObject::Parse(std::string_view text, const Culture& culture, std::string* error,
                             const JsonLimits& limits) {
  JsonObject object;
  JsonParseResult parsed = ParseJson(text, limits);
  std::string problem = parsed.error;
  if (problem.empty() && !parsed.value.is_object()) problem = std::string("expected an object, found ") + parsed.value.type_name();
  // Also written on success, as empty text, so a message from an earlier call does not linger.
  if (error) *error = problem;
  if (!problem.empty()) return object;
  object.root_ = std::move(parsed.value);
  for (const auto& [name, value] : object.root_.items()) object.members_.push_back({name, PlainText(value, culture)});
  return object;
}

}  // namespace sp
