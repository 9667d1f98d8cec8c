#pragma once
#include <optional>
#include <string>

#include "level/LevelData.h"
#include "level/SingleLevel.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/engine/Published.h"

namespace sp {

// Loads the template of the level to play ("level/Level<n>") and keeps what the rest of level play
// reads from it: its data, branch frames, character, number and the current question index.
class LevelManager : public Component {
 public:
  static inline Published<LevelManager> instance{"LevelManager.instance"};

  Ref<LevelData> levelData;
  Ref<SingleLevel> singleLevel;
  int currentLevel = 0;            // 1-based number of the level being played
  Ref<Transform> _mainCharacter;   // the template's direct child "Girl"
  int totalLevel = 0;              // scene value: how many levels the game ships
  int currentSubLevel = 0;         // 0-based index of the level's current question

  void Awake() override;
  void LoadLevel();

  // The loaded instance, or null (none loaded, or it is gone).
  GameObject* levelInstance() const { return levelPrb_.get(); }
  // "level/Level3": the template asked for, for log lines.
  const std::string& templatePath() const { return templatePath_; }

  // Question q's entries, read with a range check: when the template has no entry for q, an error
  // naming the template, the question and `who` is logged and nothing is returned.
  std::optional<int> AnswerAt(int q, const char* who) const;
  std::optional<OptionSprite> OptionSpriteAt(int q, const char* who) const;
  std::optional<TimeRange> TimeRangeAt(int q, const char* who) const;
  // The button (1 or 2) that answers the current question right: what the option panel judges by,
  // and what anything answering right asks. Nullopt when the template has no entry (logged, naming
  // `who`) or its entry is neither button.
  std::optional<int> RightAnswer(const char* who) const;

  // Whether a level follows the one being played.
  bool HasNextLevel() const;
  // The victory dialog's next level: with a level after this one, store its index under
  // "CurrentLevel" and load the scene "Game" afresh; after the last, load the end screen and store
  // nothing.
  void PlayNextLevel();

  static void Reflect(TypeBuilder<LevelManager>& t);

 private:
  // Entry q of a template array, or nullopt after logging what is missing.
  template <class V>
  std::optional<V> EntryAt(const std::vector<V>* list, const char* loaded, const char* array, int q, const char* who) const;

  Ref<GameObject> levelPrb_;
  std::string templatePath_;
};

}  // namespace sp
