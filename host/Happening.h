#pragma once

#include <string>
#include <variant>

#include "engine/GameState.h"
#include "engine/TableInterface.h"

// What happened in the game, as the table shows it, in the order it happened. The host
// records these while a move is applied and hands them to the windows once the game is at
// rest again; the windows show them at the pace of the animations.
namespace deedhold::shown {

// The dice came to rest on these faces; the table may tumble them first.
struct Dice {
  int Die1 = 1, Die2 = 1;
  PlayerIndex Player = 0;  // who rolled: by the time the table shows it, the turn may have passed
};
struct Stars {
  bool Shown = false;
};
struct TokenShown {
  PlayerIndex Player = 0;
  bool Shown = false;
};
struct Token {
  PlayerIndex Player = 0;
  SpaceIndex Space = 0;
  TokenMove How = TokenMove::Put;
};
struct TurnPanel {};
// A message joined the message line's queue, taking `Queued` bytes of it (with the separator).
struct Message {
  std::string Text;
  std::size_t Queued = 0;
};
// The game came to rest on this decision.
struct Decision {
  Pending Waiting;
};

}  // namespace deedhold::shown

namespace deedhold {

using Happening = std::variant<shown::Dice, shown::Stars, shown::TokenShown, shown::Token, shown::TurnPanel,
                               shown::Message, shown::Decision>;

}  // namespace deedhold
