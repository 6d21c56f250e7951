#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace deedhold {

// The one uniform source of the game. Tests inject a scripted one to choose the dice.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A value in [0, 1).
  virtual double Next() = 0;
  // Mixes a fresh clock reading into the generator (before every roll).
  virtual void Reseed() = 0;
};

// A whole number from 1 to n, formed as Int(r * n) + 1.
int RandomUpTo(RandomSource& random, int n);

// Production source: a Mersenne twister reseeded from the clock. Reseeding folds the
// clock into the current state instead of replacing it, so two reseeds within one
// clock tick still give different sequences.
class ClockRandom final : public RandomSource {
 public:
  using Clock = std::function<std::uint64_t()>;
  ClockRandom();
  explicit ClockRandom(Clock clock);

  double Next() override;
  void Reseed() override;

 private:
  Clock clock_;
  std::mt19937_64 engine_;
};

}  // namespace deedhold
