#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/MobileAds.h"
#include "platform/device/SandboxSettings.h"

namespace sp {

class MobileAdsSandbox;

// The play of one loaded full-screen ad of the mobile ads sandbox: loaded, shown once, then done.
// The interstitial and the rewarded ad below differ only in the reward.
class SandboxAdPlay {
 public:
  // `rewarded`: a watched ad earns the network's reward.
  SandboxAdPlay(std::weak_ptr<MobileAdsSandbox> network, std::string label, std::string adUnitId, bool rewarded);

  bool CanShow() const { return state_ == State::Loaded; }
  void Destroy();
  std::optional<std::string> ResponseInfo() const { return "sandbox " + adUnitId_ + " " + label_; }
  // `ad` (the owner of this play) raises the events and is held until they are over; `onReward`,
  // when given, is called before the close of a watched ad.
  void Show(std::shared_ptr<FullScreenAd> ad, std::function<void(const AdReward&)> onReward);

 private:
  enum class State { Loaded, Showing, Done, Destroyed };
  void Opened(const std::shared_ptr<FullScreenAd>& ad);
  void Answered(const std::shared_ptr<FullScreenAd>& ad, AdAnswer answer);
  void FailToOpen(std::shared_ptr<FullScreenAd> ad, AdFailure failure);

  std::weak_ptr<MobileAdsSandbox> network_;
  std::string label_;  // "interstitial #3"
  std::string adUnitId_;
  bool rewarded_;
  State state_ = State::Loaded;
  double openedAt_ = 0;
  std::function<void(const AdReward&)> onReward_;
};

class SandboxInterstitialAd : public InterstitialAd, public std::enable_shared_from_this<SandboxInterstitialAd> {
 public:
  SandboxInterstitialAd(std::weak_ptr<MobileAdsSandbox> network, std::string label, std::string adUnitId)
      : play_(std::move(network), std::move(label), std::move(adUnitId), false) {}
  bool CanShow() const override { return play_.CanShow(); }
  void Destroy() override { play_.Destroy(); }
  std::optional<std::string> ResponseInfo() const override { return play_.ResponseInfo(); }
  void Show() override { play_.Show(shared_from_this(), {}); }

 private:
  SandboxAdPlay play_;
};

class SandboxRewardedAd : public RewardedAd, public std::enable_shared_from_this<SandboxRewardedAd> {
 public:
  SandboxRewardedAd(std::weak_ptr<MobileAdsSandbox> network, std::string label, std::string adUnitId)
      : play_(std::move(network), std::move(label), std::move(adUnitId), true) {}
  bool CanShow() const override { return play_.CanShow(); }
  void Destroy() override { play_.Destroy(); }
  std::optional<std::string> ResponseInfo() const override { return play_.ResponseInfo(); }
  void Show(std::function<void(const AdReward&)> onReward) override;

 private:
  SandboxAdPlay play_;
};

}  // namespace sp
