#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/Legality.h"
#include "engine/Move.h"
#include "engine/Queries.h"
#include "engine/Random.h"
#include "engine/TableInterface.h"

namespace deedhold {

// What the new-game dialog collects for one player.
struct PlayerSetup {
  std::string Name;
  Long IconNum = 1;  // 1..8 or kCustomIcon
  std::string IconFile;
  bool Computer = false;
};

// The rules of the game, operating on its state (the GameState it derives from, which the
// windows read) and reaching the screen and the dice through the two ports. Every change
// comes in as a Move through Apply, which checks it with Legality, runs the rules until the
// game waits for a player again, records that decision in Waiting and announces it once
// through TableInterface::DecisionWaiting. Nothing waits on the screen: a roll is decided
// at once, and the table shows what happened afterwards. In checked builds (no NDEBUG) the
// state's consistency is asserted after every move.
class modDeedhold : public GameState {
 public:
  modDeedhold(TableInterface& table, RandomSource& random);
  modDeedhold(const modDeedhold&) = delete;
  modDeedhold& operator=(const modDeedhold&) = delete;

  // The state as a value, to copy at rest.
  const GameState& State() const { return *this; }
  // Puts a copied state back (the dice stay as they are) and announces its waiting
  // decision. A state that is not at rest or not sound (CheckConsistency) is refused:
  // false, and nothing changes.
  bool Restore(const GameState& state);
  // Takes up a saved game: its state as saved, the tokens placed, the turn panel shown, and
  // its waiting decision announced. False, and nothing changed, as for Restore.
  bool Resume(const GameState& state);

  // ---- Start ----
  // Fills the property table and resets the rules' options.
  void InitBoard();
  // Fills Players, NumPlayers and TurnOrder (a permutation of 1..N) and starts the game.
  // False (and nothing changed) for fewer than 2 or more than 8 players or a bad order.
  bool NewGame(const std::vector<PlayerSetup>& players, const std::vector<Integer>& turnOrder);
  // A random permutation of 1..n from the shared random source.
  std::vector<Integer> RandomTurnOrder(Integer n);

  // ---- The one door ----
  // Applies `move` when Legality allows it and returns empty; otherwise returns why not and
  // changes nothing.
  std::string Apply(const Move& move);

  // ---- Answers as the seat asked would give them; each builds a move for Apply ----
  // The asked seat is the player the decision waits for, playing from the computers when
  // the seat is a computer's. True when applied.
  bool ClickDice();
  bool BuyOffer();
  bool DeclineOffer();
  // The auction's pause button, pressed at the table.
  bool AuctionPause();
  // A bid for `player`; a bid past the 16-bit limit is refused with a message.
  BidOutcome AuctionBid(PlayerIndex player);
  // One second of the clock. True when the count ran out and the sale was settled.
  bool AuctionTick();
  // The auction's window closed: refused while the auction runs.
  bool CloseAuction();
  bool PayIncomeTax(IncomeTaxChoice choice);
  bool AnswerJail(JailChoice choice);
  bool PayDebt();
  bool DeclareBankruptcy();
  bool CloseNotice();
  bool ProposeTrade(const TradeOffer& offer);
  bool AcceptTrade();
  bool DeclineTrade();
  bool Mortgage(PlayerIndex player, EntryIndex entry);
  bool Redeem(PlayerIndex player, EntryIndex entry);
  bool ChangeBuildings(BuildingAction action, PlayerIndex player, EntryIndex entry);

  // ---- Steps of a turn; tests start from a position with them ----
  // Ends the current player's turn once; stay keeps the same player after doubles.
  void EndTurn(bool stay);
  // Makes the player of turn slot `slot` current and asks for the dice (or the jail choice).
  void ShowTurn(SlotIndex slot);
  // Acts on the space the current player's token stands on.
  void ResolveLanding();
  // The one way a payment is made: at once when the payer's cash covers it, else owed
  // through the raise-money window (Decision::RaiseMoney). Paid, the turn goes on as the
  // payment's reason says. A bill naming no player, a stray receiver or property, or a
  // negative amount is refused (false).
  bool Charge(const PendingDebt& bill);

  // Puts the player's token on its space at once.
  void PlaceToken(PlayerIndex player);
  // A message for the message line.
  void AddMarquee(const std::string& msg);

  RandomSource& Random() { return random_; }

 private:
  class CheckOnExit;

  // The seat `player` plays from: the computers for a computer's seat, else a window.
  MoveSource SeatOf(PlayerIndex player) const;
  // Applies a move already found legal.
  void Carry(const Move& move);
  // Posts what the players see a computer choose, where the move's rules post nothing.
  void Announce(const Move& move);

  // Records the decision the game now waits for and announces it.
  void Await(Decision kind, PlayerIndex player, NoticeKind notice = NoticeKind::Chest);
  // Starts answering `kind`: false when it is not the decision waiting. The game is not
  // at rest until the answer's operation awaits the next decision.
  bool Take(Decision kind);

  void RollAndMove();
  void AdvanceToken();
  void PlaceAllTokens();
  // The current player goes on to roll (after the jail choice or the jail fee).
  void ResumeTurn();
  void LandOnProperty(SpaceIndex pos, PlayerIndex player);
  void CollectFreeParking(PlayerIndex player);
  void Buy();
  void Decline();
  void Bid(PlayerIndex player);
  void Tick();
  void EndAuction();
  void SettleAuction();
  void ChooseIncomeTax(IncomeTaxChoice choice);
  void ChooseJail(JailChoice choice);
  void SettleDebt();
  void GoBankrupt();
  void Propose(const TradeOffer& offer);
  void AnswerTrade(bool accept);
  void MortgageEntry(PlayerIndex player, EntryIndex entry);
  void RedeemEntry(PlayerIndex player, EntryIndex entry);
  void Build(BuildingAction action, PlayerIndex player, EntryIndex entry);
  // Pays `bill` to `to`, passes a bought property, and ends the turn (or, for the jail
  // fee, lets the player roll).
  void Pay(const PendingDebt& bill, PlayerIndex to);

  // Money moves only through these: between a player and the bank, the pot or another player.
  bool CreditPlayer(PlayerIndex player, Long amount);
  void DebitPlayer(PlayerIndex player, Long amount);
  void PayToPot(Long amount);
  void Transfer(PlayerIndex payer, PlayerIndex to, Long amount);
  // Transfers and posts `post`; a player who cannot hold the amount refuses it, and then
  // nothing moves and one message says so.
  void Settle(PlayerIndex payer, PlayerIndex to, Long amount, const std::string& post);
  void GiveProperty(PlayerIndex player, PropIndex prop);
  // Carries out `offer`, already checked: properties keep their mortgages and join the
  // receiver's list at its end in the offer's order, cash moves through the bank's ledger,
  // and one message names both players and both sides.
  void Trade(const TradeOffer& offer);
  // Moves `prop`, mortgage and all, from `from`'s list to the end of `to`'s list.
  void HandOver(PlayerIndex from, PropIndex prop, PlayerIndex to);
  // The game waits again for the decision a trade's proposal interrupted.
  void ResumeAfterTrade();

  TableInterface& table_;
  RandomSource& random_;
  int operationsRunning_ = 0;  // nested operations under way, for CheckOnExit
};

// Asserts the state's consistency as an operation returns, in checked builds. An operation
// that another one calls is checked once, with its caller, as the outermost one returns:
// that is the state a caller outside the engine sees, and checking at every nested return
// cost the test games several times over.
class modDeedhold::CheckOnExit {
 public:
#ifdef NDEBUG
  explicit CheckOnExit(modDeedhold&) {}
#else
  explicit CheckOnExit(modDeedhold& game) : game_(game) { ++game_.operationsRunning_; }
  ~CheckOnExit() {
    if (--game_.operationsRunning_ == 0) AssertConsistent(game_);
  }
#endif
  CheckOnExit(const CheckOnExit&) = delete;
  CheckOnExit& operator=(const CheckOnExit&) = delete;

#ifndef NDEBUG
 private:
  modDeedhold& game_;
#endif
};

// The turn order of fixed places: slot s holds the first player 1..n whose place is s;
// slots no player holds are filled with the unplaced players in the order of their places.
// places[i - 1] is player i's place, 1..8.
std::vector<Integer> FixedTurnOrder(const std::vector<Integer>& places, Integer n);

}  // namespace deedhold
