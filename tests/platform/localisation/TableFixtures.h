#pragma once
#include <string>

#include "platform/engine/Json.h"
#include "platform/localisation/Language.h"

namespace sp::test {

// A small table whose every text names its language and key ("French:hello"), so a test can tell
// which row it was given.
inline Json SmallTable(std::initializer_list<const char*> keys = {"hello", "bye"}) {
  Json doc = Json::object();
  for (int i = 0; i < kLanguageCount; ++i) {
    const std::string& language = LanguageName(static_cast<Language>(i));
    Json texts = Json::object();
    for (const char* key : keys) texts[key] = language + ":" + key;
    doc[language] = texts;
  }
  return doc;
}

}  // namespace sp::test
