#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

namespace sp {

// A static caption in the current language: it sets the Text on its own object to the text of
// `key` when it is enabled, and again whenever the language changes while it is enabled. It does
// nothing per frame.
class LocalizedText : public Component {
 public:
  std::string key;

  void OnEnable() override;
  void OnDisable() override;
  // Sets the label from the current language.
  void Renew();

  static void Reflect(TypeBuilder<LocalizedText>& t);
};

}  // namespace sp
