#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Auction.h"
#include "engine/Board.h"
#include "engine/Random.h"
#include "engine/TableInterface.h"

namespace deedhold {

// A debt waiting in the raise-money window until the payer covers it or gives up.
struct PendingDebt {
  std::string PayCap;   // what the payment is for
  Long AmountNeeded = 0;
  Integer intPayer = 0;
  std::string strPost;  // posted once paid
  Integer intTo = 0;    // kToPot, kToBank or a player index
  Integer intPropToGet = -1;  // -1, or the property that passes to the payer on payment
  // The jail fee: paying lets the player roll instead of ending the turn.
  bool ResumesTurn = false;
};

// What the game is doing, as `TurnState` holds it. The dice act only on kWaitingForDice.
inline constexpr Long kNoTurnWaiting = 0;  // before the first game, and while a debt waits
inline constexpr Long kWaitingForDice = 1;
inline constexpr Long kDiceRolling = 2;
inline constexpr Long kTokenMoving = 3;
inline constexpr Long kResolvingLanding = 4;
inline constexpr Long kOnProperty = 5;  // rent, the purchase offer or an auction
inline constexpr Long kOnChest = 6;
inline constexpr Long kOnChance = 7;
inline constexpr Long kIncomeTaxOpen = 8;
inline constexpr Long kJailChoiceOpen = 9;
inline constexpr Long kOnLuxuryTax = 10;

inline constexpr Integer kToPot = -1;
inline constexpr Integer kToBank = 0;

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

// The whole game: its state as the windows read it, and every rule.
class modDeedhold {
 public:
  modDeedhold(TableInterface& table, RandomSource& random);
  modDeedhold(const modDeedhold&) = delete;
  modDeedhold& operator=(const modDeedhold&) = delete;

  // ---- State ----
  OneBased<PlayerRec> Players;
  Integer NumPlayers = 0;
  OneBased<PropertyRec> Props;
  OneBased<Integer> TurnOrder;
  Integer CurPlayer = 0;
  Long TurnState = kNoTurnWaiting;
  Integer DiceTotal = 0;
  bool RolledDoubles = false;
  Integer DoublesCount = 0;
  bool OptDiceAnim = true;
  bool OptMoveAnim = true;
  bool OptFreeParkingMoney = true;
  bool OptAuction = false;
  bool OptShowMarquee = true;  // the message line is shown; hidden, it drops messages
  Integer OfferProp = 0;
  Integer OfferPlayer = 0;
  std::string MarqueeText;
  Integer FreeParkingCash = 0;
  // Money the bank has taken in minus what it has paid out, so that players' cash,
  // the pot and the bank always add up to what the game started with.
  std::int64_t BankLedger = 0;
  std::optional<PendingDebt> Debt;
  std::optional<Auction> CurrentAuction;
  Integer Winner = 0;  // the last player left in the turn order; the dice stay inert

  // ---- Start ----
  // Fills the property table and resets the options.
  void InitBoard();
  // Fills Players, NumPlayers and TurnOrder (a permutation of 1..N) and starts the game.
  // False (and nothing changed) for fewer than 2 or more than 8 players or a bad order.
  bool NewGame(const std::vector<PlayerSetup>& players, const std::vector<Integer>& turnOrder);
  // Places the tokens and shows the turn of slot 1.
  void StartGame();

  // ---- Turn ----
  // A click on a die: rolls only while the game waits for the dice.
  void ClickDice();
  void RollAndMove();
  // False when the program is closing and the move was abandoned.
  bool AdvanceToken();
  void PlaceToken(Integer player, bool allPlayers, bool measureOffsets, bool loadIcons);
  // Ends the current player's turn once; stay keeps the same player after doubles.
  void EndTurn(bool stay);
  // Makes the player of turn slot `slot` current and waits for the dice.
  void ShowTurn(Integer slot);
  // Queues a message for the message line; dropped while the line is hidden.
  void AddMarquee(const std::string& msg);

  // ---- Landing ----
  void ResolveLanding();
  void LandOnProperty(Integer pos, Integer player);
  void PayRent(Integer payer, Integer prop);
  // The rent `prop` charges now, with the last dice total for utilities.
  Long RentFor(Integer prop) const;
  void ChestNotice(Integer pos, Integer player);
  void ChanceNotice(Integer pos, Integer player);
  void LandOnIncomeTax(Integer player);
  void CollectFreeParking(Integer player);
  void PayLuxuryTax(Integer player);
  bool OwnsGroup(Integer player, Long group) const;
  // How many members of `group` `player` owns (the title-deed marks and rents).
  int CountOwnedInGroup(Integer player, Long group) const;

  // ---- Offers and auctions ----
  void OfferProperty(Integer prop, Integer player);
  // "Buy": a buyer who can no longer cover the price settles through the raise-money window.
  void BuyOffer();
  // "Don't Buy" or "Auction", by the auction option at the moment of the click.
  void DeclineOffer();
  // A bid in CurrentAuction for `player`; a bid past the 16-bit limit is refused with a message.
  BidOutcome AuctionBid(Integer player);
  // Settles CurrentAuction after its window has closed, and ends the turn. Without a bid
  // the property stays with the bank.
  void FinishAuction();

  // ---- Taxes and jail ----
  // Cash plus printed prices and buildings, in wide arithmetic so it cannot overflow.
  std::int64_t TotalWorth(Integer player) const;
  // 10 % of the worth, halves to the even neighbour.
  std::int64_t IncomeTaxPercent(Integer player) const;
  void PayIncomeTax(IncomeTaxChoice choice);
  // "Pay $50": leaves jail at once; a short payer settles before rolling.
  void PayJailFee();

  // ---- Debts ----
  void DoFindMoney(const std::string& PayCap, Long AmountNeeded, Integer intPayer, const std::string& strPost,
                   Integer intTo, Integer intPropToGet);
  DebtFigures FindMoneyFigures() const;
  // "Pay": refused (false) while the cash does not cover the debt.
  bool PayDebt();
  void DeclareBankruptcy();
  // The player the player panel shows and acts for: the payer while a debt waits in the
  // raise-money window, otherwise the current player.
  Integer PanelPlayer() const;

  // ---- Mortgages ----
  // Mortgage or redeem entry `ownedIndex` of the player's list; false when refused
  // (already in that state, or the redemption price exceeds the cash).
  bool Mortgage(Integer player, Integer ownedIndex);
  bool Redeem(Integer player, Integer ownedIndex);
  // The entry is mortgaged and the cash covers its redemption price.
  bool CanRedeem(Integer player, Integer ownedIndex) const;
  // The entry is unmortgaged and no street of its group carries buildings.
  bool CanMortgage(Integer player, Integer ownedIndex) const;

  // ---- Buildings ----
  // Whether `action` may be done now on entry `ownedIndex` of `player`'s list: a street of a
  // group the player owns whole, the player the panel acts for, never while the dice roll or
  // a token moves, and only selling while a debt waits. Houses are built and sold evenly
  // across the group, never beside a mortgaged street; the bank's stock has no limit.
  bool CanChangeBuildings(BuildingAction action, Integer player, Integer ownedIndex) const;
  // Does `action` when allowed: the cost goes to the bank, a sale pays half of it back, and
  // the message line names the player, the building and the street. False when refused.
  bool ChangeBuildings(BuildingAction action, Integer player, Integer ownedIndex);
  // Some street of `group` that `player` owns carries buildings.
  bool GroupHasBuildings(Integer player, Long group) const;

  // ---- Turn order ----
  // A random permutation of 1..n from the shared random source.
  std::vector<Integer> RandomTurnOrder(Integer n);

  RandomSource& Random() { return random_; }

 private:
  // Money moves only through these: between a player and the bank, the pot or another player.
  bool CreditPlayer(Integer player, Long amount);
  void DebitPlayer(Integer player, Long amount);
  void PayToPot(Long amount);
  void Transfer(Integer payer, Integer to, Long amount);
  // Transfers and posts `post`; a player who cannot hold the amount refuses it, and then
  // nothing moves and one message says so.
  void Settle(Integer payer, Integer to, Long amount, const std::string& post);
  void GiveProperty(Integer player, Integer prop);
  void OpenDebt(PendingDebt debt);
  // Pays `amount` to `paidTo` and ends the turn; when the cash falls short the payment waits
  // in the raise-money window instead, owed to `debtTo`, with the dice inert until it is settled.
  void PayOrOwe(Integer payer, Long amount, Integer paidTo, Integer debtTo, const std::string& payCap,
                const std::string& post);
  int SlotOf(Integer player) const;

  TableInterface& table_;
  RandomSource& random_;
};

// The turn order of fixed places: slot s holds the first player 1..n whose place is s;
// slots no player holds are filled with the unplaced players in the order of their places.
// places[i - 1] is player i's place, 1..8.
std::vector<Integer> FixedTurnOrder(const std::vector<Integer>& places, Integer n);

}  // namespace deedhold
