/*
 * Builds a small world around the shipped menu ad, plays its frames and turns its log into plain
 * lines. The constructor resets the static settings, Open writes both scenes and plays one frame,
 * and FramesUntil plays on against real time.
 */
#include "promotion/MenuAdScene.h"

#include <chrono>
#include <thread>

#include "ads/AdsTypes.h"
#include "promotion/PromotionTypes.h"
#include "startup/JsonReader.h"
#include "support/ShippedData.h"

namespace sp::promotest {
namespace {

void RegisterTypes(TypeRegistry& registry) {
  RegisterAdsTypes(registry);
  RegisterPromotionTypes(registry);
}

}  // namespace

MenuAdScene::MenuAdScene() : world(RegisterTypes) {
  AdSettings::current = AdSettings{};
  JsonReader::IsNetAvailable = false;
}

// These values are static, so without the reset they would carry over into later tests of the same
// process.
MenuAdScene::~MenuAdScene() {
  AdSettings::current = AdSettings{};
  JsonReader::IsNetAvailable = false;
}

void MenuAdScene::Open() {
  world.data.Scenes({{"Loading", R"([
      {"name": "Canvas", "children": [
        {"name": "Logo", "id": "logo", "components": [{"type": "Text", "text": "storypick"}]},
        )" + test::ShippedObject("Loading", "Canvas/MenuAd") + R"(]},
      {"name": "OrvAds", "components": [{"type": "OrvAds", "logo": {"ref": "logo"}}]}])"},
                     {"Next", "[]"}});
  world.Open("Loading");
  world.Frames(1);
}

bool MenuAdScene::FramesUntil(const std::function<bool()>& done, double maxRealSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxRealSeconds);
  // The condition is asked before the deadline, so one that already holds costs no frame and
  // cannot time out.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    world.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::vector<std::string> MenuAdScene::LogLines() const {
  std::vector<std::string> out;
  for (const auto& l : world.log->lines) out.push_back(std::string(LevelName(l.level)) + " " + l.text);
  return out;
}

}  // namespace sp::promotest
