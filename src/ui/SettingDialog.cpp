/*
 * Drives the settings panel: Awake publishes it and fills the captions through UpdateLang, the
 * button handlers play the click cue, closing hides the object, and Rate opens the store address.
 * UpdateLang looks each text up afresh, so it can be run again at any time after Awake.
 */
#include "ui/SettingDialog.h"

#include "platform/engine/Engine.h"
#include "platform/localisation/Localisation.h"
#include "platform/url/UrlOpener.h"
#include "ui/MenuSupport.h"
#include "ui/TextKeys.h"

namespace sp {

void SettingDialog::Awake() {
  instance.Publish(this);
  // The captions are set here and not on enable, so reopening the panel does not refresh them; a
  // language change has to call UpdateLang.
  UpdateLang();
}

void SettingDialog::UpdateLang() {
  SetLabel(*this, musicTxt, "musicTxt", Localise(*this, textkey::Music));
  SetLabel(*this, soundTxt, "soundTxt", Localise(*this, textkey::Sound));
  SetLabel(*this, settingTxt, "settingTxt", Localise(*this, textkey::Settings));
  SetLabel(*this, rateUsTxt, "rateUsTxt", Localise(*this, textkey::RateUs));
}

void SettingDialog::OnBtnCloseClick() {
  PlayClickCue(*this);
  // Hides the panel instead of destroying it, so the same object can be shown again.
  gameObject().SetActive(false);
}

void SettingDialog::OnBtnRateClick() { PlayClickCue(*this); }
void SettingDialog::OnBtnLanguageClick() { PlayClickCue(*this); }

void SettingDialog::Rate() { OpenURL(engine(), StorePageAddress(engine().device())); }

void SettingDialog::Reflect(TypeBuilder<SettingDialog>& t) {
  t.Required("musicTxt", &SettingDialog::musicTxt)
      .Required("soundTxt", &SettingDialog::soundTxt)
      .Required("settingTxt", &SettingDialog::settingTxt)
      .Required("rateUsTxt", &SettingDialog::rateUsTxt);
  t.Method("UpdateLang", &SettingDialog::UpdateLang)
      .Method("OnBtnCloseClick", &SettingDialog::OnBtnCloseClick)
      .Method("OnBtnRateClick", &SettingDialog::OnBtnRateClick)
      .Method("OnBtnLanguageClick", &SettingDialog::OnBtnLanguageClick)
      .Method("Rate", &SettingDialog::Rate);
  t.Published(instance);
}

}  // namespace sp
