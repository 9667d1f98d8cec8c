#pragma once
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/localisation/Language.h"
#include "platform/localisation/LocalisationTable.h"
#include "platform/prefs/PreferenceStore.h"

namespace sp {

class Component;
class Engine;
class LocalizedText;

// Texts by key in the current language. The service keeps its choice of language itself, as a
// language name under a preference key of its own, so a delete-all of the store forgets it too;
// what it holds in memory stays until the app is launched again.
class Localisation {
 public:
  static constexpr const char* kPreferenceKey = "LocalisationLanguage";

  // Starts in the stored language; with none stored (or not one of the ten), in `deviceLanguage`
  // when that names one of the ten, else in English.
  Localisation(LocalisationTable table, PreferenceStore& prefs, const std::string& deviceLanguage);

  // The text of `key` in the current language; nullptr when the table has no such key.
  const std::string* Find(const std::string& key) const { return table_.Find(key, current_); }
  int LanguageCount() const { return kLanguageCount; }
  // Throws std::out_of_range outside 0 .. LanguageCount() - 1.
  Language LanguageAt(int index) const;
  Language currentLanguage() const { return current_; }
  // Stores the choice and renews every managed label at once.
  void SetCurrentLanguage(Language language);

  // Localised labels follow the language while they are enabled. A label that is gone is skipped.
  void Manage(LocalizedText& label);
  void Release(const LocalizedText& label);

 private:
  LocalisationTable table_;
  PreferenceStore& prefs_;
  Language current_ = Language::English;
  std::vector<Ref<LocalizedText>> labels_;
};

// The text of `key` in the current language, for a component's labels. With no service installed
// or no such key, the key itself and an error line in the log naming the caller.
std::string Localise(const Component& caller, const std::string& key);

// The start-up check: loads <data>/localisation.json and checks it, with every key that the build
// list's scenes and the templates use, and `codeKeys` (the keys the game's code asks for), then
// starts the service and installs it in the engine. Throws DataError ("file: json-path: message").
// After Engine::ValidateData the templates are loaded already: with LoadedTemplates the check reads
// them from the engine's resources instead of parsing every file a second time at start-up.
enum class TemplateSource { Files, LoadedTemplates };
Localisation& InstallLocalisation(Engine& engine, const std::vector<std::string>& codeKeys = {},
                                  TemplateSource templates = TemplateSource::Files);
// The check alone: every key used by the data or by the code is in `table`.
void CheckUsedKeys(Engine& engine, const LocalisationTable& table, const std::vector<std::string>& codeKeys,
                   TemplateSource templates = TemplateSource::Files);

}  // namespace sp
