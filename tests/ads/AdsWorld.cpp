/*
 * Builds a headless scene with the ad mediation and the reward handler, swaps recorders in for the
 * networks, the dialog and the toasts, and steps frames so that timed decisions fall due. A test
 * opens a scene first, then fills the settings, runs the start-up and announces opportunities. The
 * settings and the reward index belong to the whole process, so they are reset at both ends of a
 * world's life to keep one test's values out of the next.
 */
#include "ads/AdsWorld.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "ads/AdsTypes.h"
#include "level/GameManager.h"
#include "level/LevelTypes.h"
#include "platform/PhoneServices.h"
#include "platform/android/JavaValue.h"
#include "ui/GameUiTypes.h"

namespace sp::adstest {
namespace {

void RegisterGameTypes(TypeRegistry& r) {
  RegisterGameUiTypes(r);
  RegisterLevelTypes(r);
  RegisterAdsTypes(r);
}

constexpr char kMediation[] = R"({"name": "Ads", "components": [{"type": "OrvAds"}]},
  {"name": "Rewards", "components": [{"type": "Resultmanager"}]})";
// Begins with a comma because it is appended to kMediation inside one JSON array; kMediation has
// to form a valid list without it too.
constexpr char kLevelController[] = R"(,
  {"name": "Gold", "id": "gold", "components": [{"type": "RectTransform"}, {"type": "Text", "text": ""}]},
  {"name": "LeftUI", "components": [{"type": "LeftUI", "GoldTxt": {"ref": "gold", "component": "Text"}}]},
  {"name": "Game", "components": [{"type": "GameManager"}]})";

}  // namespace

void NetworkCalls::Record(const std::string& call) {
  if (failNextWith) {
    // The text is copied before reset() destroys it, and the reset precedes the throw so that one
    // call fails and the next goes through. The failing call is not added to `calls`.
    const std::string what = *failNextWith;
    failNextWith.reset();
    throw JavaException(what);
  }
  calls.push_back(call);
}

void NetworkCalls::Reward(const std::string& call, std::function<void()> reward) {
  // Recording first means that a call which throws leaves no callback behind, so `rewards` lines
  // up with the reward requests that were recorded.
  Record(call);
  rewards.push_back(std::move(reward));
}

AdsWorld::AdsWorld(bool withLevelController) : world(RegisterGameTypes), withLevelController_(withLevelController) {
  // Assigning in place keeps the `settings` reference bound to the same object.
  AdSettings::current = AdSettings{};
  OrvAds::Reward_InPrority = 0;
}

AdsWorld::~AdsWorld() {
  AdSettings::current = AdSettings{};
  OrvAds::Reward_InPrority = 0;
}

Engine& AdsWorld::Open(bool realDialog) {
  world.data.Scenes({{"Ads", std::string("[") + kMediation + (withLevelController_ ? kLevelController : "") + "]"},
                     {"Other", R"([{"name": "Page"}])"}});
  return OpenScene("Ads", realDialog);
}

Engine& AdsWorld::OpenShipped(const std::string& scene) {
  std::ifstream in(std::string(STORYPICK_DATA_DIR) + "/scenes/" + scene + ".json", std::ios::binary);
  if (!in) throw std::runtime_error("no shipped scene " + scene);
  world.data.Write("scenes/" + scene + ".json", std::string(std::istreambuf_iterator<char>(in), {}));
  world.data.Write("build.json", "{\"scenes\": [\"" + scene + "\"]}");
  return OpenScene(scene);
}

Engine& AdsWorld::OpenScene(const std::string& scene, bool realDialog) {
  Engine& e = world.Open(scene);
  e.Step();
  // Needs the stepped scene: HandIn reaches the components through ads() and rewards(), which
  // throw while nothing is published.
  HandIn();
  if (!realDialog) PhoneServices::Of(e).Replace(std::shared_ptr<NativeDialog>(dialogCalls));
  return e;
}

void AdsWorld::HandIn() {
  ads().networks = networks;
  rewards().showToast = [this](const std::string& text) {
    // Stays empty without a level controller, which a test can tell apart from a total of 0.
    std::optional<int> coins;
    if (GameManager* g = GameManager::instance.get()) coins = g->currentCoin;
    toasts.push_back({text, coins});
  };
}

OrvAds& AdsWorld::ads() const {
  if (!OrvAds::mee.get()) throw std::logic_error("OrvAds.mee is absent");
  return *OrvAds::mee.get();
}

Resultmanager& AdsWorld::rewards() const {
  if (!Resultmanager::mee.get()) throw std::logic_error("Resultmanager.mee is absent");
  return *Resultmanager::mee.get();
}

void AdsWorld::StartAds() {
  ads().StartIntilizeAds();
  Frames(6 * 60);
}

void AdsWorld::Opportunity(const std::string& page, float delay) {
  ads().Show_Ad(delay, page);
  // A delay of 0.5 s gives ceil(30) + 1 = 31 frames; the extra frame leaves room for rounding in
  // the summed frame time.
  Frames(static_cast<int>(std::ceil(delay * 60)) + 1);
}

}  // namespace sp::adstest
