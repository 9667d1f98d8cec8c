#include "level/GamePlayMenu.h"

#include "level/LevelManager.h"
#include "platform/engine/Engine.h"
#include "ads/OrvAds.h"

namespace sp {

void GamePlayMenu::Awake() { instance.Publish(this); }

// The banners that the ad settings switch on.
void GamePlayMenu::Start() {
  With(*this, OrvAds::mee, [](OrvAds& ads) { ads.showBannerAd(); });
}

void GamePlayMenu::Init() {
  With(*this, LevelManager::instance, [this](LevelManager& lm) {
    // 64-bit, so the label after the largest level number does not wrap.
    const long long level = lm.currentLevel;
    if (Text* t = levelTxt.get()) t->SetText(std::to_string(level));
    if (Text* t = nextLevelTxt.get()) t->SetText(std::to_string(level + 1));
  });
}

void GamePlayMenu::SetSuccessStage() { Paint(levelSuccess, true); }
void GamePlayMenu::SetFailStage() { Paint(levelFail, true); }
void GamePlayMenu::SetNormalStage() { Paint(levelNormal, false); }

void GamePlayMenu::Paint(const SpritePtr& current, bool wholeBarOnFirstLevel) {
  With(*this, LevelManager::instance, [&](LevelManager& lm) {
    if (wholeBarOnFirstLevel && lm.currentLevel == 1) return Put(current, current, current);
    // The bar has no memory: questions before q were answered right, or the index would not be past them.
    switch (lm.currentSubLevel) {
      case 0: return Put(current, levelNormal, levelNormal);
      case 1: return Put(levelSuccess, current, levelNormal);
      case 2: return Put(levelSuccess, levelSuccess, current);
      default: return;  // past the bar's three segments: unchanged
    }
  });
}

void GamePlayMenu::Put(const SpritePtr& a, const SpritePtr& b, const SpritePtr& c) {
  if (stages.size() < 3) {
    engine().log().Error("GamePlayMenu: the stage bar needs 3 images, the scene gives " + std::to_string(stages.size()));
    return;
  }
  const SpritePtr* sprites[3] = {&a, &b, &c};
  for (size_t i = 0; i < 3; ++i)
    if (Image* img = stages[i].get()) img->SetSprite(*sprites[i]);
}

void GamePlayMenu::Reflect(TypeBuilder<GamePlayMenu>& t) {
  t.Field("levelTxt", &GamePlayMenu::levelTxt)
      .Field("nextLevelTxt", &GamePlayMenu::nextLevelTxt)
      .Field("stages", &GamePlayMenu::stages)
      .Field("levelNormal", &GamePlayMenu::levelNormal)
      .Field("levelSuccess", &GamePlayMenu::levelSuccess)
      .Field("levelFail", &GamePlayMenu::levelFail);
  t.Method("Init", &GamePlayMenu::Init)
      .Method("SetSuccessStage", &GamePlayMenu::SetSuccessStage)
      .Method("SetFailStage", &GamePlayMenu::SetFailStage)
      .Method("SetNormalStage", &GamePlayMenu::SetNormalStage);
  t.Published(instance);
}

}  // namespace sp
