#pragma once

namespace sp {

enum class Ease { Linear, OutCubic };

// The eased fraction of a change at the fraction t (0..1) of its duration.
float Evaluate(Ease ease, float t);

}  // namespace sp
