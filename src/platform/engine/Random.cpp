/*
 * Advances a 64-bit state by a fixed step and mixes it into each draw.
 */
#include "platform/engine/Random.h"

namespace sp {

uint64_t Random::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, because INT_MAX - INT_MIN does not fit an int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // With a span of 10, draws from 18446744073709551610 up are redrawn.
  uint64_t r = Next();
  while (r >= limit) r = Next();
  return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

}  // namespace sp
