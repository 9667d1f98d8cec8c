#pragma once
#include <optional>
#include <string>

#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/engine/Published.h"
#include "platform/engine/Routine.h"

namespace sp {

// Downloads the menu-ad picture, stores it in the ad settings and then shows the menu ad; when
// nothing came, or the device is offline, the launch goes straight on to the next scene.
class LoadImageData : public Component {
 public:
  // Published when it starts, not when it wakes.
  static inline Published<LoadImageData> mee{"LoadImageData.mee"};

  // The picture's address; every LoadImageNow sets it before its download begins.
  std::optional<std::string> url;

  void Start() override;

  // Stores the address and starts the download routine, whose first step runs inside this call.
  // `SpriteObj` only names the picture in the first log line.
  void LoadImageNow(const std::optional<std::string>& NewUrl, const SpritePtr& SpriteObj);
  // The download routine (it does not read its argument).
  Routine StartData(SpritePtr SpriteObj);

  static void Reflect(TypeBuilder<LoadImageData>& t);

 private:
  void StorePicture(const TexturePtr& texture);
  void HandOver();
};

}  // namespace sp
