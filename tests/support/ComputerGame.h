#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/ComputerPlayers.h"
#include "engine/Game.h"
#include "tests/support/FakeTable.h"
#include "tests/support/RandomGame.h"

namespace deedhold::testing {

// How a headless game with computer seats ended.
struct ComputerOutcome {
  std::string failure;  // empty when the state stayed consistent and every move was taken
  PlayerIndex winner = 0;
  bool winnerIsComputer = false;
  int rolls = 0;
  int decisions = 0;  // moves the computers made
};

// A headless game in which the computer seats play by their strategy and the other seats
// choose at random among what the rules allow. The dice, the computers' own random source
// and the persons' choices each follow from the seed.
class ComputerGame {
 public:
  // `computers[i]`: seat i + 1 is a computer.
  ComputerGame(std::uint32_t seed, std::vector<bool> computers)
      : seats_(std::move(computers)), choices_(seed), dice_(seed * 7919ULL + 1), computers_(seed * 104729ULL + 7),
        game_(table_, dice_) {}

  ComputerOutcome Play(int maxRolls) {
    game_.InitBoard();
    game_.OptAuction = true;
    std::vector<PlayerSetup> setups;
    for (std::size_t i = 0; i < seats_.size(); ++i) {
      setups.push_back({"P" + std::to_string(i + 1), static_cast<Long>(i + 1), "", seats_[i]});
    }
    ComputerOutcome outcome;
    if (!game_.NewGame(setups, game_.RandomTurnOrder(static_cast<Integer>(seats_.size())))) {
      outcome.failure = "NewGame refused";
      return outcome;
    }
    while (outcome.rolls < maxRolls && game_.Waiting.Kind != Decision::GameOver) {
      if (std::string why = CheckConsistency(game_); !why.empty()) {
        outcome.failure = why;
        return outcome;
      }
      if (OnRest) OnRest(game_.State());
      if (game_.Waiting.Kind == Decision::Roll) ++outcome.rolls;
      if (const auto move = computers_.Next(game_)) {
        ++outcome.decisions;
        if (!game_.Apply(*move).empty()) {
          outcome.failure = "a computer's move was refused";
          return outcome;
        }
      } else if (!PersonMoves()) {
        outcome.failure = "nobody answered the waiting decision";
        return outcome;
      }
    }
    outcome.winner = game_.Winner;
    outcome.winnerIsComputer = game_.Winner != 0 && game_.Players(game_.Winner).Computer;
    return outcome;
  }

  const modDeedhold& Game() const { return game_; }

  // Called at every rest point, before the decision is answered.
  std::function<void(const GameState&)> OnRest;

 private:
  bool Chance(int oneIn) { return choices_() % static_cast<unsigned>(oneIn) == 0; }

  // A person's answer, chosen at random among what the rules allow; false when none fits.
  bool PersonMoves() {
    const PlayerIndex player = game_.Waiting.Player;
    switch (game_.Waiting.Kind) {
      case Decision::Roll:
        BuildAtRandom(player);
        return game_.ClickDice();
      case Decision::Offer: return Chance(2) ? game_.BuyOffer() : game_.DeclineOffer();
      case Decision::Auction: return AuctionStep();
      case Decision::IncomeTax: return game_.PayIncomeTax(Chance(2) ? IncomeTaxChoice::Flat : IncomeTaxChoice::TenPercent);
      case Decision::JailChoice: return game_.AnswerJail(Chance(2) ? JailChoice::PayFee : JailChoice::TryDoubles);
      case Decision::RaiseMoney: return RaiseMoney(player);
      case Decision::Notice: return game_.CloseNotice();
      case Decision::TradeAnswer: return Chance(2) ? game_.AcceptTrade() : game_.DeclineTrade();
      case Decision::None:
      case Decision::NoGame:
      case Decision::GameOver: return false;
    }
    return false;
  }

  // The computers have had their say; a person bids now and then, or a second passes.
  bool AuctionStep() {
    const Auction& auction = *game_.CurrentAuction;
    if (auction.Phase != AuctionPhase::Running) return game_.AuctionPause();
    const PlayerIndex bidder = game_.TurnOrder(static_cast<SlotIndex>(1 + choices_() % game_.TurnOrder.size()));
    if (!game_.Players(bidder).Computer && auction.HighBidder != bidder && Chance(3) &&
        auction.NextBid <= game_.Props(auction.Prop).Price * 3 / 2 && auction.NextBid < game_.Players(bidder).Cash) {
      return game_.AuctionBid(bidder) == BidOutcome::Made;
    }
    game_.AuctionTick();
    return true;
  }

  // Now and then a house or hotel on a random street of the player's, when the engine allows it.
  void BuildAtRandom(PlayerIndex player) {
    const PlayerRec& p = game_.Players(player);
    if (p.NumOwned == 0 || !Chance(2)) return;
    const auto entry = static_cast<EntryIndex>(1 + choices_() % static_cast<unsigned>(p.NumOwned));
    game_.ChangeBuildings(Chance(2) ? BuildingAction::BuyHouse : BuildingAction::BuyHotel, player, entry);
  }

  // Sells and mortgages in list order until covered; gives up only when nothing is left.
  bool RaiseMoney(PlayerIndex debtor) {
    const PlayerRec& p = game_.Players(debtor);
    for (bool sold = true; sold && !FindMoneyFigures(game_).CanPay;) {
      sold = false;
      for (EntryIndex entry = 1; entry <= p.NumOwned && !FindMoneyFigures(game_).CanPay; ++entry) {
        sold = game_.ChangeBuildings(BuildingAction::SellHotel, debtor, entry) ||
               game_.ChangeBuildings(BuildingAction::SellHouse, debtor, entry) || sold;
      }
    }
    for (EntryIndex entry = 1; entry <= p.NumOwned && !FindMoneyFigures(game_).CanPay; ++entry) {
      game_.Mortgage(debtor, entry);
    }
    return FindMoneyFigures(game_).CanPay ? game_.PayDebt() : game_.DeclareBankruptcy();
  }

  std::vector<bool> seats_;
  std::mt19937 choices_;
  SeededRandom dice_;
  ComputerPlayers computers_;
  FakeTable table_;
  modDeedhold game_;
};

}  // namespace deedhold::testing
