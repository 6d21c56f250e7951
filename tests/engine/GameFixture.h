#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Game.h"
#include "tests/support/FakeTable.h"

#include <algorithm>
#include <numeric>

namespace deedhold::testing {

// A started game of `n` players named A, B, C... in turn order 1..n, animations off.
class GameFixture : public ::testing::Test {
 protected:
  void Start(int n = 3) {
    game.InitBoard();
    game.OptDiceAnim = false;
    game.OptMoveAnim = false;
    std::vector<PlayerSetup> setups;
    std::vector<Integer> order;
    for (int i = 1; i <= n; ++i) {
      setups.push_back({std::string(1, static_cast<char>('A' + i - 1)), i, ""});
      order.push_back(static_cast<Integer>(i));
    }
    ASSERT_TRUE(game.NewGame(setups, order));
  }

  // Gives property `prop` to `player` as a purchase would, without moving money.
  void Own(Integer player, Integer prop) {
    game.Players(player).Owned.push_back(OwnedRec{game.Props(prop).Name, 0, prop, false});
    game.Players(player).NumOwned = static_cast<Integer>(game.Players(player).Owned.size());
    game.Props(prop).Owner = player;
  }

  // Sets a player's cash, the bank giving or taking the difference.
  void SetCash(Integer player, Long cash) {
    game.BankLedger += game.Players(player).Cash - cash;
    game.Players(player).Cash = cash;
  }

  // Rolls the scripted faces for the current player.
  void Roll(int die1, int die2) {
    random.Roll(die1, die2);
    game.ClickDice();
  }

  // Players' cash, the pot and the bank always add up to the starting money.
  std::int64_t MoneyInPlay() const {
    std::int64_t total = game.FreeParkingCash + game.BankLedger;
    for (const PlayerRec& p : game.Players) total += p.Cash;
    return total;
  }

  FakeTable table;
  ScriptedRandom random;
  modDeedhold game{table, random};
};

}  // namespace deedhold::testing
