#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Script.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

namespace sp {

// A script command that could not do its work (no such button, a wait that ran out): exit 1.
class CommandFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Plays a game session by commands: time, taps, waits, inspection. Shared by the headless script
// runner and the console.
class ScriptRunner {
 public:
  explicit ScriptRunner(Engine& engine);

  void Execute(const ScriptCommand& command);
  void RunFrames(long long frames);
  void RunSeconds(double seconds);
  // Steps until `done` answers true, at most `maxSeconds` of game time; false when it ran out.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds);

  // Taps the one tappable button bound to `method` (and `arg`, when given) at the next frame's
  // input stage and runs that frame. A press that finds only refusing buttons says why in the trace.
  void Press(const std::string& method, const std::string* arg = nullptr);
  void Tap(const std::string& path);
  void Show(const std::string& path);
  void Call(const std::string& typeDotMethod, const std::string* arg);
  // The player's answer to a shown ad ("watch", "skip", "close") or native dialog ("yes", "no"):
  // to the oldest one waiting, else to the next one shown.
  void AnswerAd(const std::string& word);
  void AnswerDialog(const std::string& word);
  // Buttons of the loaded scenes bound to `method`, tappable or not.
  std::vector<Button*> ButtonsBoundTo(const std::string& method, const std::string* arg = nullptr) const;

  // Commands that belong to the game rather than the engine ("answer"), added by the app.
  using Extension = std::function<bool(ScriptRunner&, const ScriptCommand&)>;
  void AddExtension(Extension e) { extensions_.push_back(std::move(e)); }
  Engine& engine() { return engine_; }

 private:
  void Until(const ScriptCommand& c);
  void Prefs(const std::vector<std::string>& keys);

  Engine& engine_;
  std::shared_ptr<std::vector<std::string>> logLines_;  // everything logged, for "until log"
  std::vector<Extension> extensions_;
};

}  // namespace sp
