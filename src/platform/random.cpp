/*
 * Draws random numbers from a seeded engine or a script, answering an empty range with its lower
 * bound.
 */
#include "platform/random.h"

#include <algorithm>

namespace platform {

int StdRandom::range(int min, int max_exclusive) {
  if (max_exclusive <= min) return min;
  return std::uniform_int_distribution<int>(min, max_exclusive - 1)(engine_);
}

float StdRandom::range_real(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(engine_);
}

int ScriptedRandom::range(int min, int max_exclusive) {
  if (script_.empty()) return fallback_.range(min, max_exclusive);
  const int v = script_.front();
  // The value is used up even when the range is empty. A scripted 9 for range(0, 6) comes back as
  // 5.
  script_.pop_front();
  if (max_exclusive <= min) return min;
  return std::clamp(v, min, max_exclusive - 1);
}

}  // namespace platform
