#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Culture.h"
#include "platform/json/JsonParse.h"

namespace sp {

// One member of an object: its name and the plain text of its value.
struct JsonMember {
  std::string name;
  std::string text;
};

// The JSON object model: a text parsed as one object whose members enumerate in document order.
class JsonObject {
 public:
  JsonObject() : root_(Json::object()) {}

  // The object of `text`; `error` is set (and the object empty) when the text is not JSON, is
  // another kind of value, or is beyond `limits`.
  static JsonObject Parse(std::string_view text, const Culture& culture, std::string* error = nullptr,
                          const JsonLimits& limits = {});

  // Members in document order. A name given twice is one member, at its first place, with its
  // last value.
  const std::vector<JsonMember>& members() const { return members_; }
  const Json& root() const { return root_; }

 private:
  Json root_;
  std::vector<JsonMember> members_;
};

}  // namespace sp
