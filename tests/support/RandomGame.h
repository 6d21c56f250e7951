#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <tuple>
#include <utility>

#include "engine/Game.h"
#include "tests/support/Arrange.h"
#include "tests/support/Building.h"
#include "tests/support/FakeTable.h"

namespace deedhold::testing {

// Dice from a seed.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  // 53 random bits scaled to [0, 1): the same values from every standard library.
  double Next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64 engine_;
};

// How a random game ended.
struct Outcome {
  std::string failure;  // empty when every check held
  bool finished = false;
  int bankruptcies = 0;
  int buildingChanges = 0;  // houses and hotels bought or sold
  int trades = 0;           // trades accepted
};

// How the players of a random game treat houses and hotels.
enum class Builders {
  ClickAtRandom,       // random clicks on the building buttons, allowed or not
  WheneverAffordable,  // every building they may buy while $200 stays in hand
  Never,
};

// How the players of a random game trade.
enum class Traders {
  Never,
  AtRandom,          // random offers, some of them refused, answered at random
  ToCompleteGroups,  // a player short of one street of a group offers twice its price for it
};

// A headless game whose dice and every decision (buy, bid, build, mortgage, trade, pay or
// give up, the tax and jail choices) follow from one seed, checked for consistency after
// every step. It answers only what the game's waiting decision asks. `players` 0 draws the
// number of players from the seed too.
class RandomGame {
 public:
  explicit RandomGame(std::uint32_t seed, Builders builders = Builders::ClickAtRandom,
                      Traders traders = Traders::Never, int players = 0)
      : builders_(builders),
        traders_(traders),
        players_(players),
        choices_(seed),
        dice_(seed * 7919ULL + 1),
        game_(table_, dice_) {}

  // A copy of a game at rest, with its own dice, choices and table, to be played on apart.
  RandomGame(const RandomGame& other) : RandomGame(other, other.game_.State()) {}
  // The same, with the game's state taken from `state` (the original's, read back from a file).
  RandomGame(const RandomGame& other, const GameState& state)
      : builders_(other.builders_),
        traders_(other.traders_),
        players_(other.players_),
        choices_(other.choices_),
        dice_(other.dice_),
        game_(table_, dice_),
        rolls_(other.rolls_),
        buildingChanges_(other.buildingChanges_),
        trades_(other.trades_),
        expectedTurnStarts_(other.expectedTurnStarts_) {
    game_.Restore(state);
    table_ = other.table_;  // the restored decision's announcement is not a new one
    table_.OnDecision = nullptr;
  }
  RandomGame& operator=(const RandomGame&) = delete;

  // Sets up a game of 2 to 8 poor players with random options.
  bool Start() {
    game_.InitBoard();
    game_.OptAuction = !Chance(4);
    game_.OptFreeParkingMoney = !Chance(4);
    const int n = players_ != 0 ? players_ : 2 + static_cast<int>(choices_() % 7);
    std::vector<PlayerSetup> setups;
    for (int i = 1; i <= n; ++i) setups.push_back({"P" + std::to_string(i), i, ""});
    if (!game_.NewGame(setups, game_.RandomTurnOrder(static_cast<Integer>(n)))) return false;
    // Poor players meet debts early, so most games reach bankruptcies and a winner.
    for (PlayerIndex player = 1; player <= n; ++player) ArrangeCash(game_, player, 100 + static_cast<Long>(choices_() % 500));
    return true;
  }

  // One step: answers the decision that waits, and the questions that follow within the
  // same step. Empty when every check held, else what went wrong.
  std::string Step() {
    if (std::string why = Check(); !why.empty()) return why;
    answers_ = {Chance(2) ? IncomeTaxChoice::TenPercent : IncomeTaxChoice::Flat,
                Chance(2) ? JailChoice::PayFee : JailChoice::TryDoubles};
    const PlayerIndex current = game_.CurPlayer;
    const bool proposerWaits = game_.Waiting.Kind == Decision::Roll || game_.Waiting.Kind == Decision::RaiseMoney;
    if (traders_ == Traders::AtRandom && proposerWaits && Chance(4)) return TradeAtRandom(game_.Waiting.Player);
    switch (game_.Waiting.Kind) {
      case Decision::TradeAnswer:
        AnswerTrade();
        break;
      case Decision::RaiseMoney:
        SettleDebt();
        break;
      case Decision::Offer:
        if (builders_ == Builders::ClickAtRandom && Chance(4)) ChangeBuildingsAtRandom(current);
        Chance(3) ? game_.DeclineOffer() : game_.BuyOffer();
        break;
      case Decision::Roll:
        if (Chance(5)) ShuffleMortgages(current);
        if (builders_ == Builders::ClickAtRandom && Chance(2)) ChangeBuildingsAtRandom(current);
        if (traders_ == Traders::ToCompleteGroups) TradeToCompleteGroups(current);
        if (builders_ == Builders::WheneverAffordable) buildingChanges_ += BuildWhileAffordable(game_, current, 200);
        game_.ClickDice();
        ++rolls_;
        ++expectedTurnStarts_;
        break;
      case Decision::Auction:
      case Decision::Notice:
      case Decision::IncomeTax:
      case Decision::JailChoice:
        break;  // a game taken up at a question: the questions are answered below
      default:
        return "stuck at decision " + std::to_string(static_cast<int>(game_.Waiting.Kind));
    }
    AnswerQuestions();
    return {};
  }

  // Plays until a player has won or `maxRolls` rolls were made, checking after every step.
  Outcome Play(int maxRolls) {
    if (!Start()) return {"NewGame refused", false};
    return PlayOn(maxRolls);
  }

  Outcome PlayOn(int maxRolls) {
    while (rolls_ < maxRolls && game_.Winner == 0) {
      if (std::string why = Step(); !why.empty()) return {why, false};
    }
    if (std::string why = CheckConsistency(game_); !why.empty()) return {why, false};
    int bankruptcies = 0;
    for (const PlayerRec& p : game_.Players) bankruptcies += p.Bankrupt ? 1 : 0;
    return {"", game_.Winner != 0, bankruptcies, buildingChanges_, trades_};
  }

  const modDeedhold& Game() const { return game_; }
  modDeedhold& Game() { return game_; }
  const FakeTable& Table() const { return table_; }
  FakeTable& Table() { return table_; }
  int Rolls() const { return rolls_; }

 private:
  bool Chance(int oneIn) { return choices_() % static_cast<unsigned>(oneIn) == 0; }
  unsigned Below(long n) { return n > 0 ? static_cast<unsigned>(choices_() % static_cast<unsigned long>(n)) : 0; }

  // An offer of random properties and cash to a random player, now and then one the rules
  // refuse (a stranger's street, too much cash, oneself); the engine must refuse exactly those.
  std::string TradeAtRandom(PlayerIndex proposer) {
    TradeOffer offer{proposer, static_cast<Integer>(1 + Below(game_.NumPlayers)), {}, {}, 0, 0};
    for (const auto& [player, props, cash] : {std::tuple{offer.Proposer, &offer.GiveProps, &offer.GiveCash},
                                              std::tuple{offer.Partner, &offer.GetProps, &offer.GetCash}}) {
      const PlayerRec& p = game_.Players(player);
      for (unsigned pick = Below(3); pick > 0; --pick) {
        props->push_back(Chance(8) ? PropIndex(static_cast<Integer>(Below(kNumProps + 2)))
                                   : p.NumOwned > 0 ? p.Owned(static_cast<Integer>(1 + Below(p.NumOwned))).PropNum
                                                    : PropIndex(0));
      }
      // Mostly a part of the cash, as players trade; now and then more than the side holds.
      if (Chance(2)) *cash = static_cast<Long>(Chance(8) ? Below(p.Cash + 20) : Below(p.Cash / 4 + 1));
    }
    const bool allowed = CanTrade(game_, offer).Allowed();
    if (game_.ProposeTrade(offer) != allowed) return "ProposeTrade disagrees with CanTrade";
    return {};
  }

  void AnswerTrade() {
    if (traders_ == Traders::AtRandom ? Chance(2) : AcceptsToCompleteGroup(*game_.ProposedTrade)) {
      game_.AcceptTrade();
      ++trades_;
    } else {
      game_.DeclineTrade();
    }
  }

  // For each colour group `player` owns but for one street, held by a player without
  // buildings on it: twice the street's price for it, while $200 stays in hand.
  void TradeToCompleteGroups(PlayerIndex player) {
    constexpr Long kReserve = 200;
    for (Long group = 1; group <= 8; ++group) {
      if (CountOwnedInGroup(game_, player, group) != GroupSizeForDeedhold(group) - 1) continue;
      for (PropIndex prop : GroupMembers(game_.Props, group)) {
        const PlayerIndex owner = game_.Props(prop).Owner;
        const Long price = 2 * game_.Props(prop).Price;
        if (owner == 0 || owner == player || game_.Players(player).Cash - price < kReserve) continue;
        if (game_.ProposeTrade({player, owner, {}, {prop}, price, 0})) AnswerTrade();
      }
    }
  }

  // The partner sells a street for twice its price unless it holds another street of that
  // group itself, which it keeps for its own chance of the whole group.
  bool AcceptsToCompleteGroup(const TradeOffer& offer) const {
    for (PropIndex prop : offer.GetProps) {
      if (CountOwnedInGroup(game_, offer.Partner, game_.Props(prop).Group) > 1) return false;
    }
    return true;
  }

  std::string Check() {
    if (std::string why = CheckConsistency(game_); !why.empty()) return why;
    if (game_.Waiting.Kind == Decision::Roll && TurnStarts() != expectedTurnStarts_) {
      return "turns ended " + std::to_string(TurnStarts()) + " times, expected " + std::to_string(expectedTurnStarts_);
    }
    return {};
  }

  // Each roll hands play on exactly once. The turn panel shows once per turn, and once more
  // when a jailed player's choice has been answered.
  int TurnStarts() const { return table_.TurnPanelShows - table_.JailAsked; }

  // The questions a step leads to: the auction, the notice, the tax and jail choices (each
  // answered once with the step's drawn answer, then with the default).
  void AnswerQuestions() {
    for (;;) {
      switch (game_.Waiting.Kind) {
        case Decision::Auction: Bid(); break;
        case Decision::Notice: game_.CloseNotice(); break;
        case Decision::IncomeTax: game_.PayIncomeTax(std::exchange(answers_.tax, IncomeTaxChoice::Flat)); break;
        case Decision::JailChoice: game_.AnswerJail(std::exchange(answers_.jail, JailChoice::TryDoubles)); break;
        default: return;
      }
    }
  }

  void SettleDebt() {
    const PlayerIndex payer = game_.Debt->intPayer;
    if (!Chance(6)) {
      const PlayerRec& p = game_.Players(payer);
      SellBuildingsUntilCovered(payer);
      for (EntryIndex entry = 1; entry <= p.NumOwned && !FindMoneyFigures(game_).CanPay; ++entry) {
        game_.Mortgage(payer, entry);
      }
    }
    if (FindMoneyFigures(game_).CanPay && !Chance(3)) {
      game_.PayDebt();
    } else {
      game_.DeclareBankruptcy();
    }
  }

  void ShuffleMortgages(PlayerIndex player) {
    const PlayerRec& p = game_.Players(player);
    if (p.NumOwned == 0) return;
    const auto entry = static_cast<Integer>(1 + choices_() % static_cast<unsigned>(p.NumOwned));
    p.Owned(entry).Mortgaged ? game_.Redeem(player, entry) : game_.Mortgage(player, entry);
  }

  // A few clicks on the building buttons of random entries, allowed or not; the engine
  // refuses what the rules do not allow.
  void ChangeBuildingsAtRandom(PlayerIndex player) {
    const PlayerRec& p = game_.Players(player);
    if (p.NumOwned == 0) return;
    for (int click = 0; click < 4; ++click) {
      const auto entry = static_cast<Integer>(1 + choices_() % static_cast<unsigned>(p.NumOwned));
      if (game_.ChangeBuildings(static_cast<BuildingAction>(choices_() % 4), player, entry)) ++buildingChanges_;
    }
  }

  // Buildings go before mortgages: no street of a group that has any can be mortgaged.
  void SellBuildingsUntilCovered(PlayerIndex payer) {
    const PlayerRec& p = game_.Players(payer);
    for (bool sold = true; sold && !FindMoneyFigures(game_).CanPay;) {
      sold = false;
      for (EntryIndex entry = 1; entry <= p.NumOwned && !FindMoneyFigures(game_).CanPay; ++entry) {
        if (game_.ChangeBuildings(BuildingAction::SellHotel, payer, entry) ||
            game_.ChangeBuildings(BuildingAction::SellHouse, payer, entry)) {
          sold = true;
          ++buildingChanges_;
        }
      }
    }
  }

  // Bids, pauses and ticks until the auction is settled.
  void Bid() {
    // High ceilings leave winners short, so debts and bankruptcies come often.
    const int ceiling = game_.Props(game_.CurrentAuction->Prop).Price + static_cast<int>(choices_() % 8000);
    game_.AuctionPause();
    while (game_.Waiting.Kind == Decision::Auction) {
      const unsigned pick = choices_() % 100;
      if (pick < 60 && game_.CurrentAuction->NextBid <= ceiling) {
        game_.AuctionBid(static_cast<Integer>(1 + choices_() % kMaxPlayers));
      } else if (pick < 62) {
        game_.AuctionPause();
        if (Chance(4)) game_.CloseAuction();  // closed while paused
        else game_.AuctionPause();
      } else {
        game_.AuctionTick();
      }
    }
  }

  Builders builders_;
  Traders traders_;
  int players_;
  std::mt19937 choices_;
  SeededRandom dice_;
  FakeTable table_;
  modDeedhold game_;
  struct Answers {
    IncomeTaxChoice tax = IncomeTaxChoice::Flat;
    JailChoice jail = JailChoice::TryDoubles;
  } answers_;
  int rolls_ = 0;
  int buildingChanges_ = 0;
  int trades_ = 0;
  int expectedTurnStarts_ = 1;  // the first turn is shown by the game's start
};

}  // namespace deedhold::testing
