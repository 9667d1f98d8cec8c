#pragma once
#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/ui/Image.h"

namespace sp {

// The sound and music switches of the settings panel. They keep no state: they show and flip the
// audio manager's switches, with its preferences and volumes.
class SoundClick : public Component {
 public:
  Ref<Image> soundImg;
  Ref<Image> musicImg;
  SpritePtr imgSoundOn, imgSoundOff;
  SpritePtr imgMusicOn, imgMusicOff;

  void Start() override;

  void SoundInit();
  void MusicInit();
  void OnBtnSoundClick();
  void OnBtnMusicClick();

  static void Reflect(TypeBuilder<SoundClick>& t);
};

}  // namespace sp
