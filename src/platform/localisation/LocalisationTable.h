#pragma once
#include <array>
#include <map>
#include <string>

#include "platform/engine/Json.h"
#include "platform/localisation/Language.h"

namespace sp {

// Every text of the game in all ten languages. The file is an object with one member per
// language, each an object of texts by key:
//   {"English": {"level": "Level", ...}, "French": {"level": "Niveau", ...}, ...}
// A table that loads has all ten languages and every key in each of them.
class LocalisationTable {
 public:
  // Throws DataError "<file>: <json-path>: <message>" for a missing or unreadable file, text that
  // is not JSON, a missing or unknown language, a text that is not a string, or a key that one
  // language has and another lacks.
  static LocalisationTable Load(const std::string& file);
  static LocalisationTable FromJson(const Json& doc, const std::string& file);

  // nullptr when the table has no such key.
  const std::string* Find(const std::string& key, Language language) const;
  bool Has(const std::string& key) const { return texts_.count(key) > 0; }
  size_t size() const { return texts_.size(); }
  const std::string& file() const { return file_; }

 private:
  std::string file_;
  // Key first, so a look-up finds all ten at once.
  std::map<std::string, std::array<std::string, kLanguageCount>> texts_;
};

}  // namespace sp
