#pragma once

#include <array>
#include <cstdint>

namespace deedhold {

// The one uniform source of the game. Tests inject a scripted one to choose the dice.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A value in [0, 1).
  virtual double Next() = 0;
};

// A whole number from 1 to n, formed as Int(r * n) + 1.
int RandomUpTo(RandomSource& random, int n);

// The game's dice: seeded once when a game starts, its whole state a value that the saved
// game keeps, so a resumed game rolls on exactly as it would have and a game can be
// replayed from its moves. A small generator of 256 bits of state (xoshiro256**).
class GameDice final : public RandomSource {
 public:
  using State = std::array<std::uint64_t, 4>;

  explicit GameDice(std::uint64_t seed = 0) { Seed(seed); }
  // Starts the sequence that `seed` names.
  void Seed(std::uint64_t seed);
  // A seed nobody can foresee, for a new game.
  static std::uint64_t FreshSeed();

  const State& Saved() const { return state_; }
  // False (and nothing changed) for the all-zero state, from which the generator never moves.
  bool Restore(const State& state);

  double Next() override;

 private:
  std::uint64_t NextBits();
  State state_{};
};

}  // namespace deedhold
