#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"

namespace sp {

// Where one question's branches begin on the level's timeline, in frames (60 per second).
struct TimeRange {
  double successScene = 0;  // the right answer plays from here
  double failScene = 0;     // the wrong answer plays from here
  double retrieve = 0;      // a paid continue resumes here, before the question is asked again
  static void Reflect(RecordBuilder<TimeRange>& r);
};

// A level template's branch frames, one TimeRange per question. Pure data.
class SingleLevel : public Component {
 public:
  std::vector<TimeRange> sceneTimeRange;

  static void Reflect(TypeBuilder<SingleLevel>& t);
};

}  // namespace sp
