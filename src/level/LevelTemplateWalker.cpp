/*
 * Checks a level template without playing it: LayoutOf copies the markers and per-question arrays
 * out of the object tree, then Walker simulates linear play over the markers alone. The walk
 * follows right answers from frame 0 and tries the continue and failure branches of the questions
 * it passes. Findings are collected as text, the tree's before the walk's, and CheckLevelTemplate
 * turns a non-empty list into one DataError.
 */
#include "level/LevelTemplateWalker.h"

#include <algorithm>
#include <optional>

#include "level/LevelData.h"
#include "level/LevelSignalReceiver.h"
#include "platform/engine/DataError.h"
#include "platform/engine/GameObject.h"
#include "platform/timeline/TimelinePlayer.h"

namespace sp {
namespace {

// Where linear play from a frame stops: at the first open, victory or failure marker.
struct Stop {
  std::optional<size_t> marker;  // index into the frame-ordered list; none: the end of the timeline
  int frame = 0;
  // Empty when no decisive marker was reached, so comparing it with a method name also rules out
  // the end of the timeline.
  std::string method;
  bool closed = false;  // passed a CloseOptions on the way
};

// CloseOptions and the camera markers are left out because play runs on through them.
bool Decisive(const std::string& m) { return m == "OpenOption" || m == "SignalVictory" || m == "SignalGameover"; }

// Trims the six decimals of to_string: 90.5 goes from "90.500000" to "90.5", and 120 from
// "120.000000" through "120." to "120". The decimal point keeps the trimming from eating zeros of
// the whole part.
std::string Frame(double f) {
  std::string s = std::to_string(f);
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string Describe(const Stop& s) {
  return s.marker ? s.method + " at frame " + std::to_string(s.frame) : "the end of the timeline";
}

// Keeps a reference to the layout, which must outlive the walker. Run appends to result_, so a
// walker is good for one run.
class Walker {
 public:
  explicit Walker(const LevelLayout& level) : level_(level) {
    for (size_t i = 0; i < level.markers.size(); ++i) order_.push_back(i);
    // Sorts indices, leaving the layout untouched; stable, so frames 120, 30, 30 give the order 1,
    // 2, 0.
    std::stable_sort(order_.begin(), order_.end(),
                     [&](size_t a, size_t b) { return level.markers[a].frame < level.markers[b].frame; });
  }

  // Markers at the frame itself fire too: a jump evaluates its new time as it is.
  Stop PlayFrom(double frame) const {
    Stop stop;
    for (size_t i = 0; i < order_.size(); ++i) {
      const auto& m = level_.markers[order_[i]];
      // The tolerance lets a start frame a rounding error too high still hit its marker: from
      // 120.0000005, the marker at 120 fires.
      if (m.frame < frame - 1e-6) continue;
      if (m.method == "CloseOptions") stop.closed = true;
      if (Decisive(m.method)) {
        // The position in order_, not in markers. It identifies one marker, so two OpenOptions on
        // the same frame are still told apart.
        stop.marker = i;
        stop.frame = m.frame;
        stop.method = m.method;
        return stop;
      }
    }
    return stop;
  }

  WalkResult Run() {
    Stop asked = PlayFrom(0);
    if (asked.method != "OpenOption") {
      Problem("playing from frame 0 reaches " + Describe(asked) + " before the first question's OpenOption");
      return result_;
    }
    // Positions of the OpenOptions asked so far. Without them a success branch that jumps
    // backwards would go round until the question limit and could be reported as too many
    // questions.
    std::vector<size_t> opens;
    for (int q = 0;; ++q) {
      opens.push_back(*asked.marker);
      result_.questions = q + 1;
      // q counts from 0, so this is the fourth question. It is already counted, so CheckSizes
      // compares the arrays with 4.
      if (q >= 3) {
        Problem("asks more than 3 questions; the stage bar has 3 segments");
        break;
      }
      CheckEntries(q);
      // CheckEntries has just reported the missing range. CheckSizes still runs after the break
      // and reports the short array too: with one range and two questions, both findings appear.
      if (static_cast<size_t>(q) >= level_.ranges.size()) break;  // no branch frames to follow
      const TimeRange& r = level_.ranges[static_cast<size_t>(q)];
      CheckContinue(q, r, asked);
      CheckFailure(q, r);
      const Stop next = PlayFrom(r.successScene);
      const std::string from = "the success branch from frame " + Frame(r.successScene);
      if (next.method == "OpenOption" && std::find(opens.begin(), opens.end(), *next.marker) != opens.end()) {
        Problem(q, from + " comes back to an earlier question's OpenOption at frame " + std::to_string(next.frame));
        break;
      }
      if (next.method == "SignalVictory" || next.method == "OpenOption") {
        // A missing CloseOptions does not end the walk, so later questions are still checked.
        if (!next.closed) Problem(q, from + " reaches " + Describe(next) + " without a CloseOptions");
        if (next.method == "SignalVictory") break;
        asked = next;
        continue;
      }
      Problem(q, from + " reaches " + Describe(next) + " before the next OpenOption or SignalVictory");
      break;
    }
    // Each break in the loop leads here. The early return above skips it, as with no question
    // counted every non-empty array would be reported.
    CheckSizes();
    return result_;
  }

 private:
  void Problem(const std::string& text) { result_.problems.push_back(level_.name + ": " + text); }
  void Problem(int q, const std::string& text) {
    result_.problems.push_back(level_.name + ", question " + std::to_string(q) + ": " + text);
  }

  void CheckEntries(int q) {
    const auto i = static_cast<size_t>(q);
    if (i >= level_.answers.size())
      Problem(q, "LevelData.answer has no entry");
    else if (level_.answers[i] != 1 && level_.answers[i] != 2)
      Problem(q, "the answer is " + std::to_string(level_.answers[i]) + "; it must be 1 or 2");
    if (i >= level_.picturePairs.size())
      Problem(q, "LevelData.optionSprite has no entry");
    else if (!level_.picturePairs[i])
      Problem(q, "LevelData.optionSprite lacks a picture (Option1 and Option2 are both needed)");
    if (i >= level_.ranges.size()) Problem(q, "SingleLevel.sceneTimeRange has no entry");
  }

  void CheckContinue(int q, const TimeRange& r, const Stop& asked) {
    // Negated so that a NaN frame is reported as well; a continue frame equal to the OpenOption's
    // is also refused.
    if (!(r.retrieve < asked.frame)) {
      Problem(q, "the continue frame " + Frame(r.retrieve) + " is not before its OpenOption at frame " +
                     std::to_string(asked.frame));
      return;
    }
    const Stop again = PlayFrom(r.retrieve);
    // Compares markers, not just methods. With OpenOptions at 100 and 300, a continue frame of 80
    // for the second question reaches the one at 100 and is reported.
    if (again.marker != asked.marker)
      Problem(q, "playing from the continue frame " + Frame(r.retrieve) + " reaches " + Describe(again) +
                     " instead of its own OpenOption at frame " + std::to_string(asked.frame));
  }

  void CheckFailure(int q, const TimeRange& r) {
    const Stop end = PlayFrom(r.failScene);
    const std::string from = "the failure branch from frame " + Frame(r.failScene);
    if (end.method != "SignalGameover")
      Problem(q, from + " reaches " + Describe(end) + " instead of SignalGameover");
    else if (!end.closed)
      Problem(q, from + " reaches " + Describe(end) + " without a CloseOptions");
  }

  void CheckSizes() {
    const size_t n = static_cast<size_t>(result_.questions);
    auto check = [&](const char* array, size_t size) {
      if (size != n)
        Problem(std::string(array) + " holds " + std::to_string(size) + " entries for " + std::to_string(n) + " questions");
    };
    check("LevelData.answer", level_.answers.size());
    check("LevelData.optionSprite", level_.picturePairs.size());
    check("SingleLevel.sceneTimeRange", level_.ranges.size());
  }

  const LevelLayout& level_;
  std::vector<size_t> order_;
  WalkResult result_;
};

}  // namespace

WalkResult WalkLevel(const LevelLayout& level) { return Walker(level).Run(); }

// Returns a usable layout even when components are missing, so the walk still runs. Without a
// TimelinePlayer the marker list is empty, and the walk adds that frame 0 reaches the end of the
// timeline.
LevelLayout LayoutOf(const std::string& name, GameObject& root, std::vector<std::string>& problems) {
  LevelLayout layout;
  layout.name = name;
  auto problem = [&](const std::string& text) { problems.push_back(name + ": " + text); };

  const auto* data = root.GetComponent<LevelData>();
  const auto* single = root.GetComponent<SingleLevel>();
  const auto* player = root.GetComponent<TimelinePlayer>();
  const auto* receiver = root.GetComponent<LevelSignalReceiver>();
  if (!data) problem("the root has no LevelData");
  if (!single) problem("the root has no SingleLevel");
  if (!player) problem("the root has no TimelinePlayer");
  if (!receiver) problem("the root has no LevelSignalReceiver");
  GameObject* girl = root.FindChild("Girl");
  if (!girl) problem("the root has no direct child \"Girl\"");

  if (data) {
    layout.answers = data->answer;
    for (const auto& pair : data->optionSprite) layout.picturePairs.push_back(pair.Option1 && pair.Option2);
  }
  if (single) layout.ranges = single->sceneTimeRange;
  if (player) {
    bool follows = false, stops = false, movesGirl = false;
    for (const auto& m : player->markers) {
      // The "?" stands in for an unset method; it is not decisive, so the walk passes over it.
      const std::string method = m.call.method ? m.call.method->name : "?";
      if (m.call.target.get() != receiver)
        problem("the " + method + " marker at frame " + std::to_string(m.frame) + " is not bound to the root's LevelSignalReceiver");
      follows |= method == "StartCameraFollow";
      stops |= method == "StopCameraFollow";
      // Added even when bound to another target, so the walk judges markers by method name alone.
      layout.markers.push_back({m.frame, method});
    }
    if (!follows) problem("no StartCameraFollow marker");
    if (!stops) problem("no StopCameraFollow marker");
    // A track without keys does not count. Without "Girl" no track can match, so that template
    // gets both findings.
    for (const auto& t : player->positionTracks) movesGirl |= girl && t.target.get() == &girl->transform() && !t.keys.empty();
    if (!movesGirl) problem("no position track moves \"Girl\"");
  }
  return layout;
}

WalkResult WalkLevelTemplate(const std::string& name, GameObject& root) {
  std::vector<std::string> problems;
  WalkResult walk = WalkLevel(LayoutOf(name, root, problems));
  walk.problems.insert(walk.problems.begin(), problems.begin(), problems.end());
  return walk;
}

// Returns normally when nothing was found. Three problems give the first one's text followed by "
// (and 2 more)".
void CheckLevelTemplate(const Template& tpl, GameObject& root) {
  const auto problems = WalkLevelTemplate(tpl.path, root).problems;
  if (problems.empty()) return;
  std::string message = problems.front();
  if (problems.size() > 1) message += " (and " + std::to_string(problems.size() - 1) + " more)";
  throw DataError(tpl.file, "$", message);
}

}  // namespace sp
