#pragma once
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"

namespace sp {

// The two answer pictures of one question.
struct OptionSprite {
  SpritePtr Option1;
  SpritePtr Option2;
  static void Reflect(RecordBuilder<OptionSprite>& r);
};

// A level template's answers: per question, the right answer (1 or 2) and its two pictures.
// Pure data; the option panel reads it through the loader.
class LevelData : public Component {
 public:
  std::vector<int> answer;
  std::vector<OptionSprite> optionSprite;

  static void Reflect(TypeBuilder<LevelData>& t);
};

}  // namespace sp
