/*
 * Runs a full-screen ad from its show to its close. The state goes from Loaded to Showing to Done,
 * and Destroy can end it at any point. Show queues the opening, Opened asks for the player's
 * answer, and Answered queues the close with any reward. Because time passes between these steps,
 * each checks the network or the state again before it acts.
 */
#include "platform/ads/SandboxFullScreenAd.h"

#include <cstdio>

#include "platform/ads/MobileAdsSandbox.h"

namespace sp {
namespace {
// What the sandbox says an impression earned.
const AdPayment kSandboxPayment{1500, "USD"};

// Drops trailing zeros: 10.0 becomes "10" and 2.5 stays "2.5", where std::to_string would give
// "10.000000".
std::string Amount(double amount) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", amount);
  return buf;
}
}  // namespace

SandboxAdPlay::SandboxAdPlay(std::weak_ptr<MobileAdsSandbox> network, std::string label, std::string adUnitId,
                             bool rewarded)
    : network_(std::move(network)), label_(std::move(label)), adUnitId_(std::move(adUnitId)), rewarded_(rewarded) {}

// Waiting events are not cancelled; they find the state Destroyed when they fire and raise
// nothing.
void SandboxAdPlay::Destroy() {
  if (state_ == State::Destroyed) return;
  state_ = State::Destroyed;
  if (auto net = network_.lock()) net->network().Trace("destroy " + label_);
}

void SandboxAdPlay::Show(std::shared_ptr<FullScreenAd> ad, std::function<void(const AdReward&)> onReward) {
  auto net = network_.lock();
  if (!net) return;
  SandboxNetwork& n = net->network();
  n.Trace("show " + label_);
  // A second show reports failure but leaves the state alone, so an ad already on screen plays on
  // undisturbed.
  if (state_ != State::Loaded) {
    FailToOpen(std::move(ad), {1, "The ad is not ready: not loaded, already shown or destroyed."});
    return;
  }
  if (!n.behaviour().opens) {
    // Set before the failure is reported, so the ad cannot be retried: another show gets code 1
    // instead of code 2.
    state_ = State::Done;
    FailToOpen(std::move(ad), {2, "The sandbox network did not open the ad."});
    return;
  }
  state_ = State::Showing;
  onReward_ = std::move(onReward);
  // Like a real SDK, the ad opens after the call has returned, never inside it.
  // The events hold the ad, as a real SDK keeps the ad it shows, and with it this play, a member of it.
  n.After(0, [this, held = std::move(ad)]() -> SandboxSchedule::Raise {
    // The ad was destroyed between the show and its opening.
    if (state_ != State::Showing) return {};
    Opened(held);
    const bool clicks = network_.lock() && network_.lock()->network().behaviour().clicks;
    return [held, clicks] {
      held->opened.Raise();
      held->impressionRecorded.Raise();
      held->paid.Raise(kSandboxPayment);
      if (clicks) held->clicked.Raise();
    };
  });
}

void SandboxAdPlay::Opened(const std::shared_ptr<FullScreenAd>& ad) {
  auto net = network_.lock();
  if (!net) return;
  SandboxNetwork& n = net->network();
  openedAt_ = n.Now();
  n.Trace(label_ + " opened");
  // The amount is traced in millionths, so 1500 stands for 0.0015 USD.
  n.Trace(label_ + " impression recorded, paid " + std::to_string(kSandboxPayment.valueMicros) + " " +
          kSandboxPayment.currencyCode);
  if (n.behaviour().clicks) n.Trace(label_ + " clicked");
  n.AwaitAnswer(label_, [this, ad](AdAnswer answer) { Answered(ad, answer); });
}

void SandboxAdPlay::Answered(const std::shared_ptr<FullScreenAd>& ad, AdAnswer answer) {
  auto net = network_.lock();
  if (!net || state_ != State::Showing) return;
  SandboxNetwork& n = net->network();
  const bool watched = answer == AdAnswer::Watch;
  // A watched ad closes at its end of play, counted from its opening; any other answer closes it
  // now.
  const double end = watched ? n.EndOfPlay(openedAt_) : n.Now();
  n.At(end, [this, held = ad, watched]() -> SandboxSchedule::Raise {
    auto net = network_.lock();
    // Checked again because the ad may be destroyed while it plays on to its end.
    if (!net || state_ != State::Showing) return {};
    state_ = State::Done;
    SandboxNetwork& n = net->network();
    std::function<void(const AdReward&)> onReward;
    AdReward reward{n.behaviour().rewardAmount, n.behaviour().rewardType};
    // onReward stays empty otherwise, so a skipped rewarded ad or a watched interstitial closes
    // without a reward.
    if (watched && rewarded_) {
      n.Trace(label_ + " reward " + Amount(reward.amount) + " " + reward.type);
      onReward = onReward_;
    }
    n.Trace(label_ + " closed" + (watched ? "" : " before its end"));
    // The reward comes before the close, so a closed handler can already tell whether it was
    // earned. Both values are copies, so the SDK thread reads nothing from this play.
    return [held, onReward, reward] {
      if (onReward) onReward(reward);
      held->closed.Raise();
    };
  });
}

void SandboxAdPlay::FailToOpen(std::shared_ptr<FullScreenAd> ad, AdFailure failure) {
  auto net = network_.lock();
  if (!net) return;
  net->network().After(0, [this, held = std::move(ad), failure]() -> SandboxSchedule::Raise {
    auto net = network_.lock();
    // A show after Destroy ends here, without a failure event.
    if (!net || state_ == State::Destroyed) return {};
    net->network().Trace(label_ + " failed to open: " + failure.Text());
    return [held, failure] { held->failedToOpen.Raise(failure); };
  });
}

void SandboxRewardedAd::Show(std::function<void(const AdReward&)> onReward) {
  // Passing shared ownership lets the queued events keep the ad alive if the game drops its
  // pointer during the show.
  play_.Show(shared_from_this(), std::move(onReward));
}

}  // namespace sp
