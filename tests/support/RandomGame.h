#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <tuple>

#include "engine/Game.h"
#include "tests/support/Consistency.h"
#include "tests/support/FakeTable.h"

namespace deedhold::testing {

// Dice from a seed.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  // 53 random bits scaled to [0, 1): the same values from every standard library.
  double Next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  void Reseed() override {}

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
  AtRandom,          // random offers, some of them refused, answered at random
  ToCompleteGroups,  // a player short of one street of a group offers twice its price for it
  Never,
};

// A headless game whose dice and every decision (buy, bid, build, mortgage, trade, pay or
// give up, the tax and jail choices) follow from one seed, checked for consistency after
// every step. `players` 0 draws the number of players from the seed too.
class RandomGame {
 public:
  explicit RandomGame(std::uint32_t seed, Builders builders = Builders::ClickAtRandom,
                      Traders traders = Traders::AtRandom, int players = 0)
      : builders_(builders),
        traders_(traders),
        players_(players),
        choices_(seed),
        dice_(seed * 7919ULL + 1),
        game_(table_, dice_) {
    table_.OnOffer = [this] { offerOpen_ = true; };
    table_.OnAuction = [this] { Bid(); };
  }

  // Plays until a player has won or `maxRolls` rolls were made, checking after every step.
  Outcome Play(int maxRolls) {
    game_.InitBoard();
    game_.OptDiceAnim = game_.OptMoveAnim = false;
    game_.OptAuction = !Chance(4);
    game_.OptFreeParkingMoney = !Chance(4);
    const int n = players_ != 0 ? players_ : 2 + static_cast<int>(choices_() % 7);
    std::vector<PlayerSetup> setups;
    for (int i = 1; i <= n; ++i) setups.push_back({"P" + std::to_string(i), i, ""});
    if (!game_.NewGame(setups, game_.RandomTurnOrder(static_cast<Integer>(n)))) return {"NewGame refused", false};
    // Poor players meet debts early, so most games reach bankruptcies and a winner.
    for (PlayerRec& p : game_.Players) {
      const Long keep = 100 + static_cast<Long>(choices_() % 500);
      game_.BankLedger += p.Cash - keep;
      p.Cash = keep;
    }

    for (int rolls = 0; rolls < maxRolls && game_.Winner == 0;) {
      if (std::string why = Check(); !why.empty()) return {why, false};
      table_.IncomeTaxAnswers = {Chance(2) ? IncomeTaxChoice::TenPercent : IncomeTaxChoice::Flat};
      table_.JailAnswers = {Chance(2) ? JailChoice::PayFee : JailChoice::TryDoubles};
      if (game_.ProposedTrade) {
        AnswerTrade();
      } else if (traders_ == Traders::AtRandom && AtRest() && Chance(4)) {
        if (std::string why = TradeAtRandom(game_.PanelPlayer()); !why.empty()) return {why, false};
      } else if (game_.Debt) {
        SettleDebt();
      } else if (offerOpen_) {
        offerOpen_ = false;
        if (builders_ == Builders::ClickAtRandom && Chance(4)) ChangeBuildingsAtRandom(game_.CurPlayer);
        Chance(3) ? game_.DeclineOffer() : game_.BuyOffer();
      } else if (game_.TurnState == kWaitingForDice) {
        if (Chance(5)) ShuffleMortgages(game_.CurPlayer);
        if (builders_ == Builders::ClickAtRandom && Chance(2)) ChangeBuildingsAtRandom(game_.CurPlayer);
        if (traders_ == Traders::ToCompleteGroups) TradeToCompleteGroups(game_.CurPlayer);
        if (builders_ == Builders::WheneverAffordable) BuildWhileAffordable(game_.CurPlayer);
        game_.ClickDice();
        ++rolls;
        ++expectedTurnStarts_;
      } else {
        return {"stuck in turn state " + std::to_string(game_.TurnState), false};
      }
    }
    if (std::string why = Inconsistency(game_, bankrupt_); !why.empty()) return {why, false};
    return {"", game_.Winner != 0, static_cast<int>(bankrupt_.count()), buildingChanges_, trades_};
  }

  const modDeedhold& Game() const { return game_; }
  const FakeTable& Table() const { return table_; }

 private:
  bool Chance(int oneIn) { return choices_() % static_cast<unsigned>(oneIn) == 0; }
  unsigned Below(long n) { return n > 0 ? static_cast<unsigned>(choices_() % static_cast<unsigned long>(n)) : 0; }

  // The dice or a debt wait, and nothing else: where a trade may be proposed.
  bool AtRest() const { return game_.Debt || (game_.TurnState == kWaitingForDice && !offerOpen_ && game_.Winner == 0); }

  // An offer of random properties and cash to a random player, now and then one the rules
  // refuse (a stranger's street, too much cash, oneself); the engine must refuse exactly those.
  std::string TradeAtRandom(Integer proposer) {
    TradeOffer offer{proposer, static_cast<Integer>(1 + Below(game_.NumPlayers)), {}, {}, 0, 0};
    for (const auto& [player, props, cash] : {std::tuple{offer.Proposer, &offer.GiveProps, &offer.GiveCash},
                                              std::tuple{offer.Partner, &offer.GetProps, &offer.GetCash}}) {
      const PlayerRec& p = game_.Players(player);
      for (unsigned pick = Below(3); pick > 0; --pick) {
        props->push_back(Chance(8) ? static_cast<Integer>(Below(kNumProps + 2))
                                   : p.NumOwned > 0 ? p.Owned(1 + Below(p.NumOwned)).PropNum : Integer{0});
      }
      if (Chance(2)) *cash = static_cast<Long>(Below(p.Cash + 20));
    }
    const bool allowed = game_.CanTrade(offer).Allowed();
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
  void TradeToCompleteGroups(Integer player) {
    constexpr Long kReserve = 200;
    for (Long group = 1; group <= 8; ++group) {
      if (game_.CountOwnedInGroup(player, group) != GroupSizeForDeedhold(group) - 1) continue;
      for (Integer prop : GroupMembers(game_.Props, group)) {
        const Integer owner = game_.Props(prop).Owner;
        const Long price = 2 * game_.Props(prop).Price;
        if (owner == 0 || owner == player || game_.Players(player).Cash - price < kReserve) continue;
        if (game_.ProposeTrade({player, owner, {}, {prop}, price, 0})) AnswerTrade();
      }
    }
  }

  // The partner sells a street for twice its price unless it holds another street of that
  // group itself, which it keeps for its own chance of the whole group.
  bool AcceptsToCompleteGroup(const TradeOffer& offer) const {
    for (Integer prop : offer.GetProps) {
      if (game_.CountOwnedInGroup(offer.Partner, game_.Props(prop).Group) > 1) return false;
    }
    return true;
  }

  std::string Check() {
    if (std::string why = Inconsistency(game_, bankrupt_); !why.empty()) return why;
    const bool resting = game_.TurnState == kWaitingForDice && !game_.Debt && !offerOpen_;
    if (resting && TurnStarts() != expectedTurnStarts_) {
      return "turns ended " + std::to_string(TurnStarts()) + " times, expected " + std::to_string(expectedTurnStarts_);
    }
    return {};
  }

  // Each roll hands play on exactly once; a jail fee settled through a debt hands it on
  // (to the payer again, or past a bankrupt) without a roll.
  int TurnStarts() const { return table_.TurnPanelShows - table_.JailAsked; }

  void SettleDebt() {
    const Integer payer = game_.Debt->intPayer;
    const bool jailFee = game_.Debt->ResumesTurn;
    if (!Chance(6)) {
      const PlayerRec& p = game_.Players(payer);
      SellBuildingsUntilCovered(payer);
      for (Integer entry = 1; entry <= p.NumOwned && !game_.FindMoneyFigures().CanPay; ++entry) {
        game_.Mortgage(payer, entry);
      }
    }
    if (jailFee) ++expectedTurnStarts_;
    if (game_.FindMoneyFigures().CanPay && !Chance(3)) {
      game_.PayDebt();
    } else {
      bankrupt_.set(static_cast<std::size_t>(payer));
      game_.DeclareBankruptcy();
    }
  }

  void ShuffleMortgages(Integer player) {
    const PlayerRec& p = game_.Players(player);
    if (p.NumOwned == 0) return;
    const auto entry = static_cast<Integer>(1 + choices_() % static_cast<unsigned>(p.NumOwned));
    p.Owned(entry).Mortgaged ? game_.Redeem(player, entry) : game_.Mortgage(player, entry);
  }

  // A few clicks on the building buttons of random entries, allowed or not; the engine
  // refuses what the rules do not allow.
  void ChangeBuildingsAtRandom(Integer player) {
    const PlayerRec& p = game_.Players(player);
    if (p.NumOwned == 0) return;
    for (int click = 0; click < 4; ++click) {
      const auto entry = static_cast<Integer>(1 + choices_() % static_cast<unsigned>(p.NumOwned));
      if (game_.ChangeBuildings(static_cast<BuildingAction>(choices_() % 4), player, entry)) ++buildingChanges_;
    }
  }

  // Round after round, one building on every street that may take one, so the groups rise
  // evenly until the reserve would be touched.
  void BuildWhileAffordable(Integer player) {
    constexpr Long kReserve = 200;
    const PlayerRec& p = game_.Players(player);
    for (bool built = true; built;) {
      built = false;
      for (Integer entry = 1; entry <= p.NumOwned; ++entry) {
        if (p.Cash - game_.Props(p.Owned(entry).PropNum).HouseCost < kReserve) continue;
        if (game_.ChangeBuildings(BuildingAction::BuyHouse, player, entry) ||
            game_.ChangeBuildings(BuildingAction::BuyHotel, player, entry)) {
          built = true;
          ++buildingChanges_;
        }
      }
    }
  }

  // Buildings go before mortgages: no street of a group that has any can be mortgaged.
  void SellBuildingsUntilCovered(Integer payer) {
    const PlayerRec& p = game_.Players(payer);
    for (bool sold = true; sold && !game_.FindMoneyFigures().CanPay;) {
      sold = false;
      for (Integer entry = 1; entry <= p.NumOwned && !game_.FindMoneyFigures().CanPay; ++entry) {
        if (game_.ChangeBuildings(BuildingAction::SellHotel, payer, entry) ||
            game_.ChangeBuildings(BuildingAction::SellHouse, payer, entry)) {
          sold = true;
          ++buildingChanges_;
        }
      }
    }
  }

  void Bid() {
    Auction& auction = *game_.CurrentAuction;
    // High ceilings leave winners short, so debts and bankruptcies come often.
    const int ceiling = game_.Props(auction.Prop).Price + static_cast<int>(choices_() % 8000);
    auction.PressPause();
    while (auction.Phase != AuctionPhase::Ended) {
      const unsigned pick = choices_() % 100;
      if (pick < 60 && auction.NextBid <= ceiling) {
        game_.AuctionBid(static_cast<Integer>(1 + choices_() % kMaxPlayers));
      } else if (pick < 62) {
        auction.PressPause();
        if (Chance(4)) auction.EndNow();  // closed while paused
        else auction.PressPause();
      } else {
        auction.Tick();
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
  PlayerSet bankrupt_;
  bool offerOpen_ = false;
  int buildingChanges_ = 0;
  int trades_ = 0;
  int expectedTurnStarts_ = 1;  // the first turn is shown by the game's start
};

}  // namespace deedhold::testing
