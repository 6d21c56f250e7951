#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Game.h"

// Every text the game shows, built from the state. Lines join with "\r\n".
namespace deedhold::texts {

inline constexpr const char* kLineBreak = "\r\n";

// ---- Turn panel and message line ----
// "Name's Turn...", or the winner once the game is over.
std::string TurnCaption(const GameState& game);
// Where `player` stands: "on Go", "Just waiting", "in Jail ", "on <property>", ...
std::string PositionText(const GameState& game, PlayerIndex player);
// The dice frame's caption: the invitation to roll, or "Game Over" once a player has won.
std::string DiceCaption(const GameState& game);
// A payment refused because the receiver's cash is at its limit; the payer keeps the money.
std::string PaymentRefused(const std::string& receiver, const std::string& payer, Long amount);
// Money refused because the cash or the pot is at its limit: the bank or the pot keeps it.
std::string CreditRefused(const std::string& player, Long amount);
std::string PotRefused(Long amount);
std::string PotKept(const std::string& player);
std::string PotCollected(const std::string& player, Integer pot);
// The dice and jail.
std::string RollsDoubles(const std::string& player);
std::string DoublesInARow(const std::string& player, Integer count);  // "... rolls 2 doubles in a row."
std::string SentToJailForDoubles(const std::string& player);
std::string SentToJail(const std::string& player);
std::string OutOfJailByDoubles(const std::string& player);
std::string OutOfJailAfterTurns(const std::string& player);
std::string StillInJail(const std::string& player);
std::string PassedGo(const std::string& player);
// A payment's message once paid, and (for the raise-money window) what it is for.
std::string RentPaid(const std::string& payer, const std::string& owner, const PropertyRec& prop, Long rent);
std::string RentReason(const PropertyRec& prop);
std::string IncomeTaxPaid(const std::string& player, Long tax);
std::string IncomeTaxReason();
std::string LuxuryTaxPaid(const std::string& player);
std::string LuxuryTaxReason();
std::string JailFeePaid(const std::string& player);
std::string JailFeeReason();
// Names the bankrupt by player number, not by name.
std::string Bankruptcy(PlayerIndex player);
std::string ChestNotice(PlayerIndex player);   // "Chest for #2"
std::string ChanceNotice(PlayerIndex player);  // "Chance for #2"
// The box of a waiting Decision::Notice ("Chest for #2") or Decision::GameOver (the winner).
std::string NoticeText(const GameState& game);
// What a debt is for, as the raise-money window says it ("rent on CrownMere"), and the
// message posted once it is paid (empty for a purchase).
std::string DebtReasonText(const GameState& game, const PendingDebt& debt);
std::string DebtPaidText(const GameState& game, const PendingDebt& debt);
// "$" and the pot.
std::string PotText(const GameState& game);
// One 100 ms step of the 81-character message line: the line moves left by one and takes
// the next queued character (or a blank) at its right end.
std::string MarqueeStep(const std::string& line, std::string& queue);
inline constexpr int kMarqueeWidth = 81;
inline constexpr const char* kMarqueeSeparator = " | ";  // between two messages on the line

// ---- Title deed (inventory tab) ----
std::string DeedText(const modDeedhold& game, PropIndex prop);
std::string MortgageCaption(const PropertyRec& prop);    // "Mortgage for $30"
std::string UnmortgageCaption(const PropertyRec& prop);  // "Unmortgage for $33"
// A row of the inventory list: "*" before a mortgaged property's name.
std::string InventoryRow(const OwnedRec& entry);

// ---- Improvements tab ----
// Entries (1-based indexes into the player's Owned list) of streets in complete groups.
std::vector<EntryIndex> ImprovableEntries(const modDeedhold& game, PlayerIndex player);
std::string ImprovementRow(const OwnedRec& entry);
// The Owned entry a row stands for: the first whose name occurs in the row; 0 if none.
EntryIndex EntryOfImprovementRow(const PlayerRec& player, const std::string& row);
struct BuildingButton {
  std::string Caption;
  bool Enabled = false;
  BuildingAction Action = BuildingAction::BuyHouse;  // what a click asks for
};
struct BuildingButtons {
  BuildingButton BuyHouse, SellHouse, ChangeHotel;
};
// The three building buttons for entry `ownedIndex` of `player`'s list: each caption with the
// amount its click moves, each enabled exactly when the engine would do it.
BuildingButtons BuildingButtonsFor(const modDeedhold& game, PlayerIndex player, EntryIndex entry);
// "Ann buys a house on Dovrel Avenue for $50."
std::string BuildingMessage(BuildingAction action, const std::string& player, const std::string& street, Long amount);
std::string RentTable(const OwnedRec& entry, const PropertyRec& prop);

// ---- Purchase offer and auction cards ----
struct CardLabels {
  std::string RENT, Rents, Hotels, Building;
};
CardLabels CardLabelsFor(const PropertyRec& prop);
std::string OfferCaption(const PropertyRec& prop);   // "Deedhold - Buy Property: ..."
std::string OfferQuestion(const PropertyRec& prop);  // "Would you like to purchase ...?"
std::string DeclineCaption(bool auctionOn);          // "Auction" or "Don't Buy"
std::string AuctionCaption(const PropertyRec& prop); // "Deedhold - Auction Property: ..."
// The status line: the bid text, or the no-bid text while nobody has bid.
std::string AuctionStatus(const GameState& game, const Auction& auction);
std::string NextBidText(const Auction& auction);     // "Next bid at $20"
std::string BidderTooltip(const PlayerRec& player);  // "Name has $1500 cash."
std::string BidCaption(int index);                   // "Bid &1"
std::string PauseCaption(const Auction& auction);    // "&Begin", "&Pause" or "Un&pause"
std::string BidTooHigh(const Auction& auction);      // "Bids cannot go above $..."
std::string NoBid(const PropertyRec& prop);          // the auction ended without a bid
std::string AuctionPaid(const std::string& winner, const PropertyRec& prop, Integer bid);
std::string PurchaseReason(const PropertyRec& prop);
std::string AuctionPurchaseReason(const PropertyRec& prop);

// ---- New-game dialog ----
// A player's name holds at most this many characters as a reader sees them.
inline constexpr int kMaxNameLength = 15;
// `text` with every control character (C0, DEL, C1, the line and paragraph separators, the
// direction marks, embeddings, overrides and isolates) replaced by one blank: a name or a
// path shows on one line and cannot turn the text around it round, as a reader sees it, and
// keeps its length in UTF-16 units, so a caret in it keeps its place.
std::string Printable(const std::string& text);
std::string DefaultPlayerName(int slot);                           // "Player 3"
std::string PlayerFrameCaption(int slot, const std::string& name);  // "#3 (Player 3)"
// A window caption: "Deedhold - " and what the window is for ("New Game").
std::string WindowCaption(const std::string& subject);

// ---- Property list window ----
// The railroads' names in capitals, each followed by two line breaks.
std::string RailroadListBlock(const GameState& game);

// ---- Pictures ----
// Why a picture file could not be loaded.
enum class PictureProblem {
  NoFileChosen,     // an empty path
  NotFound,         // nothing at the path
  NotAPictureFile,  // a folder, a device, a pipe, a loop of links, or a file in no picture format
  Unreadable,       // there, but the program may not read it
  TooLarge,         // more bytes or pixels than a token or a card could need
  Damaged,          // a picture format whose data breaks off or makes no sense
};
// The message line's report of a picture that could not be loaded, naming the file, or
// every place it was looked for: "Picture not found: /a/Icon1.gif or /b/Icon1.gif".
std::string PictureMessage(PictureProblem problem, const std::vector<std::string>& paths);

// ---- Names a screen reader speaks for controls without a caption ----
inline constexpr const char* kBoardName = "Board";
inline constexpr const char* kMessageLineName = "Message line";
inline constexpr const char* kPotName = "Free Parking pot";
inline constexpr const char* kDoublesName = "Doubles thrown";
inline constexpr const char* kPropertyListName = "Properties owned";
inline constexpr const char* kImprovableListName = "Streets to improve";
inline constexpr const char* kDeedTextName = "Title deed";
inline constexpr const char* kPropertyListTextName = "Property list";
inline constexpr const char* kStartingPriceName = "Starting price line";
inline constexpr const char* kHighBidName = "Highest bid line";
std::string DieName(int die);                           // "Die 1"
std::string DieDescription(int die, int face);          // "Die 1 shows 5"
std::string PotDescription(const GameState& game);    // "The pot holds $500"
std::string TokenName(const PlayerRec& player);         // "Ann's token"
std::string CardPictureName(const PropertyRec& prop);   // "Title deed card of Dovrel Avenue"
std::string CashBarName(const PlayerRec& player);       // "Ann's bidding bar"

// ---- A computer's choices on the message line ----
std::string ComputerBuys(const std::string& player, const PropertyRec& prop);  // "Ann buys Dovrel Avenue for $60."
// "Ann does not buy Dovrel Avenue.", or with auctions on "Ann puts Dovrel Avenue up for auction."
std::string ComputerDeclines(const std::string& player, const PropertyRec& prop, bool auctionOn);
std::string ComputerTriesDoubles(const std::string& player);  // "Ann tries for doubles."
// "Ann mortgages Dovrel Avenue for $30." and "Ann redeems Dovrel Avenue for $33."
std::string MortgageMessage(const std::string& player, const std::string& street, Long amount);
std::string RedeemMessage(const std::string& player, const std::string& street, Long amount);

// ---- Amounts ----
std::string Dollars(long long amount);  // "$" and plain digits

}  // namespace deedhold::texts
