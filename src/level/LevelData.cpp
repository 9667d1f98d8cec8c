/*
 * Binds the string names of the level's answer and picture fields to the members that hold them.
 */
#include "level/LevelData.h"

namespace sp {

void OptionSprite::Reflect(RecordBuilder<OptionSprite>& r) {
  r.Field("Option1", &OptionSprite::Option1).Field("Option2", &OptionSprite::Option2);
}

void LevelData::Reflect(TypeBuilder<LevelData>& t) {
  t.Field("answer", &LevelData::answer).Field("optionSprite", &LevelData::optionSprite);
}

}  // namespace sp
