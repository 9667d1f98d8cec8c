#include "promotion/LoadImageData.h"

#include "ads/AdSettings.h"
#include "platform/engine/Engine.h"
#include "platform/net/ImageDownloader.h"
#include "promotion/GamePromotion.h"

namespace sp {

void LoadImageData::Start() { mee.Publish(this); }

void LoadImageData::LoadImageNow(const std::optional<std::string>& NewUrl, const SpritePtr& SpriteObj) {
  url = NewUrl;
  engine().log().Error((SpriteObj ? SpriteObj->name : std::string()) + "-----");
  StartCoroutine(StartData(SpriteObj));
}

Routine LoadImageData::StartData(SpritePtr /*SpriteObj*/) {
  const std::optional<std::string> address = url;  // this call's address, whatever later calls set
  engine().log().Error("start data " + address.value_or(""));
  const ImageDownload download = co_await ImageDownloader::Of(engine()).Download(address);
  if (download.noData) {
    GamePromotion::LeaveLoadingScene(*this);
    co_return;
  }
  if (download.texture)
    StorePicture(download.texture);
  else  // an error page or a broken picture: the menu ad shows without one
    engine().log().Error("LoadImageData: no picture from " + address.value_or("") + ": " + download.decodeError);
  HandOver();
}

// A sprite over the whole texture, its pivot at the bottom-left corner.
void LoadImageData::StorePicture(const TexturePtr& texture) {
  AdSettings::current.MenuAd_Image = CreateSprite(texture, {0, 0, texture->width, texture->height}, {0, 0});
}

void LoadImageData::HandOver() {
  const Reachability reachability = engine().device().reachability;
  engine().log().Error(std::string("cc -->start data ") + ReachabilityName(reachability));
  if (!IsReachable(reachability)) {
    engine().log().Info("Error. Check internet connection!");
    GamePromotion::LeaveLoadingScene(*this);
    return;
  }
  if (GamePromotion* promotion = GamePromotion::mee.get()) {
    promotion->ShowMenuAd();
    return;
  }
  // Without a menu ad to show, the launch must still go on.
  engine().log().Error(Describe() + ": GamePromotion.mee is not published; moving on without the menu ad");
  GamePromotion::LeaveLoadingScene(*this);
}

void LoadImageData::Reflect(TypeBuilder<LoadImageData>& t) {
  t.Field("url", &LoadImageData::url);
  t.Published(mee);
}

}  // namespace sp
