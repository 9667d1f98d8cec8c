/*
 * Chooses and stores the current language, renews labels when it is set, and checks at
 * installation that the table covers the keys in use. InstallLocalisation loads the table, checks
 * it against code, scenes and templates, and only then hands a service to the engine. From then on
 * Localise looks up text through the engine, and managed labels are renewed by SetCurrentLanguage.
 */
#include "platform/localisation/Localisation.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/engine/DataError.h"
#include "platform/engine/Engine.h"
#include "platform/localisation/LocalizedText.h"
#include "platform/localisation/UsedKeys.h"

namespace sp {
namespace {
Language StartingLanguage(const PreferenceStore& prefs, const std::string& deviceLanguage) {
  // A stored value of another kind reads as the empty text, which names no language.
  if (auto stored = LanguageNamed(prefs.GetString(Localisation::kPreferenceKey))) return *stored;
  // The device language counts only when no valid choice is stored. With nothing stored, "French"
  // starts in French, while "Spanish", not being in the list, starts in English.
  return LanguageNamed(deviceLanguage).value_or(Language::English);
}

void CheckDocument(const Json& document, const std::string& file, DataKind kind, const LocalisationTable& table) {
  // Stops at the first missing key, and the error gives the file and the place in it that uses the
  // key.
  for (const auto& use : UsedKeys(document, kind, file))
    if (!table.Has(use.key))
      throw DataError(file, use.path, "\"" + use.key + "\" is not in the localisation table " + table.file());
}

void CheckFile(const std::string& file, DataKind kind, const LocalisationTable& table) {
  CheckDocument(Resources::ReadJsonFile(file), file, kind, table);
}
}  // namespace

Localisation::Localisation(LocalisationTable table, PreferenceStore& prefs, const std::string& deviceLanguage)
    : table_(std::move(table)), prefs_(prefs), current_(StartingLanguage(prefs, deviceLanguage)) {}

Language Localisation::LanguageAt(int index) const {
  // The cast below would accept any number, so the range 0 to 9 is enforced here.
  if (index < 0 || index >= kLanguageCount)
    throw std::out_of_range("no language at index " + std::to_string(index));
  return static_cast<Language>(index);
}

void Localisation::SetCurrentLanguage(Language language) {
  // Changed and stored before the labels are renewed, so a label that asks for the current
  // language gets the new one. Setting the same language again still stores it and renews the
  // labels.
  current_ = language;
  prefs_.SetString(kPreferenceKey, LanguageName(language));
  // A copy: a label's renewal must not see the list change under it.
  const auto labels = labels_;
  // Each reference is resolved at its own turn, so one that is null by then is skipped.
  for (const auto& ref : labels)
    if (LocalizedText* label = ref.get()) label->Renew();
}

void Localisation::Manage(LocalizedText& label) {
  // Empty references are cleared on each call so they do not pile up. The test below then keeps a
  // label from being listed, and so renewed, twice.
  std::erase_if(labels_, [](const Ref<LocalizedText>& r) { return !r; });
  if (std::none_of(labels_.begin(), labels_.end(), [&](const Ref<LocalizedText>& r) { return r.get() == &label; }))
    labels_.push_back(RefTo(&label));
}

void Localisation::Release(const LocalizedText& label) {
  std::erase_if(labels_, [&](const Ref<LocalizedText>& r) { return !r || r.get() == &label; });
}

std::string Localise(const Component& caller, const std::string& key) {
  const Localisation* service = caller.engine().localisation();
  // A missing service and a missing text are both logged against the caller and return the key
  // itself, so the caller still has something to show.
  if (!service) {
    caller.engine().log().Error(caller.Describe() + ": no localisation service for \"" + key + "\"");
    return key;
  }
  if (const std::string* text = service->Find(key)) return *text;
  caller.engine().log().Error(caller.Describe() + ": no text for \"" + key + "\"");
  return key;
}

void CheckUsedKeys(Engine& engine, const LocalisationTable& table, const std::vector<std::string>& codeKeys,
                   TemplateSource templates) {
  // A key missing from the table, such as "play", is reported at $.English.play in the table's
  // file, since code has no data path to point at.
  for (const auto& key : codeKeys)
    if (!table.Has(key))
      throw DataError(table.file(), "$." + LanguageName(Language::English) + "." + key, "missing; the game asks for it");
  for (const auto& scene : engine.buildList().scenes())
    CheckFile(engine.dataDir() + "/scenes/" + scene + ".json", DataKind::Scene, table);
  for (const auto& path : engine.resources().TemplatePaths()) {
    const std::string file = engine.dataDir() + "/resources/" + path + ".json";
    // In LoadedTemplates mode the check uses the document the resources hold. In the other mode,
    // or when LoadTemplate returns null, the file is read here instead.
    const TemplatePtr loaded = templates == TemplateSource::LoadedTemplates ? engine.resources().LoadTemplate(path) : nullptr;
    if (loaded) CheckDocument(loaded->root, loaded->file, DataKind::Template, table);
    else CheckFile(file, DataKind::Template, table);
  }
}

Localisation& InstallLocalisation(Engine& engine, const std::vector<std::string>& codeKeys, TemplateSource templates) {
  auto table = LocalisationTable::Load(engine.dataDir() + "/localisation.json");
  // Must come before the table is moved into the service. A missing key throws here, so the engine
  // is left without the new service.
  CheckUsedKeys(engine, table, codeKeys, templates);
  auto service = std::make_shared<Localisation>(std::move(table), engine.prefs(), engine.device().language);
  // Taken while the pointer is still held, as the next line gives it away. The returned reference
  // relies on the shared ownership passed to the engine.
  Localisation& ref = *service;
  engine.SetLocalisation(std::move(service));
  return ref;
}

}  // namespace sp
