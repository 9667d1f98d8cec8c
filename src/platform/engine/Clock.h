#pragma once
#include <cstdint>

namespace sp {

// Frame time. `time` is derived from the frame count, never accumulated, so a run of any length
// lands on the same instants as a short one.
struct Clock {
  double time = 0;
  double deltaTime = 0;
  int64_t frameCount = 0;

  // A wait that ends at `due` is over in the first frame whose time is at least `due`; the slack
  // absorbs the rounding of frame * dt.
  bool Reached(double due) const { return time + 1e-9 >= due; }
};

}  // namespace sp
