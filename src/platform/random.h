#pragma once
#include <cstdint>
#include <deque>
#include <random>

namespace platform {

// The platform's uniform draws. range() excludes its upper bound.
class Random {
 public:
  virtual ~Random() = default;
  virtual int range(int min, int max_exclusive) = 0;
  // A real in [min, max].
  virtual float range_real(float min, float max) = 0;
};

class StdRandom final : public Random {
 public:
  explicit StdRandom(std::uint64_t seed) : engine_(seed) {}
  int range(int min, int max_exclusive) override;
  float range_real(float min, float max) override;

 private:
  std::mt19937_64 engine_;
};

// Plays back scripted integer draws in order, then falls back to a seeded engine.
// A scripted value outside [min, max_exclusive) is clamped into it: a script cannot make the
// game see a draw the platform could never give.
class ScriptedRandom final : public Random {
 public:
  explicit ScriptedRandom(std::uint64_t seed = 1) : fallback_(seed) {}
  void push(int value) { script_.push_back(value); }
  void push(std::initializer_list<int> values) { script_.insert(script_.end(), values); }
  std::size_t pending() const { return script_.size(); }
  int range(int min, int max_exclusive) override;
  float range_real(float min, float max) override { return fallback_.range_real(min, max); }

 private:
  std::deque<int> script_;
  StdRandom fallback_;
};

}  // namespace platform
