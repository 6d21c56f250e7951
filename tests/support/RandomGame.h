#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <variant>

#include "engine/Game.h"
#include "tests/support/Arrange.h"
#include "tests/support/Building.h"
#include "tests/support/FakeTable.h"
#include "tests/support/PlayedMoves.h"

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

// Which dice a random game rolls.
enum class DiceKind {
  Game,        // the game's own, seeded from the seed: a game saved with its moves replays
  AsRecorded,  // the generator the fixed-seed signature was recorded with, which has no state to save
};

// The dice of a random game, of either kind.
class RandomGameDice final : public RandomSource {
  using Dice = std::variant<GameDice, SeededRandom>;

 public:
  RandomGameDice(DiceKind kind, std::uint64_t seed)
      : dice_(kind == DiceKind::Game ? Dice(GameDice(seed)) : Dice(SeededRandom(seed))) {}
  double Next() override { return std::visit([](auto& dice) { return dice.Next(); }, dice_); }
  // The state of the game's dice; empty for the recorded generator.
  std::optional<GameDice::State> Saved() const {
    if (const auto* dice = std::get_if<GameDice>(&dice_)) return dice->Saved();
    return std::nullopt;
  }
  // Rolls on as the game's dice in `state`. False, and nothing changed, for a state that never rolls.
  bool Restore(const GameDice::State& state) {
    GameDice dice;
    if (!dice.Restore(state)) return false;
    dice_ = dice;
    return true;
  }

 private:
  Dice dice_;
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
// every step. It answers only what the game's waiting decision asks, and only with moves,
// which it keeps with the game's start so that the game can be saved and replayed.
// `players` 0 draws the number of players from the seed too.
class RandomGame {
 public:
  explicit RandomGame(std::uint32_t seed, Builders builders = Builders::ClickAtRandom,
                      Traders traders = Traders::Never, int players = 0, DiceKind dice = DiceKind::Game)
      : builders_(builders),
        traders_(traders),
        players_(players),
        choices_(seed),
        dice_(dice, seed * 7919ULL + 1),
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
        played_(other.played_),
        rolls_(other.rolls_),
        buildingChanges_(other.buildingChanges_),
        trades_(other.trades_),
        expectedTurnStarts_(other.expectedTurnStarts_),
        countFromNextRoll_(other.countFromNextRoll_) {
    game_.Restore(state);
    table_ = other.table_;  // the restored decision's announcement is not a new one
    table_.OnDecision = nullptr;
  }
  // The same, rolling on with the game's dice in `dice` (the original's, read back from a file).
  RandomGame(const RandomGame& other, const GameState& state, const GameDice::State& dice)
      : RandomGame(other, state) {
    dice_.Restore(dice);
  }
  RandomGame& operator=(const RandomGame&) = delete;

  // Sets up a game of 2 to 8 poor players with random options; the game begins from there.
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
    played_.Begin(game_.State(), dice_.Saved().value_or(GameDice::State{}));
    return true;
  }

  // One step: answers the decision that waits, and the questions that follow within the
  // same step. Empty when every check held, else what went wrong.
  std::string Step() {
    if (std::string why = Check(); !why.empty()) return why;
    refused_.clear();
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
        AnswerWith(Chance(3) ? MoveKind::Decline : MoveKind::Buy);
        break;
      case Decision::Roll:
        if (Chance(5)) ShuffleMortgages(current);
        if (builders_ == Builders::ClickAtRandom && Chance(2)) ChangeBuildingsAtRandom(current);
        if (traders_ == Traders::ToCompleteGroups) TradeToCompleteGroups(current);
        if (builders_ == Builders::WheneverAffordable) {
          buildingChanges_ += BuildWhileAffordable(game_, current, 200, [this](const Move& move) { return Try(move); });
        }
        AnswerWith(MoveKind::Roll);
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
    return refused_;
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
  // For a game taken up from a file, whose turns so far were not counted here: the count of
  // turns that end once each begins at its next roll.
  void CountTurnsFromTheNextRoll() { countFromNextRoll_ = true; }

  // The game as it began, the dice's state then, and the moves played since.
  const PlayedMoves& Played() const { return played_; }
  // The state of the game's dice now; empty for the recorded generator.
  std::optional<GameDice::State> Dice() const { return dice_.Saved(); }

 private:
  bool Chance(int oneIn) { return choices_() % static_cast<unsigned>(oneIn) == 0; }
  unsigned Below(long n) { return n > 0 ? static_cast<unsigned>(choices_() % static_cast<unsigned long>(n)) : 0; }

  // A move the rules may refuse, as a click on a button that does not apply; true when taken.
  bool Try(const Move& move) { return played_.Apply(game_, move).empty(); }
  // An answer to the waiting decision, which the rules must take: a refusal fails the step.
  void Answer(const Move& move) {
    if (std::string why = played_.Apply(game_, move); !why.empty() && refused_.empty()) refused_ = "refused: " + why;
  }
  // The answer of kind `kind` from the player the decision waits for.
  void AnswerWith(MoveKind kind) { Answer(deedhold::Answer(kind, game_.Waiting.Player, Seat(game_.Waiting.Player))); }
  MoveSource Seat(PlayerIndex player) const { return SeatOf(game_, player); }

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
    if (Try(TradeMove(offer, Seat(proposer))) != allowed) return "ProposeTrade disagrees with CanTrade";
    return {};
  }

  void AnswerTrade() {
    if (traders_ == Traders::AtRandom ? Chance(2) : AcceptsToCompleteGroup(*game_.ProposedTrade)) {
      AnswerWith(MoveKind::AcceptTrade);
      ++trades_;
    } else {
      AnswerWith(MoveKind::DeclineTrade);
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
        if (Try(TradeMove({player, owner, {}, {prop}, price, 0}, Seat(player)))) AnswerTrade();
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
    if (game_.Waiting.Kind == Decision::Roll && std::exchange(countFromNextRoll_, false)) {
      expectedTurnStarts_ = TurnStarts();
    }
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
    while (refused_.empty()) {
      switch (game_.Waiting.Kind) {
        case Decision::Auction: Bid(); break;
        case Decision::Notice: AnswerWith(MoveKind::CloseNotice); break;
        case Decision::IncomeTax: {
          const PlayerIndex player = game_.Waiting.Player;
          Answer(TaxMove(player, std::exchange(answers_.tax, IncomeTaxChoice::Flat), Seat(player)));
          break;
        }
        case Decision::JailChoice: {
          const PlayerIndex player = game_.Waiting.Player;
          Answer(JailMove(player, std::exchange(answers_.jail, JailChoice::TryDoubles), Seat(player)));
          break;
        }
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
        Try(HoldingMove(MoveKind::Mortgage, payer, entry, Seat(payer)));
      }
    }
    AnswerWith(FindMoneyFigures(game_).CanPay && !Chance(3) ? MoveKind::PayDebt : MoveKind::Bankruptcy);
  }

  void ShuffleMortgages(PlayerIndex player) {
    const PlayerRec& p = game_.Players(player);
    if (p.NumOwned == 0) return;
    const auto entry = static_cast<Integer>(1 + choices_() % static_cast<unsigned>(p.NumOwned));
    Try(HoldingMove(p.Owned(entry).Mortgaged ? MoveKind::Redeem : MoveKind::Mortgage, player, entry, Seat(player)));
  }

  // A few clicks on the building buttons of random entries, allowed or not; the engine
  // refuses what the rules do not allow.
  void ChangeBuildingsAtRandom(PlayerIndex player) {
    const PlayerRec& p = game_.Players(player);
    if (p.NumOwned == 0) return;
    for (int click = 0; click < 4; ++click) {
      const auto entry = static_cast<Integer>(1 + choices_() % static_cast<unsigned>(p.NumOwned));
      if (Try(BuildMove(static_cast<BuildingAction>(choices_() % 4), player, entry, Seat(player)))) ++buildingChanges_;
    }
  }

  // Buildings go before mortgages: no street of a group that has any can be mortgaged.
  void SellBuildingsUntilCovered(PlayerIndex payer) {
    const PlayerRec& p = game_.Players(payer);
    for (bool sold = true; sold && !FindMoneyFigures(game_).CanPay;) {
      sold = false;
      for (EntryIndex entry = 1; entry <= p.NumOwned && !FindMoneyFigures(game_).CanPay; ++entry) {
        if (Try(BuildMove(BuildingAction::SellHotel, payer, entry, Seat(payer))) ||
            Try(BuildMove(BuildingAction::SellHouse, payer, entry, Seat(payer)))) {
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
    const Move pause = deedhold::Answer(MoveKind::AuctionPause, 0);
    Answer(pause);
    while (game_.Waiting.Kind == Decision::Auction && refused_.empty()) {
      const unsigned pick = choices_() % 100;
      if (pick < 60 && game_.CurrentAuction->NextBid <= ceiling) {
        // Now and then a player who is not in the game or not in the auction: refused.
        const auto bidder = static_cast<Integer>(1 + choices_() % kMaxPlayers);
        Try(deedhold::Answer(MoveKind::Bid, bidder, Seat(bidder)));
      } else if (pick < 62) {
        Answer(pause);
        if (Chance(4)) Answer(deedhold::Answer(MoveKind::CloseAuction, 0));  // closed while paused
        else Answer(pause);
      } else {
        Answer(ClockTick());
      }
    }
  }

  Builders builders_;
  Traders traders_;
  int players_;
  std::mt19937 choices_;
  RandomGameDice dice_;
  FakeTable table_;
  modDeedhold game_;
  PlayedMoves played_;
  std::string refused_;  // the first answer the rules refused in this step
  struct Answers {
    IncomeTaxChoice tax = IncomeTaxChoice::Flat;
    JailChoice jail = JailChoice::TryDoubles;
  } answers_;
  int rolls_ = 0;
  int buildingChanges_ = 0;
  int trades_ = 0;
  int expectedTurnStarts_ = 1;  // the first turn is shown by the game's start
  bool countFromNextRoll_ = false;
};

}  // namespace deedhold::testing
