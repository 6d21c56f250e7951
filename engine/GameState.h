#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Auction.h"
#include "engine/Board.h"
#include "engine/Trade.h"

namespace deedhold {

inline constexpr PlayerIndex kToPot = -1;
inline constexpr PlayerIndex kToBank = 0;

// What a debt is for; the texts of the raise-money window and of the payment's message
// are built from it when shown.
enum class DebtReason : std::uint8_t { Rent, IncomeTax, LuxuryTax, Purchase, AuctionPurchase, JailFee };

// A payment that is made at once when the cash covers it, or else waits in the raise-money
// window until the payer covers it or gives up.
struct PendingDebt {
  DebtReason Reason = DebtReason::Rent;
  Long AmountNeeded = 0;
  PlayerIndex intPayer = 0;
  PlayerIndex intTo = kToBank;  // kToPot, kToBank or a player
  // Rent: the property rented. A purchase or an auction: the property that passes to the
  // payer on payment. 0 otherwise.
  PropIndex Prop = 0;
  bool operator==(const PendingDebt&) const = default;
};

// What the game waits for. The game is at rest, and may be copied, saved or answered, only
// while one of these waits; None means the rules are running (the dice roll, the token
// moves) and nobody is asked.
enum class Decision : std::uint8_t {
  None,        // not at rest: the dice roll or the token moves
  NoGame,      // no game has started
  Roll,        // Player clicks the dice
  Offer,       // Player buys or declines OfferProp
  Auction,     // everyone in the turn order bids in CurrentAuction
  IncomeTax,   // Player chooses 10 % or the flat tax
  JailChoice,  // Player pays the fee or tries for doubles
  RaiseMoney,  // Player (Debt's payer) pays Debt or declares bankruptcy
  Notice,      // Player closes the notice of a chest or chance space
  TradeAnswer, // Player (ProposedTrade's partner) accepts or declines it
  GameOver,    // Player (the Winner) has won; nothing more is asked
};

// The answers to the income-tax and jail questions.
enum class IncomeTaxChoice { TenPercent, Flat };
// What the Improvements tab does to a street.
enum class BuildingAction { BuyHouse, BuyHotel, SellHouse, SellHotel };
enum class JailChoice { PayFee, TryDoubles };

enum class NoticeKind : std::uint8_t { Chest, Chance };

// The one decision the game waits for, and from whom. Its data live in the state beside it
// (OfferProp, CurrentAuction, Debt, Winner), and the consistency check holds the two together.
struct Pending {
  Decision Kind = Decision::NoGame;
  PlayerIndex Player = 0;  // 0 for NoGame, None and Auction
  NoticeKind Notice = NoticeKind::Chest;  // for Decision::Notice
  bool operator==(const Pending&) const = default;
};

// Whether the game is at rest: a decision waits for a person.
inline bool AtRest(const Pending& waiting) { return waiting.Kind != Decision::None; }

// The whole game as one value, holding only what the rules need: copied, compared and
// written out as it is. The rules that change it live in modDeedhold, which adds the screen
// and the dice to it; what the table shows (animations, the message line) is the table's.
struct GameState {
  OneBased<PlayerRec, PlayerIndex> Players;
  Integer NumPlayers = 0;
  PropertyTable Props;
  OneBased<PlayerIndex, SlotIndex> TurnOrder;
  PlayerIndex CurPlayer = 0;
  Integer DiceTotal = 0;
  bool RolledDoubles = false;
  Integer DoublesCount = 0;
  bool OptFreeParkingMoney = true;
  bool OptAuction = false;
  PropIndex OfferProp = 0;      // while an offer waits
  PlayerIndex OfferPlayer = 0;  // while an offer waits
  Integer FreeParkingCash = 0;
  // Money the bank has taken in minus what it has paid out, so that players' cash,
  // the pot and the bank always add up to what the game started with.
  std::int64_t BankLedger = 0;
  std::optional<PendingDebt> Debt;        // while the raise-money window waits
  std::optional<Auction> CurrentAuction;  // while the auction waits
  // While its partner's answer waits; a debt it interrupted waits on beside it.
  std::optional<TradeOffer> ProposedTrade;
  PlayerIndex Winner = 0;  // the last player left in the turn order; the dice stay inert
  Pending Waiting;

  bool operator==(const GameState&) const = default;
};

// What is wrong with `state`, or empty when it is sound: money adds up with the bank's
// ledger and the pot; owners agree with the owned lists and NumOwned; buildings stand only
// where the rules let them; the turn order holds each player still in once and no bankrupt
// one; the waiting decision agrees with the offer, the auction, the debt and the winner.
std::string CheckConsistency(const GameState& state);
// Stops the program with the check's finding when `state` is not sound.
void AssertConsistent(const GameState& state);

}  // namespace deedhold
