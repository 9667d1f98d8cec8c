#pragma once
#include <functional>
#include <string>

#include "ads/AdSettings.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "promotion/GamePromotion.h"
#include "promotion/LoadImageData.h"
#include "support/TestWorld.h"

namespace sp::promotest {

// A loading scene made of the shipped menu ad (the object "Canvas/MenuAd" of the scene "Loading"),
// the start-up logo and the ad controller, with the scene "Next" at build index 1. The ad settings
// and the reader's flag start at their launch values.
class MenuAdScene {
 public:
  MenuAdScene();
  ~MenuAdScene();

  // Builds the scene and runs its first frame (every component awake and started).
  void Open();
  // Frames until `done` answers true, sleeping between them while a download runs; the bound
  // only guards against a hung test.
  bool FramesUntil(const std::function<bool()>& done, double maxRealSeconds = 30);

  Engine& engine() { return world.engine(); }
  GamePromotion& promotion() { return *GamePromotion::mee.get(); }
  GameObject& panel() { return *engine().Find("Canvas/MenuAd/Panel"); }
  GameObject& logo() { return *engine().Find("Canvas/Logo"); }
  Image& picture() { return *engine().Find("Canvas/MenuAd/Panel/Picture")->GetComponent<Image>(); }
  Text& title() { return *engine().Find("Canvas/MenuAd/Panel/Title")->GetComponent<Text>(); }
  const std::string& scene() { return engine().activeSceneName(); }
  AdSettings& settings() { return AdSettings::current; }
  // Info and error lines of the log, as "info <text>" / "error <text>".
  std::vector<std::string> LogLines() const;
  std::vector<std::string> Urls() const { return world.TraceOf("url"); }

  sp::test::TestWorld world;
};

}  // namespace sp::promotest
