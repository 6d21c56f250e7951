#include "engine/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace deedhold {

int RandomUpTo(RandomSource& random, int n) {
  const int value = static_cast<int>(random.Next() * n) + 1;
  return std::clamp(value, 1, n);
}

namespace {
std::uint64_t SystemClock() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}
}  // namespace

ClockRandom::ClockRandom() : ClockRandom(SystemClock) {}

ClockRandom::ClockRandom(Clock clock) : clock_(std::move(clock)), engine_(clock_()) {}

double ClockRandom::Next() {
  // generate_canonical may round up to 1.0 in some library versions; the game needs [0, 1).
  const double value = std::generate_canonical<double, 53>(engine_);
  return value < 1.0 ? value : std::nextafter(1.0, 0.0);
}

void ClockRandom::Reseed() {
  const std::uint64_t now = clock_();
  const std::uint64_t carried = engine_();
  std::seed_seq seeds{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                      static_cast<std::uint32_t>(carried), static_cast<std::uint32_t>(carried >> 32)};
  engine_.seed(seeds);
}

}  // namespace deedhold
