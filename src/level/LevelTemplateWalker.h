#pragma once
#include <string>
#include <vector>

#include "level/SingleLevel.h"
#include "platform/engine/Assets.h"

namespace sp {

class GameObject;

// What the walker needs of a level template: its markers and its per-question arrays.
struct LevelLayout {
  struct Marker {
    int frame = 0;
    std::string method;
  };
  std::string name;              // "level/Level3", for messages
  std::vector<Marker> markers;   // in data order; played in frame order, ties in data order
  std::vector<int> answers;
  std::vector<bool> picturePairs;  // per optionSprite entry: both pictures set
  std::vector<TimeRange> ranges;
};

struct WalkResult {
  int questions = 0;                  // how many questions right answers lead through
  std::vector<std::string> problems;  // each names the template and, where it applies, the question
};

// Plays the timeline's markers as the game would, question by question: right answers from frame 0
// up to SignalVictory, and for each question its failure branch and its continue. Reports every
// break of the template contract it finds.
WalkResult WalkLevel(const LevelLayout& level);

// The layout of a built template (woken or not), and the contract checks that need the object tree:
// the components on the root, the direct child "Girl", markers bound to the root's receiver and a
// position track moving the girl.
LevelLayout LayoutOf(const std::string& name, GameObject& root, std::vector<std::string>& problems);

// The walk of a level template built as `root`, with the tree's problems before the walk's.
WalkResult WalkLevelTemplate(const std::string& name, GameObject& root);

// The start-up check of a level template: the first break of its contract, as a DataError naming
// the template and, where it applies, the question (with how many more there are).
void CheckLevelTemplate(const Template& tpl, GameObject& root);

}  // namespace sp
