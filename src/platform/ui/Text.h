#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

namespace sp {

// A text label. Every change of its text is traced ("ui text <path> \"<text>\"").
class Text : public Component {
 public:
  const std::string& text() const { return text_; }
  void SetText(const std::string& value);

  static void Reflect(TypeBuilder<Text>& t);

 private:
  std::string text_;
};

}  // namespace sp
