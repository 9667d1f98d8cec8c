#pragma once
#include <cstdint>

namespace sp {

// A seeded source of random numbers (splitmix64): the same seed gives the same numbers on every
// machine and compiler, which std::uniform_int_distribution does not promise.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : state_(seed) {}
  uint64_t Next();
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);

 private:
  uint64_t state_;
};

}  // namespace sp
