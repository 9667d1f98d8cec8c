#include "level/LevelManager.h"

#include <climits>

#include "level/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/timeline/TimelinePlayer.h"
#include "ui/PreferenceKeys.h"
#include "ui/StoredLevel.h"

namespace sp {
namespace {
// The index after the stored one, computed wide: a stored INT_MAX has no int successor.
long long NextLevelIndex(const PreferenceStore& prefs) {
  return static_cast<long long>(StoredLevelIndex(prefs, prefkey::CurrentLevel)) + 1;
}
}  // namespace

void LevelManager::Awake() { instance.Publish(this); }

void LevelManager::LoadLevel() {
  Engine& e = engine();
  const int index = StoredLevelIndex(e.prefs(), prefkey::CurrentLevel);
  const long long number = static_cast<long long>(index) + 1;
  templatePath_ = "level/Level" + std::to_string(number);
  // A stored index one short of INT_MAX (or beyond) has no level and no int number to show.
  currentLevel = number > INT_MAX ? INT_MAX : static_cast<int>(number);
  // Every level won: the home menu's Play brings the index one past the last. There is no level to
  // show, so the player goes where the last victory's next button goes, the end screen.
  if (totalLevel > 0 && index >= totalLevel) {
    e.log().Info("\"CurrentLevel\" " + std::to_string(index) + " is past the last level (" + std::to_string(totalLevel) +
                 "); the end screen opens");
    e.LoadScene("End");
    return;
  }

  TemplatePtr tpl;
  try {
    tpl = e.resources().LoadTemplate(templatePath_);
  } catch (const DataError& err) {
    e.log().Error("Level template \"" + templatePath_ + "\" is broken, no level to play: " + err.what());
    return;
  }
  if (!tpl) {
    e.log().Error("Level template \"" + templatePath_ + "\" not found (the game has " + std::to_string(totalLevel) +
                  " levels); no level to play");
    return;
  }
  GameObject* root = e.Instantiate(*tpl);  // at its authored position, no parent
  if (!root) return;                       // the engine has logged why
  levelPrb_ = RefTo(root);

  // Only the root counts, and only a direct child is the character.
  levelData = RefTo(root->GetComponent<LevelData>());
  singleLevel = RefTo(root->GetComponent<SingleLevel>());
  GameObject* girl = root->FindChild("Girl");
  _mainCharacter = RefTo(girl ? &girl->transform() : nullptr);
  auto* player = root->GetComponent<TimelinePlayer>();
  With(*this, GameManager::instance, [&](GameManager& gm) { gm.currentTimelinePlayer = RefTo(player); });

  auto missing = [&](const char* what) {
    e.log().Error("Level template \"" + templatePath_ + "\": " + what);
  };
  if (!levelData) missing("no LevelData on the root object");
  if (!singleLevel) missing("no SingleLevel on the root object");
  if (!player) missing("no TimelinePlayer on the root object");
  if (!_mainCharacter) missing("no direct child \"Girl\" for the camera to follow");
}

template <class V>
std::optional<V> LevelManager::EntryAt(const std::vector<V>* list, const char* loaded, const char* array, int q,
                                       const char* who) const {
  if (!list) {
    engine().log().Error(std::string("No ") + loaded + " loaded (\"" + templatePath_ + "\"); " + who + " skipped");
    return std::nullopt;
  }
  if (q < 0 || static_cast<size_t>(q) >= list->size()) {
    engine().log().Error("Level template \"" + templatePath_ + "\": question " + std::to_string(q) + " has no entry in " +
                         array + " (it holds " + std::to_string(list->size()) + "); " + who + " skipped");
    return std::nullopt;
  }
  return (*list)[static_cast<size_t>(q)];
}

std::optional<int> LevelManager::AnswerAt(int q, const char* who) const {
  const LevelData* d = levelData.get();
  return EntryAt(d ? &d->answer : nullptr, "level data", "answer", q, who);
}

std::optional<OptionSprite> LevelManager::OptionSpriteAt(int q, const char* who) const {
  const LevelData* d = levelData.get();
  return EntryAt(d ? &d->optionSprite : nullptr, "level data", "optionSprite", q, who);
}

std::optional<TimeRange> LevelManager::TimeRangeAt(int q, const char* who) const {
  const SingleLevel* s = singleLevel.get();
  return EntryAt(s ? &s->sceneTimeRange : nullptr, "branch frames", "sceneTimeRange", q, who);
}

std::optional<int> LevelManager::RightAnswer(const char* who) const {
  const auto answer = AnswerAt(currentSubLevel, who);
  if (answer && *answer != 1 && *answer != 2) return std::nullopt;
  return answer;
}

bool LevelManager::HasNextLevel() const { return NextLevelIndex(engine().prefs()) < totalLevel; }

void LevelManager::PlayNextLevel() {
  Engine& e = engine();
  const long long next = NextLevelIndex(e.prefs());
  // Past the last level too (a stored index beyond the levels): there is nothing further to store.
  if (next >= totalLevel) {
    e.LoadScene("End");
    return;
  }
  e.prefs().SetInt(prefkey::CurrentLevel, static_cast<int>(next));
  e.LoadScene("Game");
}

void LevelManager::Reflect(TypeBuilder<LevelManager>& t) {
  t.Field("totalLevel", &LevelManager::totalLevel);
  t.Method("LoadLevel", &LevelManager::LoadLevel);
  t.Published(instance);
}

}  // namespace sp
