/*
 * Turns a linear fraction into an eased one: OutCubic maps 0.5 to 0.875.
 */
#include "platform/tween/Ease.h"

namespace sp {

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::OutCubic: {
      const float rest = 1.0f - t;
      return 1.0f - rest * rest * rest;
    }
    case Ease::Linear:
      break;
  }
  return t;
}

}  // namespace sp
