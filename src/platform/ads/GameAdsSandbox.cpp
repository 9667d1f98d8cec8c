/*
 * Plays the part of an ad network whose results are scheduled in game time. A request traces
 * itself and queues an event; when Pump fires that event, it settles the state, writes the trace
 * and returns a closure that calls the listener. A full-screen show goes from Show through Play to
 * the player's answer and then Complete, or through FailToShow. Banners take a separate path, with
 * their records kept in the network's list and the one on screen remembered here.
 */
#include "platform/ads/GameAdsSandbox.h"

#include "platform/engine/Engine.h"

namespace sp {

std::shared_ptr<GameAdsSandbox> GameAdsSandbox::Create(Engine& engine, AdNetworkBehaviour behaviour,
                                                       std::shared_ptr<PromptAnswers<AdAnswer>> answers) {
  return std::make_shared<GameAdsSandbox>(engine, std::move(behaviour), std::move(answers));
}

GameAdsSandbox::GameAdsSandbox(Engine& engine, AdNetworkBehaviour behaviour,
                               std::shared_ptr<PromptAnswers<AdAnswer>> answers)
    : engine_(engine), network_(engine, "game-ads", std::move(behaviour), std::move(answers)) {}

void GameAdsSandbox::Initialise(const std::string& gameId, bool testMode, GameAdsInitListener listener) {
  network_.Trace("initialise " + gameId + (testMode ? " in test mode" : ""));
  // The outcome is read from the behaviour when the event fires, so a change made during the wait
  // still counts.
  network_.After(network_.behaviour().initSeconds, [this, listener = std::move(listener)]() -> SandboxSchedule::Raise {
    if (!network_.behaviour().initSucceeds) {
      network_.Trace("initialisation failed");
      return [listener] {
        if (listener.failed) listener.failed("sandbox: initialisation failed");
      };
    }
    network_.Trace("initialised");
    return listener.completed;
  });
}

// A placement never asked for counts the same as one that is absent or still loading.
bool GameAdsSandbox::loaded(const std::string& placement) const {
  const auto it = placements_.find(placement);
  return it != placements_.end() && it->second == Placement::Loaded;
}

// The name test below is case-sensitive: "Rewarded_1" follows rewardedFills, while "rewarded_1"
// follows interstitialFills. The result reaches the game through no callback; it shows only in the
// placement's state and the trace.
void GameAdsSandbox::Load(const std::string& placement) {
  network_.Trace("load " + placement);
  // A placement that is already loaded keeps that state, so asking again does not make it
  // unshowable during the wait.
  if (!loaded(placement)) placements_[placement] = Placement::Loading;
  // Interstitial and rewarded placements fill by their kind's setting, by name as the game names them.
  const bool rewarded = placement.find("Rewarded") != std::string::npos;
  network_.After(network_.behaviour().loadSeconds, [this, placement, rewarded]() -> SandboxSchedule::Raise {
    const bool fills = rewarded ? network_.behaviour().rewardedFills : network_.behaviour().interstitialFills;
    // With two requests under way, the first to land fills the placement and the second ends here
    // without a trace. If the ad was shown in between, the placement is absent again and the
    // second request fills it anew.
    if (loaded(placement)) return {};  // loaded meanwhile by an earlier request
    placements_[placement] = fills ? Placement::Loaded : Placement::Absent;
    network_.Trace(placement + (fills ? " loaded" : " failed to load: NO_FILL"));
    return {};
  });
}

void GameAdsSandbox::Show(const std::string& placement, std::optional<GameAdsShowListener> listener) {
  network_.Trace("show " + placement);
  // Both failures go through FailToShow, which queues the report, so the listener is not called
  // inside Show.
  if (!loaded(placement)) {
    FailToShow(placement, std::move(listener), "NOT_READY: the placement has not loaded");
    return;
  }
  // The load is used up at once, before the opening is tried. A second Show straight after this
  // one gets NOT_READY, and an ad that fails to open has to be loaded again too.
  placements_[placement] = Placement::Absent;
  if (!network_.behaviour().opens) {
    FailToShow(placement, std::move(listener), "VIDEO_PLAYER_ERROR: the sandbox network did not open the ad");
    return;
  }
  // The number tells two shows of one placement apart in the trace and when waiting for the
  // answer.
  Play(placement + " #" + std::to_string(network_.NextNumber()), placement, std::move(listener));
}

void GameAdsSandbox::Play(const std::string& label, const std::string& placement,
                          std::optional<GameAdsShowListener> listener) {
  // The answer may come long after this call, so its callback holds the sandbox weakly; if the
  // sandbox has gone by then, the answer is dropped.
  std::weak_ptr<GameAdsSandbox> self = weak_from_this();
  network_.After(0, [this, self, label, placement, listener]() -> SandboxSchedule::Raise {
    // Taken when the ad opens, since a watched ad's end is reckoned from here and not from the
    // moment of the answer.
    const double openedAt = network_.Now();
    network_.Trace(label + " started");
    const bool clicks = network_.behaviour().clicks;
    if (clicks) network_.Trace(label + " clicked");
    network_.AwaitAnswer(label, [self, label, placement, listener, openedAt](AdAnswer answer) {
      if (auto held = self.lock()) held->Complete(label, placement, listener, openedAt, answer);
    });
    return [listener, placement, clicks] {
      if (!listener) return;
      if (listener->started) listener->started(placement);
      if (clicks && listener->clicked) listener->clicked(placement);
    };
  });
}

void GameAdsSandbox::Complete(const std::string& label, const std::string& placement,
                              std::optional<GameAdsShowListener> listener, double openedAt, AdAnswer answer) {
  // Watched to its end: completed; skipped: skipped; closed: neither.
  const GameAdsCompletion state = answer == AdAnswer::Watch  ? GameAdsCompletion::Completed
                                  : answer == AdAnswer::Skip ? GameAdsCompletion::Skipped
                                                             : GameAdsCompletion::Unknown;
  // Only a watched ad plays on. For an ad opened at 10 and answered at 12, a skip or close is
  // scheduled for 12, while a watch is scheduled for the end of play reckoned from 10.
  const double end = answer == AdAnswer::Watch ? network_.EndOfPlay(openedAt) : network_.Now();
  network_.At(end, [this, label, placement, listener, state]() -> SandboxSchedule::Raise {
    network_.Trace(label + " completed " + CompletionName(state));
    return [listener, placement, state] {
      if (listener && listener->completed) listener->completed(placement, state);
    };
  });
}

// Leaves the placement's state alone; Show has settled it before calling.
void GameAdsSandbox::FailToShow(const std::string& placement, std::optional<GameAdsShowListener> listener,
                                std::string message) {
  network_.After(0, [this, placement, listener, message]() -> SandboxSchedule::Raise {
    network_.Trace(placement + " failed to show: " + message);
    return [listener, placement, message] {
      if (listener && listener->failed) listener->failed(placement, message);
    };
  });
}

// Only stores the position. ShowBanner copies it into the record, so this call does not move a
// banner already on screen.
void GameAdsSandbox::SetBannerPosition(BannerPosition position) {
  bannerPosition_ = position;
  network_.Trace(std::string("banner position ") + PositionName(position));
}

void GameAdsSandbox::LoadBanner(const std::string& placement, GameBannerLoadOptions options) {
  network_.Trace("load banner " + placement);
  network_.Banner(placement, bannerPosition_);
  network_.After(network_.behaviour().loadSeconds, [this, placement, options]() -> SandboxSchedule::Raise {
    // Looked up again instead of keeping a reference from the call: the banner list is a vector,
    // and its records may move when it grows during the wait.
    BannerRecord& record = network_.Banner(placement, bannerPosition_);
    if (!network_.behaviour().bannerFills) {
      network_.Trace("banner " + placement + " failed to load: NO_FILL");
      return [options] {
        if (options.error) options.error("NO_FILL: the sandbox network has no banner");
      };
    }
    record.loaded = true;
    network_.Trace("banner " + placement + " loaded");
    return options.loaded;
  });
}

void GameAdsSandbox::ShowBanner(const std::string& placement, GameBannerShowOptions options) {
  BannerRecord& record = network_.Banner(placement, bannerPosition_);
  record.position = bannerPosition_;
  // A banner that has not loaded is not remembered for later: nothing is called back, the banner
  // on screen stays, and the game has to show again after the load.
  if (!record.loaded) {
    network_.Trace("show banner " + placement + " at " + PositionName(bannerPosition_) + ": not loaded, nothing shown");
    return;
  }
  // One banner on screen: showing another placement takes the last one off.
  for (auto& other : network_.banners()) other.visible = false;
  // Must follow the loop, which clears this record's flag as well when the same banner is shown
  // twice.
  record.visible = true;
  shownBanner_ = placement;
  // Kept until HideBanner, which schedules it.
  onBannerHidden_ = options.hidden;
  network_.Trace("show banner " + placement + " at " + PositionName(bannerPosition_));
  network_.After(0, [shown = options.shown]() -> SandboxSchedule::Raise { return shown; });
}

void GameAdsSandbox::HideBanner() {
  network_.Trace("hide banner");
  // With no banner on screen, a hide leaves only its trace line, so a repeated hide calls nothing
  // back.
  if (!shownBanner_) return;
  // Only visibility changes; the record stays loaded and can be shown again without another load.
  network_.Banner(*shownBanner_, bannerPosition_).visible = false;
  shownBanner_.reset();
  network_.After(0, [hidden = std::move(onBannerHidden_)]() -> SandboxSchedule::Raise { return hidden; });
  // A moved-from std::function has an unspecified value, so it is cleared explicitly.
  onBannerHidden_ = nullptr;
}

// FireDue settles all due events before the first callback runs, so a callback already sees the
// state left by events later in the same batch. Each callback gets a Guard call of its own.
void GameAdsSandbox::Pump() {
  for (auto& raise : network_.FireDue()) engine_.Guard(nullptr, "game ads SDK callback", raise);
}

}  // namespace sp
