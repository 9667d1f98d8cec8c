/*
 * Runs the timed events of a sandbox ad network and puts its opened ads to the player. FireDue
 * works in two steps: each due event first runs here, then the raises it returns go back to the
 * caller to be made. An answer asked for by AwaitAnswer may come at once, frames later or after
 * the network has gone.
 */
#include "platform/ads/SandboxNetwork.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace sp {

SandboxNetwork::SandboxNetwork(Engine& engine, std::string name, AdNetworkBehaviour behaviour,
                               std::shared_ptr<PromptAnswers<AdAnswer>> answers)
    : engine_(engine), name_(std::move(name)), behaviour_(std::move(behaviour)), answers_(std::move(answers)) {
  if (!answers_) answers_ = std::make_shared<PromptAnswers<AdAnswer>>(AdAnswer::Watch);
}

void SandboxNetwork::Trace(const std::string& details) const { engine_.trace().Emit("ad", name_ + " " + details); }

double SandboxNetwork::Now() const { return engine_.clock().time; }

std::vector<SandboxSchedule::Raise> SandboxNetwork::FireDue() {
  std::vector<SandboxSchedule::Raise> raises;
  // TakeDue has already removed these events, so an event may schedule another while it fires; the
  // new one waits for the next call even if it is due.
  for (auto& event : schedule_.TakeDue(engine_.clock()))
    if (auto raise = event.fire()) raises.push_back(std::move(raise));
  return raises;
}

void SandboxNetwork::AwaitAnswer(const std::string& what, std::function<void(AdAnswer)> answered) {
  // Ask may answer before it returns, so only a longer queue means that the player still has to
  // reply.
  const size_t waitingBefore = answers_->waiting();
  std::weak_ptr<const SandboxNetwork*> alive = self_;
  answers_->Ask([this, alive, what, answered = std::move(answered)](AdAnswer a, bool byDefault) {
    if (alive.expired()) return;  // the network went; the answer goes to no ad
    Trace(what + " answer " + AnswerName(a) + (byDefault ? " (default)" : ""));
    answered(a);
  });
  if (answers_->waiting() > waitingBefore) Trace(what + " waits for the player (ad watch|skip|close)");
}

double SandboxNetwork::EndOfPlay(double openedAt) const {
  // Opened at 10 with 5 seconds to show, an ad answered at 12 ends at 15 and one answered at 20
  // ends at 20.
  return std::max(Now(), openedAt + behaviour_.showSeconds);
}

BannerRecord& SandboxNetwork::Banner(const std::string& placement, BannerPosition position) {
  for (auto& b : banners_)
    if (b.placement == placement) return b;
  // Adding a record may move the others, so a reference returned earlier must not be kept across a
  // call with a new placement.
  banners_.push_back({name_, placement, position});
  return banners_.back();
}

}  // namespace sp
