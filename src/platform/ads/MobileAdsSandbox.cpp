/*
 * Acts as an ad SDK whose answers arrive later and on another thread. Each request queues an event
 * in the network's schedule; Pump fires the due ones on the calling thread, where state and trace
 * are settled, and passes the returned closures to thread_ to be raised. Loaded ads and banners
 * are separate objects that reach back here through weak pointers.
 */
#include "platform/ads/MobileAdsSandbox.h"

#include "platform/ads/SandboxBannerView.h"
#include "platform/ads/SandboxFullScreenAd.h"
#include "platform/engine/Engine.h"

namespace sp {

std::shared_ptr<MobileAdsSandbox> MobileAdsSandbox::Create(Engine& engine, AdNetworkBehaviour behaviour,
                                                           std::shared_ptr<PromptAnswers<AdAnswer>> answers) {
  return std::make_shared<MobileAdsSandbox>(engine, std::move(behaviour), std::move(answers));
}

MobileAdsSandbox::MobileAdsSandbox(Engine& engine, AdNetworkBehaviour behaviour,
                                   std::shared_ptr<PromptAnswers<AdAnswer>> answers)
    : engine_(engine), network_(engine, "mobile-ads", std::move(behaviour), std::move(answers)) {}

void MobileAdsSandbox::Initialise(std::function<void(std::optional<MobileAdsStatus>)> done) {
  network_.Trace("initialise");
  network_.After(network_.behaviour().initSeconds, [this, done = std::move(done)]() -> SandboxSchedule::Raise {
    if (!network_.behaviour().initSucceeds) {
      network_.Trace("initialisation failed");
      return [done] {
        // An empty optional is how the caller learns that the start failed.
        if (done) done(std::nullopt);
      };
    }
    network_.Trace("initialised");
    return [done] {
      if (done) done(MobileAdsStatus{"sandbox: ready"});
    };
  });
}

// Shared by both ad kinds, which differ in the class made and the fill setting. That setting is
// read at the request, so changing the behaviour during the wait does not alter a load under way,
// unlike initialisation, which reads it on landing.
template <class Ad, class Done>
void MobileAdsSandbox::Load(const char* kind, bool fills, const std::string& adUnitId, Done done) {
  // Numbered before the outcome is known, so a failed load uses up a number too; banners draw from
  // the same counter.
  const std::string label = std::string(kind) + " #" + std::to_string(network_.NextNumber());
  network_.Trace("load " + label + " for " + adUnitId);
  std::weak_ptr<MobileAdsSandbox> self = weak_from_this();
  network_.After(network_.behaviour().loadSeconds, [this, self, label, fills, adUnitId,
                                                    done = std::move(done)]() -> SandboxSchedule::Raise {
    if (!fills) {
      const AdFailure failure{3, "No fill."};
      network_.Trace(label + " failed to load: " + failure.Text());
      return [done, failure] {
        if (done) done(nullptr, failure);
      };
    }
    network_.Trace(label + " loaded");
    // The ad gets only a weak pointer, so an ad the game keeps does not keep the sandbox alive.
    // The closure below owns the ad until it has run; after that, it lives only if the receiver
    // kept it.
    auto ad = std::make_shared<Ad>(self, label, adUnitId);
    return [done, ad] {
      if (done) done(ad, std::nullopt);
    };
  });
}

void MobileAdsSandbox::LoadInterstitial(const std::string& adUnitId, const AdLoadRequest&, InterstitialLoaded done) {
  Load<SandboxInterstitialAd>("interstitial", network_.behaviour().interstitialFills, adUnitId, std::move(done));
}

void MobileAdsSandbox::LoadRewarded(const std::string& adUnitId, const AdLoadRequest&, RewardedLoaded done) {
  Load<SandboxRewardedAd>("rewarded", network_.behaviour().rewardedFills, adUnitId, std::move(done));
}

std::shared_ptr<BannerView> MobileAdsSandbox::CreateBanner(const std::string& adUnitId, AdSize size,
                                                           BannerPosition position) {
  const std::string label = "banner #" + std::to_string(network_.NextNumber());
  // The record starts neither loaded nor visible.
  network_.banners().push_back({network_.name(), adUnitId, position});
  network_.Trace("create " + label + " for " + adUnitId + " " + std::to_string(size.width) + "x" +
                 std::to_string(size.height) + " at " + PositionName(position));
  // The view finds its record by index: the first banner in an empty list gets 0. Records must
  // therefore not be removed or reordered while a view exists.
  return std::make_shared<SandboxBannerView>(weak_from_this(), label, adUnitId, network_.banners().size() - 1);
}

void MobileAdsSandbox::Pump() {
  auto raises = network_.FireDue();
  // Errors from handlers come back as text and are logged here, on the thread that called Pump.
  for (const auto& error : thread_.RaiseAll(std::move(raises)))
    engine_.log().Error("mobile ads SDK event handler: " + error);
}

}  // namespace sp
