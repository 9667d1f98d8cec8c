#pragma once
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/device/Culture.h"
#include "platform/json/JsonParse.h"

namespace sp {

// A read that the document cannot answer: not JSON, a position past the end, a missing member, an
// index into a value that has no elements.
class JsonReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One value of a parsed document, read by position or by name. It keeps its document alive, so a
// value taken from a temporary document stays valid.
class JsonNode {
 public:
  // Elements of an array, members of an object; a failure for any other value.
  size_t Count() const;
  // An array's element, or an object's member value in document order.
  JsonNode operator[](size_t index) const;
  // An object's member; a missing member, or a value that is not an object, is a failure.
  JsonNode operator[](std::string_view name) const;
  // The plain text of the value (see PlainText).
  std::string Text(const Culture& culture) const { return PlainText(*value_, culture); }
  const Json& value() const { return *value_; }
  // "array", "object", "string", "number", "boolean" or "null".
  const char* TypeName() const { return value_->type_name(); }

 private:
  friend class JsonDocument;
  JsonNode(std::shared_ptr<const Json> root, const Json* value) : root_(std::move(root)), value_(value) {}
  std::shared_ptr<const Json> root_;
  const Json* value_;
};

// The JSON document reader: a text parsed into a tree of any JSON value.
class JsonDocument {
 public:
  // Throws JsonReadError when the text is not JSON or is beyond `limits`.
  static JsonNode Parse(std::string_view text, const JsonLimits& limits = {});
};

}  // namespace sp
