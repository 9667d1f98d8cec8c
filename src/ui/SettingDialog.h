#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/engine/Published.h"
#include "platform/ui/Text.h"

namespace sp {

// The settings panel of the home screen: its four captions, the close button and the store link.
class SettingDialog : public Component {
 public:
  static inline Published<SettingDialog> instance{"SettingDialog.instance"};

  Ref<Text> musicTxt;
  Ref<Text> soundTxt;
  Ref<Text> settingTxt;
  Ref<Text> rateUsTxt;

  void Awake() override;

  // The four captions in the current language; the language button calls it too.
  void UpdateLang();
  void OnBtnCloseClick();
  // The rate and language buttons' click cues; what the buttons do is bound separately.
  void OnBtnRateClick();
  void OnBtnLanguageClick();
  // Opens the app's page on the store.
  void Rate();

  static void Reflect(TypeBuilder<SettingDialog>& t);
};

}  // namespace sp
