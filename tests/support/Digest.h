#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "tests/support/RandomGame.h"

namespace deedhold::testing {

// One number for a game's state: every player's cash, position, jail count and owned
// entries (with their buildings and mortgages), the owners, the pot, the turn order, the
// current player, the winner and every message and notice the game showed.
class StateDigest {
 public:
  void Add(std::int64_t value) {
    for (int byte = 0; byte < 8; ++byte) Mix(static_cast<unsigned char>(value >> (8 * byte)));
  }
  void Add(const std::string& text) {
    Add(static_cast<std::int64_t>(text.size()));
    for (char c : text) Mix(static_cast<unsigned char>(c));
  }
  void Add(const GameState& game, const FakeTable& table) {
    for (const PlayerRec& p : game.Players) {
      Add(p.Cash);
      Add(p.Pos);
      Add(p.JailTurns);
      Add(p.NumOwned);
      for (const OwnedRec& entry : p.Owned) {
        Add(entry.PropNum);
        Add(entry.Houses);
        Add(entry.Mortgaged ? 1 : 0);
      }
    }
    for (const PropertyRec& prop : game.Props) Add(prop.Owner);
    Add(game.FreeParkingCash);
    Add(static_cast<std::int64_t>(game.TurnOrder.size()));
    for (PlayerIndex player : game.TurnOrder) Add(player);
    Add(game.CurPlayer);
    Add(game.Winner);
    Add(table.MarqueeText);
    for (const std::string& notice : table.Notices) Add(notice);
  }
  std::uint64_t Value() const { return hash_; }

 private:
  // FNV-1a, 64 bits.
  void Mix(unsigned char byte) {
    hash_ ^= byte;
    hash_ *= 0x100000001b3ULL;
  }
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// The fixed-seed signature of the rules: a few seeded games played to their end, their
// final states folded into one digest. Any change of a rule or a message changes it. The
// games roll the dice the signature was recorded with.
inline std::uint64_t SignatureDigest() {
  StateDigest digest;
  for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
    RandomGame game(seed, Builders::ClickAtRandom, Traders::Never, 0, DiceKind::AsRecorded);
    const Outcome outcome = game.Play(800);
    digest.Add(outcome.failure);
    digest.Add(game.Game(), game.Table());
  }
  return digest.Value();
}

}  // namespace deedhold::testing
