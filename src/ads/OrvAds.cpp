#include "ads/OrvAds.h"

#include <charconv>

#include "ads/Resultmanager.h"
#include "platform/PhoneServices.h"
#include "platform/android/JavaValue.h"
#include "platform/device/Culture.h"
#include "platform/engine/Engine.h"
#include "platform/url/UrlOpener.h"

namespace sp {
namespace {

constexpr float kMinPageDelay = 0.1f;     // a shorter page delay switches that page's ads off
constexpr float kStartUpDelay = 6.0f;     // from the applied settings to the split orders
constexpr char kRatedKey[] = "rated";
constexpr char kFirstInstallKey[] = "Mfrstinstall";
constexpr char kRateStorePrefix[] = "market://details?id=";

// The network letters of the orders.
constexpr char kMobileAds[] = "A";
constexpr char kGameAds[] = "U";
constexpr char kThirdNetwork[] = "I";

// A float as the device writes it: its shortest text (0.1f is "0.1", not the double's digits),
// then the culture's separator.
std::string FloatText(float value, const Culture& culture) {
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double shortest = value;
  std::from_chars(buffer, written.ptr, shortest);
  return culture.Format(shortest);
}

}  // namespace

const std::string* TurnOf(const std::vector<std::string>& order, int32_t& index) {
  if (index < 0 || static_cast<size_t>(index) >= order.size()) index = 0;
  return order.empty() ? nullptr : &order[static_cast<size_t>(index)];
}

void NextTurn(const std::vector<std::string>& order, int32_t& index) {
  ++index;
  if (index < 0 || static_cast<size_t>(index) >= order.size()) index = 0;
}

void OrvAds::Awake() {
  mee.Publish(this);
  if (!networks) networks = AdapterNetworks(engine());
}

// The cooldown: counts down to its first negative value; at or below 0 interstitials may show.
void OrvAds::Update() {
  if (Addtoadddelay >= 0) Addtoadddelay -= static_cast<float>(engine().clock().deltaTime);
  if (Addtoadddelay <= 0) CanShowAd = true;
}

// ---------------------------------------------------------------- interstitials

void OrvAds::Show_Ad(float Ad_delay, const std::string& Ad_page) {
  Ad_Mpage = Ad_page;
  if (Ad_delay >= kMinPageDelay) Invoke("CallMyAds", Ad_delay);  // NaN fails the test too
}

void OrvAds::CallMyAds() {
  ++TempCount;
  Log& log = engine().log();
  log.Info(FloatText(Addtoadddelay, Culture::Of(engine().device())));
  const AdSettings& s = AdSettings::current;
  if (IsSwitchOn(s.NeedRate) && TempCount == s.RateAtNum && engine().prefs().GetString(kRatedKey, "") == "false" &&
      Ad_Mpage == "LC") {
    ShowRatePrompt();  // in place of this opportunity's interstitial; the cooldown stays as it is
    return;
  }
  if (!IsSwitchOn(s.isinSale)) return;
  log.Info(" showads " + s.showads.value_or("") + " , " + (CanShowAd ? "True" : "False"));
  if (!IsSwitchOn(s.showads) || !CanShowAd) return;
  // The cooldown restarts with the attempt, whether or not the network then has an ad.
  Addtoadddelay = s.MAddDelay;
  CanShowAd = false;
  ProrityAds();
}

void OrvAds::ProrityAds() {
  const std::string* entry = TurnOf(AdType, InPrority);
  if (!entry) return;  // no order yet, or an absent one: nothing to rotate over
  Log& log = engine().log();
  log.Info("Proirity Ad :  " + *entry);
  if (*entry == kMobileAds) {
    log.Info("Admob ad");
    AskNetwork([](AdNetworks& n) { n.ShowAdmobInterstitial(); });
  } else if (*entry == kThirdNetwork) {
    log.Info("IronSource ad");
  } else if (*entry == kGameAds) {
    log.Info("Unity ad");
    AskNetwork([](AdNetworks& n) { n.ShowUnityInterstitialAd(); });
  }
  NextTurn(AdType, InPrority);
}

template <class F>
void OrvAds::AskNetwork(F&& ask) {
  if (!networks) {
    engine().log().Error("OrvAds: no ad networks to ask");
    return;
  }
  try {
    ask(*networks);
  } catch (const JavaException& e) {
    engine().log().Info(std::string("error came ") + e.what());
  }
}

// ---------------------------------------------------------------- rate prompt

void OrvAds::ShowRatePrompt() {
  Engine& eng = engine();
  NativeDialog& dialog = PhoneServices::Of(eng).nativeDialog();
  dialog.SetButtonLabels("Yes", "No");
  // The engine outlives the dialog's callbacks, which run on its main thread.
  dialog.Show(
      "Rate US", "Like this game?, Please rate to support future updates!",
      [&eng] {
        eng.log().Info("Yes");
        OpenURL(eng, StorePageAddress(eng.device(), kRateStorePrefix));
      },
      [&eng] { eng.log().Info("No"); });
}

// ---------------------------------------------------------------- deferred start-up

void OrvAds::HideLogo() {
  if (GameObject* shown = logo.get()) shown->SetActive(false);
}

void OrvAds::StartIntilizeAds() { Invoke("CallAfterLoad", kStartUpDelay); }

void OrvAds::CallAfterLoad() {
  Log& log = engine().log();
  PreferenceStore& prefs = engine().prefs();
  const AdSettings& s = AdSettings::current;
  log.Info("Afterload");
  if (!IsSwitchOn(s.isinSale) && !prefs.HasKey(kFirstInstallKey)) prefs.SetString(kFirstInstallKey, "done");
  if (!prefs.HasKey(kRatedKey)) prefs.SetString(kRatedKey, "false");
  log.Info("@ show daily reawrds");
  AdType = SplitNetworkOrder(s.ProirtyOrder);
  Reward_AdType = SplitNetworkOrder(s.Reward_ProirtyOrder);
}

// ---------------------------------------------------------------- rewarded videos

void OrvAds::ShowReward_order(RewardType_enum R_type) {
  CurrentRewardType = R_type;
  const std::string* entry = TurnOf(Reward_AdType, Reward_InPrority);
  if (!entry) return;
  Log& log = engine().log();
  if (*entry == kMobileAds || *entry == kGameAds) {
    // The callback pays through the handler published now; without one a video could pay nothing.
    Resultmanager* handler = Resultmanager::mee.get();
    if (!handler) {
      log.Error("Resultmanager.mee is absent; OrvAds shows no rewarded video");
      return;
    }
    std::function<void()> reward = handler->RewardCallback();
    if (*entry == kMobileAds) {
      log.Info("Reward Admob ad");
      AskNetwork([&](AdNetworks& n) { n.ShowAdmobRewardedVideo(std::move(reward)); });
    } else {
      log.Info("Reward Unity ad");
      AskNetwork([&](AdNetworks& n) { n.ShowUnityRewardedVideo(std::move(reward)); });
    }
  } else if (*entry == kThirdNetwork) {
    log.Info("Reward IronSource ad");
  }
  NextTurn(Reward_AdType, Reward_InPrority);
}

// ---------------------------------------------------------------- banners

void OrvAds::showBannerAd() {
  const AdSettings& s = AdSettings::current;
  if (!IsSwitchOn(s.NeedBannerAd)) return;
  // "yes_" + position code; a "yes" with no code asks for the adapter's default place.
  const auto requested = [](const AdSettings::Text& setting) -> std::optional<std::string> {
    if (!setting) return std::nullopt;
    const std::vector<std::string> parts = SplitOnUnderscore(*setting);
    if (parts[0] != "yes") return std::nullopt;
    return parts.size() > 1 ? parts[1] : std::string();
  };
  if (const auto position = requested(s.admobBanner))
    AskNetwork([&](AdNetworks& n) { n.RequestAdmobBanner(*position); });
  if (const auto position = requested(s.unityBanner))
    AskNetwork([&](AdNetworks& n) { n.ShowUnityBanner(*position); });
}

void OrvAds::Reflect(TypeBuilder<OrvAds>& t) {
  t.Field("logo", &OrvAds::logo);
  t.Method("CallMyAds", &OrvAds::CallMyAds)
      .Method("StartIntilizeAds", &OrvAds::StartIntilizeAds)
      .Method("CallAfterLoad", &OrvAds::CallAfterLoad)
      .Method("showBannerAd", &OrvAds::showBannerAd);
  t.Published(mee);
}

}  // namespace sp
