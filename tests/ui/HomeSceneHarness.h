#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/localisation/Localisation.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "ui/AudioManager.h"

namespace sp::uitest {

// The game's own data headless, with the localisation installed as at start-up, opened in "Home"
// (or another scene). Preferences and the device set before Open() are what the run finds at launch;
// Open() again is the next launch over the same preferences.
class HomeScene {
 public:
  explicit HomeScene(std::string dataDir = STORYPICK_DATA_DIR);
  ~HomeScene();

  MemoryPreferenceStore prefs;
  DeviceProfile device;
  std::shared_ptr<CaptureLogSink> log;
  std::vector<std::string> trace;

  // Builds the engine, installs the localisation, loads `scene` and runs its first frame.
  Engine& Open(const std::string& scene = "Home");
  Engine& engine() { return *engine_; }
  Localisation& localisation() { return *engine_->localisation(); }
  void Frames(int n);

  // Taps the button at `path` inside the current frame; false when the tap was refused.
  bool Tap(const std::string& path);
  // Taps and runs one frame, so that a scene load it asks for takes place.
  bool TapAndStep(const std::string& path);
  GameObject& Object(const std::string& path) const;
  const std::string& TextAt(const std::string& path) const;
  // The name of the sprite the Image at `path` shows ("" for none).
  std::string SpriteAt(const std::string& path) const;
  // The table's text for `key` in `language`.
  std::string TableText(const std::string& key, Language language) const;
  AudioManager& audio() const;

  // Trace lines (without their time prefix) containing `fragment`.
  int TraceCount(const std::string& fragment) const;
  bool LoggedError() const { return log->Contains(LogLevel::Error, ""); }
  std::vector<std::string> LogTexts() const;

 private:
  EngineOptions options_;
  TypeRegistry registry_;
  std::unique_ptr<Engine> engine_;
};

// Paths of the shipped "Home".
inline constexpr char kLevelLabel[] = "Canvas/MainMenu/CurrentLevelText";
inline constexpr char kTapToPlay[] = "Canvas/MainMenu/PlayButton/TapToPlayTxt";
inline constexpr char kPlay[] = "Canvas/MainMenu/PlayButton";
inline constexpr char kSettingsButton[] = "Canvas/MainMenu/SettingsButton";
inline constexpr char kLevelsButton[] = "Canvas/MainMenu/LevelsButton";
inline constexpr char kGrid[] = "Canvas/LevelSelectionPanel";
inline constexpr char kSettings[] = "Canvas/SettingPanel";
inline constexpr char kLanguageButton[] = "Canvas/SettingPanel/LanguageButton";
inline constexpr char kSoundButton[] = "Canvas/SettingPanel/SoundButton";
inline constexpr char kMusicButton[] = "Canvas/SettingPanel/MusicButton";
std::string GridItem(int number);  // "Canvas/LevelSelectionPanel/Grid/Level<number>"

}  // namespace sp::uitest
