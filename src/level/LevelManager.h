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

  static void Reflect(TypeBuilder<LevelManager>& t);

 private:
  // Entry q of a template array, or nullopt after logging what is missing.
  template <class V>
  std::optional<V> EntryAt(const std::vector<V>* list, const char* loaded, const char* array, int q, const char* who) const;

  Ref<GameObject> levelPrb_;
  std::string templatePath_;
};

}  // namespace sp
