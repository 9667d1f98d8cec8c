#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "app/CommandLine.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/prefs/PreferenceStore.h"

namespace sp {

// The game could not start: bad data, preferences or device profile (exit 2).
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One run of the game: its types, its preferences and its engine, with every scene and template
// checked before the first frame, and the first scene requested.
class Session {
 public:
  // Headless runs without --prefs start from a fresh in-memory store, so they repeat exactly.
  static std::unique_ptr<Session> Open(const CommandLine& cl);
  Engine& engine() { return *engine_; }

 private:
  TypeRegistry registry_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<Engine> engine_;
};

// The player's preferences file: $XDG_DATA_HOME/storypick/prefs.db (or ~/.local/share/...).
std::string DefaultPrefsPath();
int RunHeadless(const CommandLine& cl);

}  // namespace sp
