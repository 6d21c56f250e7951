#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/ComputerPlayers.h"
#include "engine/Game.h"
#include "tests/support/FakeTable.h"
#include "tests/support/PlayedMoves.h"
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
// and the persons' choices each follow from the seed. Every seat plays by moves, which the
// game keeps with its start so that it can be saved and replayed.
class ComputerGame {
 public:
  // `computers[i]`: seat i + 1 is a computer.
  ComputerGame(std::uint32_t seed, std::vector<bool> computers)
      : seats_(std::move(computers)), choices_(seed), dice_(seed * 7919ULL + 1), computers_(seed * 104729ULL + 7),
        game_(table_, dice_) {}
  ComputerGame(const ComputerGame&) = delete;
  ComputerGame& operator=(const ComputerGame&) = delete;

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
    played_.Begin(game_.State(), dice_.Saved());
    while (outcome.rolls < maxRolls && game_.Waiting.Kind != Decision::GameOver) {
      if (std::string why = CheckConsistency(game_); !why.empty()) {
        outcome.failure = why;
        return outcome;
      }
      if (OnRest) OnRest(game_.State());
      if (game_.Waiting.Kind == Decision::Roll) ++outcome.rolls;
      if (const auto move = computers_.Next(game_)) {
        ++outcome.decisions;
        if (std::string why = played_.Apply(game_, *move); !why.empty()) {
          outcome.failure = "a computer's move was refused: " + why;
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
  const FakeTable& Table() const { return table_; }
  // The game as it began, the dice's state then, and the moves played since.
  const PlayedMoves& Played() const { return played_; }
  const GameDice::State& Dice() const { return dice_.Saved(); }

  // Called at every rest point, before the decision is answered.
  std::function<void(const GameState&)> OnRest;

 private:
  bool Chance(int oneIn) { return choices_() % static_cast<unsigned>(oneIn) == 0; }

  // A move the rules may refuse; true when taken.
  bool Try(const Move& move) { return played_.Apply(game_, move).empty(); }
  // The answer of kind `kind` from the player the decision waits for; true when taken.
  bool AnswerWith(MoveKind kind) { return Try(Answer(kind, game_.Waiting.Player, SeatOf(game_, game_.Waiting.Player))); }

  // A person's answer, chosen at random among what the rules allow; false when none fits.
  bool PersonMoves() {
    const PlayerIndex player = game_.Waiting.Player;
    switch (game_.Waiting.Kind) {
      case Decision::Roll:
        BuildAtRandom(player);
        return AnswerWith(MoveKind::Roll);
      case Decision::Offer: return AnswerWith(Chance(2) ? MoveKind::Buy : MoveKind::Decline);
      case Decision::Auction: return AuctionStep();
      case Decision::IncomeTax:
        return Try(TaxMove(player, Chance(2) ? IncomeTaxChoice::Flat : IncomeTaxChoice::TenPercent, SeatOf(game_, player)));
      case Decision::JailChoice:
        return Try(JailMove(player, Chance(2) ? JailChoice::PayFee : JailChoice::TryDoubles, SeatOf(game_, player)));
      case Decision::RaiseMoney: return RaiseMoney(player);
      case Decision::Notice: return AnswerWith(MoveKind::CloseNotice);
      case Decision::TradeAnswer: return AnswerWith(Chance(2) ? MoveKind::AcceptTrade : MoveKind::DeclineTrade);
      case Decision::None:
      case Decision::NoGame:
      case Decision::GameOver: return false;
    }
    return false;
  }

  // The computers have had their say; a person bids now and then, or a second passes.
  bool AuctionStep() {
    const Auction& auction = *game_.CurrentAuction;
    if (auction.Phase != AuctionPhase::Running) return Try(Answer(MoveKind::AuctionPause, 0));
    const PlayerIndex bidder = game_.TurnOrder(static_cast<SlotIndex>(1 + choices_() % game_.TurnOrder.size()));
    if (!game_.Players(bidder).Computer && auction.HighBidder != bidder && Chance(3) &&
        auction.NextBid <= game_.Props(auction.Prop).Price * 3 / 2 && auction.NextBid < game_.Players(bidder).Cash) {
      const Integer before = auction.CurBid;
      return Try(Answer(MoveKind::Bid, bidder, SeatOf(game_, bidder))) && game_.CurrentAuction->CurBid != before;
    }
    return Try(ClockTick());
  }

  // Now and then a house or hotel on a random street of the player's, when the engine allows it.
  void BuildAtRandom(PlayerIndex player) {
    const PlayerRec& p = game_.Players(player);
    if (p.NumOwned == 0 || !Chance(2)) return;
    const auto entry = static_cast<EntryIndex>(1 + choices_() % static_cast<unsigned>(p.NumOwned));
    Try(BuildMove(Chance(2) ? BuildingAction::BuyHouse : BuildingAction::BuyHotel, player, entry, SeatOf(game_, player)));
  }

  // Sells and mortgages in list order until covered; gives up only when nothing is left.
  bool RaiseMoney(PlayerIndex debtor) {
    const PlayerRec& p = game_.Players(debtor);
    const auto sell = [&](BuildingAction action, EntryIndex entry) {
      return Try(BuildMove(action, debtor, entry, SeatOf(game_, debtor)));
    };
    for (bool sold = true; sold && !FindMoneyFigures(game_).CanPay;) {
      sold = false;
      for (EntryIndex entry = 1; entry <= p.NumOwned && !FindMoneyFigures(game_).CanPay; ++entry) {
        sold = sell(BuildingAction::SellHotel, entry) || sell(BuildingAction::SellHouse, entry) || sold;
      }
    }
    for (EntryIndex entry = 1; entry <= p.NumOwned && !FindMoneyFigures(game_).CanPay; ++entry) {
      Try(HoldingMove(MoveKind::Mortgage, debtor, entry, SeatOf(game_, debtor)));
    }
    return AnswerWith(FindMoneyFigures(game_).CanPay ? MoveKind::PayDebt : MoveKind::Bankruptcy);
  }

  std::vector<bool> seats_;
  std::mt19937 choices_;
  GameDice dice_;
  ComputerPlayers computers_;
  FakeTable table_;
  modDeedhold game_;
  PlayedMoves played_;
};

}  // namespace deedhold::testing
