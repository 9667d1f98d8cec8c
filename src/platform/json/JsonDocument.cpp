/*
 * Gives checked read access to a parsed JSON tree. Parse puts the tree under shared ownership, and
 * each node read from it carries that ownership along with a pointer to its own value, so no
 * subtree is copied. Reads that cannot be answered throw JsonReadError.
 */
#include "platform/json/JsonDocument.h"

#include <iterator>

namespace sp {

size_t JsonNode::Count() const {
  if (!value_->is_array() && !value_->is_object())
    throw JsonReadError(std::string("a ") + value_->type_name() + " has no elements to count");
  return value_->size();
}

JsonNode JsonNode::operator[](size_t index) const {
  if (!value_->is_array() && !value_->is_object())
    throw JsonReadError(std::string("a ") + value_->type_name() + " has no element " + std::to_string(index));
  if (index >= value_->size())
    throw JsonReadError("no element " + std::to_string(index) + " in " + std::to_string(value_->size()));
  if (value_->is_array()) return {root_, &(*value_)[index]};
  // Object members have no direct index, so this steps from the first one; a loop over all
  // positions therefore takes quadratic time.
  auto member = value_->begin();
  std::advance(member, static_cast<std::ptrdiff_t>(index));
  return {root_, &member.value()};
}

JsonNode JsonNode::operator[](std::string_view name) const {
  if (!value_->is_object())
    throw JsonReadError(std::string("a ") + value_->type_name() + " has no member \"" + std::string(name) + "\"");
  const auto member = value_->find(name);
  if (member == value_->end()) throw JsonReadError("no member \"" + std::string(name) + "\"");
  return {root_, &member.value()};
}

JsonNode JsonDocument::Parse(std::string_view text, const JsonLimits& limits) {
  JsonParseResult parsed = ParseJson(text, limits);
  if (!parsed.ok()) throw JsonReadError(parsed.error);
  auto root = std::make_shared<const Json>(std::move(parsed.value));
  // Taken before root is moved from on the next line, where it becomes null.
  const Json* top = root.get();
  return {std::move(root), top};
}

}  // namespace sp
