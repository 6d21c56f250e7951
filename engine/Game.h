#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/TableInterface.h"

namespace deedhold {

struct DebtFigures {
  Long Needed = 0;
  Long Cash = 0;
  Long Left = 0;  // never below 0
  bool CanPay = false;
};

// What the Improvements tab offers on a street.
enum class BuildingAction { BuyHouse, BuyHotel, SellHouse, SellHotel };

// What the new-game dialog collects for one player.
struct PlayerSetup {
  std::string Name;
  Long IconNum = 1;  // 1..8 or kCustomIcon
  std::string IconFile;
  bool Computer = false;
};

// The rules of the game, operating on its state (the GameState it derives from, which the
// windows read) and reaching the screen and the dice through the two ports. Every
// operation runs until the game waits for a person again, records that decision in Waiting
// and announces it once through TableInterface::DecisionWaiting. The answering operations
// act only on the decision they answer and refuse (false, nothing changed) otherwise. In
// checked builds (no NDEBUG) the state's consistency is asserted after every operation.
// A player, property, turn slot, owned entry or building count out of range is refused in
// the same way: an operation returns false (or does nothing) and changes nothing, a query
// answers no, 0 or nothing owed.
class modDeedhold : public GameState {
 public:
  modDeedhold(TableInterface& table, RandomSource& random);
  modDeedhold(const modDeedhold&) = delete;
  modDeedhold& operator=(const modDeedhold&) = delete;

  // The state as a value, to copy at rest.
  const GameState& State() const { return *this; }
  // Puts a copied state back (the dice and the screen stay as they are) and announces its
  // waiting decision. A state that is not at rest or not sound (CheckConsistency) is
  // refused: false, and nothing changes.
  bool Restore(const GameState& state);
  // Takes up a saved game: its state as saved, the tokens placed with their pictures, the
  // turn panel and the message line's queue shown, and its waiting decision announced. The
  // state must be at rest.
  void Resume(const GameState& state);

  // ---- Start ----
  // Fills the property table and resets the options.
  void InitBoard();
  // Fills Players, NumPlayers and TurnOrder (a permutation of 1..N) and starts the game.
  // False (and nothing changed) for fewer than 2 or more than 8 players or a bad order.
  bool NewGame(const std::vector<PlayerSetup>& players, const std::vector<Integer>& turnOrder);
  // A random permutation of 1..n from the shared random source.
  std::vector<Integer> RandomTurnOrder(Integer n);

  // ---- Answers: each acts only on the decision it answers ----
  // Decision::Roll: rolls and moves, with the animation's pauses (not at rest meanwhile).
  bool ClickDice();
  // Decision::Offer. "Buy": a buyer who can no longer cover the price owes it instead.
  bool BuyOffer();
  // Decision::Offer. "Don't Buy" or "Auction", by the auction option at the moment of the click.
  bool DeclineOffer();
  // Decision::Auction: begin, pause or resume, as the auction's phase requires.
  bool AuctionPause();
  // Decision::Auction: a bid for `player`; a bid past the 16-bit limit is refused with a message.
  BidOutcome AuctionBid(PlayerIndex player);
  // Decision::Auction: one second passed. True when the count ran out and the sale was settled.
  bool AuctionTick();
  // Decision::Auction: the window was closed. Refused while the auction runs; otherwise
  // settles the sale as it stands (without a bid the property stays with the bank).
  bool CloseAuction();
  // Decision::IncomeTax.
  bool PayIncomeTax(IncomeTaxChoice choice);
  // Decision::JailChoice. Paying leaves jail at once; a short payer owes the fee before rolling.
  bool AnswerJail(JailChoice choice);
  // Decision::RaiseMoney. "Pay": refused while the cash does not cover the debt.
  bool PayDebt();
  // Decision::RaiseMoney. The payer leaves the game; the last one left wins.
  bool DeclareBankruptcy();
  // Decision::Notice: the chest or chance box was closed; the turn ends.
  bool CloseNotice();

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

  // Puts the player's token on its space.
  void PlaceToken(PlayerIndex player);
  // Queues a message for the message line; dropped while the line is hidden.
  void AddMarquee(const std::string& msg);

  // ---- Queries ----
  // The rent `prop` charges now, with the last dice total for utilities.
  Long RentFor(PropIndex prop) const;
  bool OwnsGroup(PlayerIndex player, Long group) const;
  // How many members of `group` `player` owns (the title-deed marks and rents).
  int CountOwnedInGroup(PlayerIndex player, Long group) const;
  // Cash plus printed prices and buildings, in wide arithmetic so it cannot overflow.
  std::int64_t TotalWorth(PlayerIndex player) const;
  // 10 % of the worth, halves to the even neighbour.
  std::int64_t IncomeTaxPercent(PlayerIndex player) const;
  DebtFigures FindMoneyFigures() const;
  // The player the player panel shows and acts for: the payer while a debt waits in the
  // raise-money window, otherwise the current player.
  PlayerIndex PanelPlayer() const;

  // ---- Mortgages ----
  // Mortgage or redeem entry `entry` of the player's list; false when refused
  // (already in that state, or the redemption price exceeds the cash).
  bool Mortgage(PlayerIndex player, EntryIndex entry);
  bool Redeem(PlayerIndex player, EntryIndex entry);
  // The entry is mortgaged and the cash covers its redemption price.
  bool CanRedeem(PlayerIndex player, EntryIndex entry) const;
  // The entry is unmortgaged and no street of its group carries buildings.
  bool CanMortgage(PlayerIndex player, EntryIndex entry) const;

  // ---- Buildings ----
  // Whether `action` may be done now on entry `entry` of `player`'s list: a street of a
  // group the player owns whole, the player the panel acts for, only while the game is at
  // rest, and only selling while a debt waits. Houses are built and sold evenly across the
  // group, never beside a mortgaged street; the bank's stock has no limit.
  bool CanChangeBuildings(BuildingAction action, PlayerIndex player, EntryIndex entry) const;
  // Does `action` when allowed: the cost goes to the bank, a sale pays half of it back, and
  // the message line names the player, the building and the street. False when refused.
  bool ChangeBuildings(BuildingAction action, PlayerIndex player, EntryIndex entry);
  // Some street of `group` that `player` owns carries buildings.
  bool GroupHasBuildings(PlayerIndex player, Long group) const;
  // The buildings on property `prop` (0..kMaxHouses, or kHotel) as its owner's list holds
  // them; 0 while the bank holds it.
  Integer BuildingsOn(PropIndex prop) const;

  // ---- Trades ----
  // Whether `offer` may be proposed now, or the first reason it may not: the proposer is the
  // player the dice or the raise-money window wait for; the partner is another player still
  // in the game; each side gives only its own properties of groups without buildings, and
  // cash from 0 to what it holds; something changes hands; and neither side's cash
  // overflows with what it receives.
  TradeCheck CanTrade(const TradeOffer& offer) const;
  // Puts `offer` to its partner and waits for the answer (Decision::TradeAnswer); false (and
  // nothing recorded) when CanTrade refuses it.
  bool ProposeTrade(const TradeOffer& offer);
  // Decision::TradeAnswer. Accepting carries ProposedTrade out, declining changes nothing but
  // the message line; either way the game waits again for what the proposal interrupted
  // (the dice, or the raise-money window).
  bool AcceptTrade();
  bool DeclineTrade();

  RandomSource& Random() { return random_; }

 private:
  class CheckOnExit;

  // Records the decision the game now waits for and announces it.
  void Await(Decision kind, PlayerIndex player, NoticeKind notice = NoticeKind::Chest);
  // Starts answering `kind`: false when it is not the decision waiting. The game is not
  // at rest until the answer's operation awaits the next decision.
  bool Take(Decision kind);

  void RollAndMove();
  // False when the program is closing and the move was abandoned.
  bool AdvanceToken();
  void PlaceAllTokens();
  // The current player goes on to roll (after the jail choice or the jail fee).
  void ResumeTurn();
  void LandOnProperty(SpaceIndex pos, PlayerIndex player);
  void CollectFreeParking(PlayerIndex player);
  void SettleAuction();
  // Pays `bill` to `to`, passes a bought property, and ends the turn (or, for the jail
  // fee, lets the player roll).
  void Pay(const PendingDebt& bill, PlayerIndex to);
  SlotIndex SlotOf(PlayerIndex player) const;
  // Entry `entry` of `player`'s list, or null when either number is out of range.
  const OwnedRec* FindEntry(PlayerIndex player, EntryIndex entry) const;

  // Money moves only through these: between a player and the bank, the pot or another player.
  bool CreditPlayer(PlayerIndex player, Long amount);
  // The player's cash can take `amount` more: what a query asks before promising a credit.
  bool CashCanTake(PlayerIndex player, Long amount) const;
  void DebitPlayer(PlayerIndex player, Long amount);
  void PayToPot(Long amount);
  void Transfer(PlayerIndex payer, PlayerIndex to, Long amount);
  // Transfers and posts `post`; a player who cannot hold the amount refuses it, and then
  // nothing moves and one message says so.
  void Settle(PlayerIndex payer, PlayerIndex to, Long amount, const std::string& post);
  void GiveProperty(PlayerIndex player, PropIndex prop);
  // CanTrade's checks of what changes hands, leaving out whether the game waits for the proposer.
  TradeCheck CheckTradeContents(const TradeOffer& offer) const;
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
  int operationsRunning_ = 0;  // nested public operations under way, for CheckOnExit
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
