#include <algorithm>

#include "engine/Game.h"

namespace deedhold {

std::vector<Integer> FixedTurnOrder(const std::vector<Integer>& places, Integer n) {
  const auto placeOf = [&](Integer player) { return places.at(static_cast<std::size_t>(player - 1)); };
  std::vector<Integer> order(static_cast<std::size_t>(n), 0);
  std::vector<bool> seated(static_cast<std::size_t>(n) + 1, false);
  for (Integer slot = 1; slot <= n; ++slot) {
    for (Integer player = 1; player <= n; ++player) {
      if (placeOf(player) == slot && !seated[static_cast<std::size_t>(player)]) {
        order[static_cast<std::size_t>(slot - 1)] = player;
        seated[static_cast<std::size_t>(player)] = true;
        break;
      }
    }
  }
  // Places can point past the number of players once it was lowered: the players left
  // without a slot fill the empty slots, keeping the order of their places.
  std::vector<Integer> unseated;
  for (Integer player = 1; player <= n; ++player) {
    if (!seated[static_cast<std::size_t>(player)]) unseated.push_back(player);
  }
  std::stable_sort(unseated.begin(), unseated.end(),
                   [&](Integer a, Integer b) { return placeOf(a) < placeOf(b); });
  auto next = unseated.begin();
  for (Integer& slot : order) {
    if (slot == 0) slot = *next++;
  }
  return order;
}

}  // namespace deedhold
