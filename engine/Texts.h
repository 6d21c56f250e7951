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
std::string TurnCaption(const modDeedhold& game);
// Where `player` stands: "on Go", "Just waiting", "in Jail ", "on <property>", ...
std::string PositionText(const modDeedhold& game, Integer player);
// The dice frame's caption: the invitation to roll, or "Game Over" once a player has won.
std::string DiceCaption(const modDeedhold& game);
// A payment refused because the receiver's cash is at its limit; the payer keeps the money.
std::string PaymentRefused(const std::string& receiver, const std::string& payer, Long amount);
// "$" and the pot.
std::string PotText(const modDeedhold& game);
// One 100 ms step of the 81-character message line: the line moves left by one and takes
// the next queued character (or a blank) at its right end.
std::string MarqueeStep(const std::string& line, std::string& queue);
inline constexpr int kMarqueeWidth = 81;

// ---- Title deed (inventory tab) ----
std::string DeedText(const modDeedhold& game, Integer prop);
std::string MortgageCaption(const PropertyRec& prop);    // "Mortgage for $30"
std::string UnmortgageCaption(const PropertyRec& prop);  // "Unmortgage for $33"
// A row of the inventory list: "*" before a mortgaged property's name.
std::string InventoryRow(const OwnedRec& entry);

// ---- Improvements tab ----
// Entries (1-based indexes into the player's Owned list) of streets in complete groups.
std::vector<Integer> ImprovableEntries(const modDeedhold& game, Integer player);
std::string ImprovementRow(const OwnedRec& entry);
// The Owned entry a row stands for: the first whose name occurs in the row; 0 if none.
Integer EntryOfImprovementRow(const PlayerRec& player, const std::string& row);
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
BuildingButtons BuildingButtonsFor(const modDeedhold& game, Integer player, Integer ownedIndex);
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
std::string AuctionStatus(const modDeedhold& game, const Auction& auction);
std::string NextBidText(const Auction& auction);     // "Next bid at $20"
std::string BidderTooltip(const PlayerRec& player);  // "Name has $1500 cash."
std::string BidCaption(int index);                   // "Bid &1"

// ---- New-game dialog ----
std::string DefaultPlayerName(int slot);                           // "Player 3"
std::string PlayerFrameCaption(int slot, const std::string& name);  // "#3 (Player 3)"
// A window caption: "Deedhold - " and what the window is for ("New Game").
std::string WindowCaption(const std::string& subject);

// ---- Property list window ----
// The railroads' names in capitals, each followed by two line breaks.
std::string RailroadListBlock(const modDeedhold& game);

// ---- Amounts ----
std::string Dollars(long long amount);  // "$" and plain digits

}  // namespace deedhold::texts
