#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace sp {

// The ten languages the game is translated into, in the order the language button steps through.
enum class Language {
  English,
  French,
  German,
  Italian,
  Japanese,
  Korean,
  Russian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
};

inline constexpr int kLanguageCount = 10;

// The name a language goes by everywhere: the device profile, the table's members, the stored
// choice ("English", ..., "Chinese (Simplified)", "Chinese (Traditional)").
const std::string& LanguageName(Language language);
// nullopt for a name that is not exactly one of the ten.
std::optional<Language> LanguageNamed(std::string_view name);
int IndexOf(Language language);

}  // namespace sp
