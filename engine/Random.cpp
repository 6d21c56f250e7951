/*
 * Turns the game's generator into dice rolls. Seed spreads one number over four state words,
 * NextBits steps the state, and Next scales its top bits into [0, 1), which RandomUpTo turns into
 * a face. Saved and Restore carry the state across a save.
 */
#include "engine/Random.h"

#include <algorithm>
#include <random>

namespace deedhold {

int RandomUpTo(RandomSource& random, int n) {
  // Next stays below 1, so r * n stays below n: r = 0.5 and n = 6 give 3 + 1 = 4. The clamp holds
  // any source's value within 1..n.
  const int value = static_cast<int>(random.Next() * n) + 1;
  return std::clamp(value, 1, n);
}

namespace {

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Spreads one seed over the whole state, so that nearby seeds give unrelated sequences.
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

void GameDice::Seed(std::uint64_t seed) {
  for (std::uint64_t& word : state_) word = SplitMix(seed);
}

std::uint64_t GameDice::FreshSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

bool GameDice::Restore(const State& state) {
  if (std::all_of(state.begin(), state.end(), [](std::uint64_t word) { return word == 0; })) return false;
  state_ = state;
  return true;
}

std::uint64_t GameDice::NextBits() {
  // The output is taken from state_[1] before the words are mixed, and t is saved before state_[1]
  // changes.
  const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

double GameDice::Next() {
  // The top 53 bits, scaled: exactly representable, and always below 1.
  return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

}  // namespace deedhold
