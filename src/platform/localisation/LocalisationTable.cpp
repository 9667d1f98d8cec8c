/*
 * Builds the table in one pass over a parsed document and throws at the first defect it meets.
 * FromJson first collects a pointer to each language's object, then the union of their keys, then
 * fills one row per key, so a gap in a single language surfaces as an error. The pointers refer
 * into the caller's document, which therefore has to stay alive and unchanged during the load.
 */
#include "platform/localisation/LocalisationTable.h"

#include <set>

#include "platform/engine/DataError.h"
#include "platform/engine/Resources.h"

namespace sp {
namespace {
using Texts = std::array<const Json*, kLanguageCount>;

// The ten language members, each an object; anything else at the top is refused.
Texts LanguageMembers(const Json& doc, const std::string& file) {
  if (!doc.is_object()) throw DataError(file, "$", "expected an object with one member per language");
  Texts members{};
  for (const auto& [name, value] : doc.items()) {
    const auto language = LanguageNamed(name);
    if (!language) throw DataError(file, "$." + name, "unknown language");
    if (!value.is_object()) throw DataError(file, "$." + name, "expected an object of texts by key");
    // The slot is the language's IndexOf, while the loops below cast the slot number back to a
    // Language; the two mappings must stay each other's inverse.
    members[static_cast<size_t>(IndexOf(*language))] = &value;
  }
  // A slot still null is a language the document did not name. Once this loop has passed, the
  // later steps dereference the pointers without a test.
  for (int i = 0; i < kLanguageCount; ++i)
    if (!members[static_cast<size_t>(i)])
      throw DataError(file, "$." + LanguageName(static_cast<Language>(i)), "language missing");
  return members;
}

// Every key that any language has, so a key found in one language alone is caught.
std::set<std::string> AllKeys(const Texts& members, const std::string& file) {
  std::set<std::string> keys;
  for (int i = 0; i < kLanguageCount; ++i) {
    const std::string& name = LanguageName(static_cast<Language>(i));
    for (const auto& [key, text] : members[static_cast<size_t>(i)]->items()) {
      if (!text.is_string()) throw DataError(file, "$." + name + "." + key, "expected a text");
      keys.insert(key);
    }
  }
  return keys;
}

// The first language (in table order) that has `key`, for the message about one that lacks it.
std::string HolderOf(const Texts& members, const std::string& key) {
  for (int i = 0; i < kLanguageCount; ++i)
    if (members[static_cast<size_t>(i)]->contains(key)) return LanguageName(static_cast<Language>(i));
  return {};
}
}  // namespace

LocalisationTable LocalisationTable::Load(const std::string& file) { return FromJson(Resources::ReadJsonFile(file), file); }

LocalisationTable LocalisationTable::FromJson(const Json& doc, const std::string& file) {
  const Texts members = LanguageMembers(doc, file);
  LocalisationTable table;
  table.file_ = file;
  for (const auto& key : AllKeys(members, file)) {
    auto& row = table.texts_[key];
    // With "level" in English alone, the row is still started, and the first other language in
    // table order throws "missing; English has it".
    for (int i = 0; i < kLanguageCount; ++i) {
      const Json& texts = *members[static_cast<size_t>(i)];
      const std::string& name = LanguageName(static_cast<Language>(i));
      auto it = texts.find(key);
      if (it == texts.end())
        throw DataError(file, "$." + name + "." + key, "missing; " + HolderOf(members, key) + " has it");
      row[static_cast<size_t>(i)] = it->get<std::string>();
    }
  }
  return table;
}

// The pointer refers into the table's own map, so it must not be kept longer than the table.
const std::string* LocalisationTable::Find(const std::string& key, Language language) const {
  auto it = texts_.find(key);
  return it == texts_.end() ? nullptr : &it->second[static_cast<size_t>(IndexOf(language))];
}

}  // namespace sp
