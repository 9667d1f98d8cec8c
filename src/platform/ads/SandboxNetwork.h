#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"
#include "platform/ads/SandboxSchedule.h"
#include "platform/device/PromptAnswers.h"
#include "platform/device/SandboxSettings.h"

namespace sp {

class Engine;

// What both sandbox ad networks share: the behaviour set for the run, the schedule of events in
// game time, the trace ("ad" lines named after the network), the player's answers and the banners.
// Main thread only.
class SandboxNetwork {
 public:
  SandboxNetwork(Engine& engine, std::string name, AdNetworkBehaviour behaviour,
                 std::shared_ptr<PromptAnswers<AdAnswer>> answers);

  const std::string& name() const { return name_; }
  AdNetworkBehaviour& behaviour() { return behaviour_; }
  const AdNetworkBehaviour& behaviour() const { return behaviour_; }
  // "ad <network> <details>"
  void Trace(const std::string& details) const;
  double Now() const;
  // `fire` runs at the first frame whose time reaches now + `seconds`.
  void After(double seconds, SandboxSchedule::Fire fire) { schedule_.At(Now() + seconds, std::move(fire)); }
  void At(double due, SandboxSchedule::Fire fire) { schedule_.At(due, std::move(fire)); }
  // Fires what is due and returns what it raises, in order.
  std::vector<SandboxSchedule::Raise> FireDue();
  bool idle() const { return schedule_.empty(); }

  // An opened ad asks the player; `answered` is called (main thread) when the answer comes, now or
  // later. It must check that its ad is still there.
  void AwaitAnswer(const std::string& what, std::function<void(AdAnswer)> answered);
  // When an ad that opened at `openedAt` and is watched to its end, answered at `now`, ends.
  double EndOfPlay(double openedAt) const;
  // A number for the next ad, so the trace tells one ad from the next.
  int NextNumber() { return ++numbered_; }

  std::vector<BannerRecord>& banners() { return banners_; }
  const std::vector<BannerRecord>& banners() const { return banners_; }
  // The record of `placement`, made at `position` when it has none.
  BannerRecord& Banner(const std::string& placement, BannerPosition position);

 private:
  Engine& engine_;
  std::string name_;
  AdNetworkBehaviour behaviour_;
  std::shared_ptr<PromptAnswers<AdAnswer>> answers_;
  SandboxSchedule schedule_;
  std::vector<BannerRecord> banners_;
  int numbered_ = 0;
  // Answers may outlive the network (the queue is shared): a late answer finds this expired.
  std::shared_ptr<const SandboxNetwork*> self_ = std::make_shared<const SandboxNetwork*>(this);
};

}  // namespace sp
