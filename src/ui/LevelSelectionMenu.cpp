/*
 * Paints a grid of level items from the stored unlock index and turns a tap on an item into a
 * stored level choice and a load of "Game". Start seeds the preference and calls Refresh, which
 * reads it once and hands each item to PaintItem. SelectLevel reads the preference again, so a tap
 * is judged by the stored value and not by the painted sprite. ItemProblem, run from the check
 * that Reflect registers, tests that an item has the parts and the button binding that PaintItem
 * and SelectLevel count on.
 */
#include "ui/LevelSelectionMenu.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/localisation/Localisation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/MenuSupport.h"
#include "ui/PreferenceKeys.h"
#include "ui/StoredLevel.h"
#include "ui/TextKeys.h"

namespace sp {

void LevelSelectionMenu::OnEnable() { SetLabel(*this, levelTxt, "levelTxt", Localise(*this, textkey::ChooseLevel)); }

void LevelSelectionMenu::Start() {
  PreferenceStore& prefs = engine().prefs();
  // Seeds the key only when it is absent, so stored progress is kept; 0 opens just the first
  // level.
  if (!prefs.HasKey(prefkey::UnlockLevel)) prefs.SetInt(prefkey::UnlockLevel, 0);
  Refresh();
}

void LevelSelectionMenu::Refresh() {
  const int unlocked = StoredLevelIndex(engine().prefs(), prefkey::UnlockLevel);
  for (size_t i = 0; i < levelItemLst.size(); ++i) {
    if (GameObject* item = levelItemLst[i].get())
      PaintItem(*item, static_cast<int>(i), unlocked);
    else
      engine().log().Error(Describe() + ": grid item " + std::to_string(i) + " is gone");
  }
}

void LevelSelectionMenu::PaintItem(GameObject& item, int index, int unlocked) {
  // With unlocked = 2, items 0 and 1 get unlockSpr, item 2 gets currentSpr and items from 3 on get
  // lockSpr.
  if (Image* image = item.GetComponent<Image>())
    image->SetSprite(index < unlocked ? unlockSpr : index == unlocked ? currentSpr : lockSpr);
  else
    engine().log().Error(Describe() + ": grid item \"" + item.Path() + "\" has no Image");
  GameObject* child = item.FindChild("Text");
  if (Text* label = child ? child->GetComponent<Text>() : nullptr)
    label->SetText(std::to_string(index + 1));
  else
    engine().log().Error(Describe() + ": grid item \"" + item.Path() + "\" has no child \"Text\" with a Text");
}

void LevelSelectionMenu::SelectLevel(int _index) {
  PreferenceStore& prefs = engine().prefs();
  // An equal index passes: with 2 stored, 2 opens and 3 returns. A negative index passes too,
  // since StoredLevelIndex never gives less than 0, so it needs its own test below.
  if (StoredLevelIndex(prefs, prefkey::UnlockLevel) < _index) return;  // locked: the grid stays open
  // Only a broken binding passes a negative index; it names no level to store.
  if (_index < 0) {
    engine().log().Error(Describe() + ": SelectLevel(" + std::to_string(_index) + ") names no level");
    return;
  }
  // The choice reaches the next scene through this preference, so it is written before the load.
  prefs.SetInt(prefkey::CurrentLevel, _index);
  engine().LoadScene("Game");
}

void LevelSelectionMenu::OnBtnCloseClick() { gameObject().SetActive(false); }

namespace {
// Item `index` of the grid as the data gave it: what is wrong with it, or "".
std::string ItemProblem(const LevelSelectionMenu& grid, size_t index) {
  const std::string at = "LevelSelectionMenu: levelItemLst[" + std::to_string(index) + "]";
  const GameObject* item = grid.levelItemLst[index].get();
  if (!item) return at + " names no object";
  const std::string named = at + " (\"" + item->name() + "\")";
  if (!item->GetComponent<Image>()) return named + " has no Image";
  const GameObject* child = item->FindChild("Text");
  if (!child || !child->GetComponent<Text>()) return named + " has no child \"Text\" with a Text";
  // Each item starts its own level: bound to this grid's SelectLevel with its own position.
  const Button* button = item->GetComponent<Button>();
  // get_if gives null when the argument is not an int, so such a binding does not count; one
  // matching binding among several is enough.
  const bool bound = button && std::any_of(button->onClick.begin(), button->onClick.end(), [&](const Binding& b) {
    const int* arg = std::get_if<int>(&b.arg);
    return b.target.get() == &grid && b.method && b.method->name == "SelectLevel" && arg &&
           *arg == static_cast<int>(index);
  });
  if (!bound) return named + " has no Button bound to SelectLevel(" + std::to_string(index) + ") of this grid";
  return "";
}
}  // namespace

void LevelSelectionMenu::Reflect(TypeBuilder<LevelSelectionMenu>& t) {
  t.Required("levelItemLst", &LevelSelectionMenu::levelItemLst)
      .Required("unlockSpr", &LevelSelectionMenu::unlockSpr)
      .Required("currentSpr", &LevelSelectionMenu::currentSpr)
      .Required("lockSpr", &LevelSelectionMenu::lockSpr)
      .Required("levelTxt", &LevelSelectionMenu::levelTxt);
  t.Method("Refresh", &LevelSelectionMenu::Refresh)
      .Method("SelectLevel", &LevelSelectionMenu::SelectLevel)
      .Method("OnBtnCloseClick", &LevelSelectionMenu::OnBtnCloseClick);
  // Stops at the first faulty item, so one problem is reported at a time; an empty grid passes.
  t.Check([](const LevelSelectionMenu& grid) -> std::string {
    for (size_t i = 0; i < grid.levelItemLst.size(); ++i)
      if (std::string problem = ItemProblem(grid, i); !problem.empty()) return problem;
    return "";
  });
}

}  // namespace sp
