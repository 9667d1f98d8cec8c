/*
 * Keeps the chosen language as an index that must mean the same in three places: the stored
 * preference, the flag list and the localisation service. OnEnable reads the index and shows its
 * flag, while SetFlags moves it on, stores it, switches the service and then refreshes the open
 * panels.
 */
#include "ui/ButtonLanguage.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Published.h"
#include "platform/localisation/Language.h"
#include "platform/localisation/Localisation.h"
#include "ui/MainMenu.h"
#include "ui/MenuSupport.h"
#include "ui/PreferenceKeys.h"
#include "ui/SettingDialog.h"

namespace sp {

// The flag comes from "LanguageIndex"; the service's language is left as it is. An index that is
// not one of the ten (another kind of value, or out of range) reads as 0.
void ButtonLanguage::OnEnable() {
  const int stored = engine().prefs().GetInt(prefkey::LanguageIndex, 0);
  currentLanguageIndex = stored >= 0 && stored < kLanguageCount ? stored : 0;
  ShowFlag();
}

// An index beyond the list is logged and the picture stays as it was.
void ButtonLanguage::ShowFlag() {
  const auto at = static_cast<size_t>(currentLanguageIndex);
  if (at < flagList.size())
    ShowSprite(*this, flagImage, "flagImage", flagList[at]);
  else
    engine().log().Error(Describe() + ": no flag for language " + std::to_string(currentLanguageIndex));
}

void ButtonLanguage::SetFlags() {
  Localisation* service = engine().localisation();
  // Leaving before anything is written keeps index, preference and flag in step with one another.
  if (!service) {
    engine().log().Error(Describe() + ": no localisation service; the language stays");
    return;
  }
  const int n = service->LanguageCount();
  // Steps on and wraps at the end: with 10 languages 8 becomes 9, and 9 becomes 0.
  currentLanguageIndex = currentLanguageIndex < n - 1 ? currentLanguageIndex + 1 : 0;
  engine().prefs().SetInt(prefkey::LanguageIndex, currentLanguageIndex);
  ShowFlag();
  service->SetCurrentLanguage(service->LanguageAt(currentLanguageIndex));
  // The panels come after SetCurrentLanguage, so that the texts they look up are those of the new
  // language.
  With(*this, SettingDialog::instance, [](SettingDialog& d) { d.UpdateLang(); });
  With(*this, MainMenu::instance, [](MainMenu& m) { m.UpdateLang(); });
}

void ButtonLanguage::Reflect(TypeBuilder<ButtonLanguage>& t) {
  t.Required("flagImage", &ButtonLanguage::flagImage).Required("flagList", &ButtonLanguage::flagList);
  t.Check([](const ButtonLanguage& b) -> std::string {
    // The length is tested before the sprites, so a list of 9 flags is reported by its count and
    // not by an entry.
    if (b.flagList.size() != static_cast<size_t>(kLanguageCount))
      return "ButtonLanguage needs one flag per language, " + std::to_string(kLanguageCount) + "; flagList has " +
             std::to_string(b.flagList.size());
    for (size_t i = 0; i < b.flagList.size(); ++i)
      if (!b.flagList[i]) return "ButtonLanguage: flagList[" + std::to_string(i) + "] names no sprite";
    return "";
  });
  t.Method("SetFlags", &ButtonLanguage::SetFlags);
}

}  // namespace sp
