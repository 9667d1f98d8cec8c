/*
 * Converts between languages, their names and their indexes through one table, whose order must
 * match the Language enum because the enum value is the array index.
 */
#include "platform/localisation/Language.h"

namespace sp {
namespace {
const std::array<std::string, kLanguageCount>& Names() {
  // Built on first use and kept for the program's life, so references from LanguageName stay
  // valid.
  static const std::array<std::string, kLanguageCount> names = {
      "English", "French", "German", "Italian", "Japanese", "Korean",
      "Russian", "Vietnamese", "Chinese (Simplified)", "Chinese (Traditional)",
  };
  return names;
}
}  // namespace

const std::string& LanguageName(Language language) { return Names()[static_cast<size_t>(IndexOf(language))]; }

std::optional<Language> LanguageNamed(std::string_view name) {
  // The comparison is exact, so "english" finds nothing.
  for (int i = 0; i < kLanguageCount; ++i)
    if (Names()[static_cast<size_t>(i)] == name) return static_cast<Language>(i);
  return std::nullopt;
}

int IndexOf(Language language) { return static_cast<int>(language); }

}  // namespace sp
