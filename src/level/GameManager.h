#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/engine/Published.h"
#include "platform/timeline/TimelinePlayer.h"

namespace sp {

class OptionController;

// Drives one level of the scene "Game": loads it, opens and closes the option panel at the
// timeline's markers, jumps the timeline to the branch an answer earns, ends the level in victory
// or failure, and owns the coin total ("Coin").
class GameManager : public Component {
 public:
  static inline Published<GameManager> instance{"GameManager.instance"};

  // What a continue costs; the continue dialog offers it only to a player who has this much.
  static constexpr int kReviveCost = 200;

  Ref<TimelinePlayer> currentTimelinePlayer;  // set by the loader
  Ref<OptionController> optionController;     // scene value: the option panel
  int goldVictory = 0;                        // scene value: coins for a won level
  int currentCoin = 0;

  void Awake() override;
  void Start() override;

  void OpenOption();
  void CloseOption();
  void GoCorrectScene();
  void GoFailScene();
  void OnVictory();
  void OnGameover();
  void OnRevive();
  void ResetLevel();
  void SaveCoin();
  void UpdateCoinUI();

  static void Reflect(TypeBuilder<GameManager>& t);

 private:
  // The loaded level's timeline player, or null after logging that there is none.
  TimelinePlayer* Timeline(const char* who);
  // Resumes the timeline and sets its time to `frame` (60 per second).
  void JumpTo(double frame, const char* who);
};

}  // namespace sp
