#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>
#include <numeric>

#include "engine/Game.h"
#include "tests/support/Arrange.h"
#include "tests/support/FakeTable.h"

namespace deedhold::testing {

// A started game of `n` players named A, B, C... in turn order 1..n, animations off.
class GameFixture : public ::testing::Test {
 protected:
  void Start(int n = 3) {
    game.InitBoard();
    std::vector<PlayerSetup> setups;
    std::vector<Integer> order;
    for (int i = 1; i <= n; ++i) {
      setups.push_back({std::string(1, static_cast<char>('A' + i - 1)), i, ""});
      order.push_back(static_cast<Integer>(i));
    }
    ASSERT_TRUE(game.NewGame(setups, order));
  }

  // Gives property `prop` to `player` as a purchase would, without moving money.
  void Own(PlayerIndex player, PropIndex prop) { ArrangeOwner(game, player, prop); }

  // Sets a player's cash, the bank giving or taking the difference.
  void SetCash(PlayerIndex player, Long cash) { ArrangeCash(game, player, cash); }

  // Wins the waiting auction for `bidder` with one bid of `bid` (a multiple of 10), and
  // lets the count run out.
  void WinAuction(PlayerIndex bidder, Integer bid) {
    ASSERT_EQ(game.Waiting.Kind, Decision::Auction);
    game.AuctionPause();
    game.CurrentAuction->NextBid = bid;
    game.AuctionBid(bidder);
    while (!game.AuctionTick()) {
    }
  }

  // Answers the modal questions as their windows do when simply closed: the notice box,
  // the flat income tax, and trying for doubles in jail.
  void CloseModalQuestions() {
    for (;;) {
      switch (game.Waiting.Kind) {
        case Decision::Notice: game.CloseNotice(); break;
        case Decision::IncomeTax: game.PayIncomeTax(IncomeTaxChoice::Flat); break;
        case Decision::JailChoice: game.AnswerJail(JailChoice::TryDoubles); break;
        default: return;
      }
    }
  }

  // Rolls the scripted faces for the current player, then closes the modal questions.
  void Roll(int die1, int die2) {
    CloseModalQuestions();
    random.Roll(die1, die2);
    game.ClickDice();
    CloseModalQuestions();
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
