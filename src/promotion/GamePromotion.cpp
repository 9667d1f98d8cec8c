/*
 * Runs the menu ad from showing to leaving. ShowMenuAd fills the panel from the current ad
 * settings or, with the switch off, goes straight to scene 1. Both buttons hide the panel, request
 * the scene and may then open the link that ShowMenuAd copied into MenuadUrl. A missing panel,
 * label or image is logged and the remaining parts are still filled in.
 */
#include "promotion/GamePromotion.h"

#include "ads/AdSettings.h"
#include "ads/OrvAds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/url/UrlOpener.h"
#include "promotion/SplitField.h"
#include "startup/JsonReader.h"

namespace sp {
namespace {

void HideStartupLogo(const Component& caller) {
  With(caller, OrvAds::mee, [](OrvAds& ads) { ads.HideLogo(); });
}

}  // namespace

void GamePromotion::Awake() { mee.Publish(this); }

void GamePromotion::ShowMenuAd() {
  engine().log().Info(std::string("##  w ---- Menu Ad ") + (JsonReader::IsNetAvailable ? "True" : "False"));
  // Done before the switch is tested, so the logo goes whether or not the ad is shown.
  HideStartupLogo(*this);
  const AdSettings& settings = AdSettings::current;
  if (!IsSwitchOn(settings.NeedMenuAd)) {
    CallNextScene();
    return;
  }
  if (GameObject* panel = GamePromotion_obj.get())
    panel->SetActive(true);
  else
    engine().log().Error(Describe() + ": no menu-ad panel (GamePromotion_obj) to show");
  ShowPicture();
  // Copied so that the buttons open the link that was current when the ad appeared, even if the
  // settings change later.
  MenuadUrl = settings.MenuAdUrl;
  if (Text* title = AddTitleTxt.get())
    title->SetText(settings.addtitle.value_or(""));
  else
    engine().log().Error(Describe() + ": no title label (AddTitleTxt) for the menu ad");
}

// The picture goes on the image of the first GameInfo object; none set shows none.
void GamePromotion::ShowPicture() {
  // front() on an empty list is undefined, so the empty case becomes a null pointer and ends in
  // the log line below.
  GameObject* info = GameInfo.empty() ? nullptr : GameInfo.front().get();
  Image* image = info ? info->GetComponent<Image>() : nullptr;
  if (!image) {
    engine().log().Error(Describe() + ": the first GameInfo object has no image for the menu-ad picture");
    return;
  }
  image->SetSprite(AdSettings::current.MenuAd_Image);
}

void GamePromotion::CallNextScene() { LeaveLoadingScene(*this); }

// Static and dependent only on the caller, so LoadImageData can leave the scene even when no
// GamePromotion is published.
void GamePromotion::LeaveLoadingScene(Component& caller) {
  HideStartupLogo(caller);
  caller.engine().LoadScene(1);
}

void GamePromotion::OpenUrl() {
  HidePanel();
  CallNextScene();
  Open();
}

void GamePromotion::CloseMenuad() {
  HidePanel();
  CallNextScene();
  // The scene change is already requested by now; this switch decides only whether the link opens
  // as well.
  if (!IsSwitchOn(AdSettings::current.forceOpen)) return;
  const std::string link = MenuadUrl.value_or("");
  engine().log().Info("##  use MenuadUrl==" + link);
  // For a store link the second "="-field is the promoted game's package identifier.
  engine().log().Info("##  use MenuadUrl pacakge ==" + std::string(SplitField(link, '=', 1).value_or("")));
  Open();
}

void GamePromotion::HidePanel() {
  // A missing panel is passed over silently here, so the buttons can still leave the scene.
  if (GameObject* panel = GamePromotion_obj.get()) panel->SetActive(false);
}

// The scene load is already requested; it takes effect after this button's call returns.
void GamePromotion::Open() {
  // An absent link and an empty one are treated alike: nothing is opened.
  if (MenuadUrl && !MenuadUrl->empty()) OpenURL(engine(), *MenuadUrl);
}

void GamePromotion::Reflect(TypeBuilder<GamePromotion>& t) {
  t.Field("GamePromotion_obj", &GamePromotion::GamePromotion_obj)
      .Field("GameInfo", &GamePromotion::GameInfo)
      .Field("AddTitleTxt", &GamePromotion::AddTitleTxt);
  t.Method("ShowMenuAd", &GamePromotion::ShowMenuAd)
      .Method("CallNextScene", &GamePromotion::CallNextScene)
      .Method("OpenUrl", &GamePromotion::OpenUrl)
      .Method("CloseMenuad", &GamePromotion::CloseMenuad);
  t.Published(mee);
}

}  // namespace sp
