#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Game.h"

// Every text the game shows, built from the state. Lines join with "\r\n".
namespace deedhold::texts {

inline constexpr const char* kLineBreak = "\r\n";

// ---- Why a move is refused ----
inline constexpr const char* kNoGameInPlay = "no game is in play";
inline constexpr const char* kNotAtRest = "the game is not at rest";
inline constexpr const char* kGameIsOver = "the game is over";
inline constexpr const char* kDecisionNotWaiting = "that decision does not wait";
inline constexpr const char* kNoSuchPlayer = "no player of this game acts";
inline constexpr const char* kClockOnly = "only the game's clock counts the auction down";
inline constexpr const char* kCountStill = "the auction's count stands still";
inline constexpr const char* kAuctionRunning = "the auction is running";
inline constexpr const char* kDebtNotCovered = "the cash does not cover the debt";
inline constexpr const char* kHoldingsWait = "holdings change only at the dice, over an offer or to raise money";
inline constexpr const char* kCannotMortgage = "that property cannot be mortgaged now";
inline constexpr const char* kCannotRedeem = "that property cannot be redeemed now";
inline constexpr const char* kCannotBuild = "that building cannot be bought or sold now";
inline constexpr const char* kTradeNotAllowed = "that trade cannot be proposed now";
std::string NotYourAnswer(const std::string& player);  // "not Ann's turn to answer"
std::string CannotBid(const std::string& player);      // "Ann cannot bid now"
// "Ann's seat is played by the computer" or "... by a person".
std::string SeatPlayedBy(const std::string& player, bool computer);
// A refused move, as a screen reader says it: "Not now: the game is not at rest."
std::string Refused(const std::string& reason);

// ---- Turn panel and message line ----
// "Name's Turn...", or the winner once the game is over.
std::string TurnCaption(const GameState& game);
// Where `player` stands: "on Go", "Just waiting", "in Jail ", "on <property>", ...
std::string PositionText(const GameState& game, PlayerIndex player);
// The same for a token on `space`, as the table shows it on its way.
std::string PositionOn(const GameState& game, SpaceIndex space);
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

// ---- Trades ----
// One side of a trade: its properties in order, a mortgaged one marked so, and its cash,
// "Dovrel Avenue, Ostrin Street (mortgaged) and $100", or "nothing".
std::string TradeSide(const GameState& game, const std::vector<PropIndex>& props, Long cash);
// The Trade tab's line: what the trade does ("Ann offers Bob ... for ...") or why it cannot
// be proposed.
std::string TradeLine(const GameState& game, const TradeOffer& offer, const TradeCheck& check);
// The partner's question: "Bob, Ann offers you ... for ...".
std::string TradeQuestion(const GameState& game, const TradeOffer& offer);
std::string TradeOfferCaption();  // "Deedhold - Trade Offer"
// The message line once answered: "Ann trades ... to Bob for ...", "Bob declines Ann's trade."
std::string TradeDone(const GameState& game, const TradeOffer& offer);
std::string TradeDeclined(const GameState& game, const TradeOffer& offer);
// The Trade tab's captions; "&" marks the access key.
inline constexpr const char* kTradePartnerCaption = "Trade &with:";
inline constexpr const char* kTradeGiveCaption = "You &give:";
inline constexpr const char* kTradeGetCaption = "You g&et:";
inline constexpr const char* kTradeGiveCashCaption = "&Cash: $";
inline constexpr const char* kTradeGetCashCaption = "Ca&sh: $";
inline constexpr const char* kProposeCaption = "&Propose";
inline constexpr const char* kAcceptCaption = "&Accept";
inline constexpr const char* kDeclineCaption = "&Decline";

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

// ---- Saved games ----
// Why a saved game could not be resumed or kept.
enum class SaveProblem {
  NotFound,       // nothing at the path
  NotAFile,       // a folder, a pipe or a device
  Unreadable,     // there, but the program may not read it
  NoContents,     // there, but it did not give its contents as a file on a disk does
  TooLarge,       // larger than any game could need
  NotReadable,    // not JSON, or JSON that breaks off
  NotASavedGame,  // JSON, but not a saved game of this program
  NewerVersion,   // written by a newer program; `detail` is its format version
  BadValue,       // a value of the wrong kind or outside its range; `detail` names it
  BrokenRules,    // the figures break a rule of the game; `detail` says which, in the player's words
  InUse,          // open in another running program
  NotWritten,     // the game could not be written; `detail` is the reason (DiskProblemText)
  NotDeleted,     // the file could not be deleted; `detail` is the system's reason
};
// One sentence naming `file` and what is wrong with it, as the dialog or the message line shows it.
std::string SaveProblemMessage(SaveProblem problem, const std::string& file, const std::string& detail);
// Why the system did not write a game, as the NotWritten message's detail.
enum class DiskProblem { Full, ReadOnly, NotAllowed, Other };
// "the disk is full"; `system` is the system's own words, said for any other reason.
std::string DiskProblemText(DiskProblem problem, const std::string& system);
// The message line once a game is saved again after its saves had failed.
std::string SavedAgain(const std::string& file);
// The detail of a BadValue problem: the value at `where` ("players/2/cash") is not `expected`.
std::string BadSaveValue(const std::string& where, const std::string& expected);
inline constexpr const char* kWholeNumber = "a whole number";
inline constexpr const char* kTrueOrFalse = "true or false";
inline constexpr const char* kText = "a text";
inline constexpr const char* kPrintableText = "a text without control characters";
inline constexpr const char* kList = "a list";
inline constexpr const char* kRecord = "a record";
inline constexpr const char* kDate = "a date and time";
inline constexpr const char* kKnownKind = "one of the known kinds";
inline constexpr const char* kIconChoice = "1 to 8, or 99 for a picture of one's own";
inline constexpr const char* kPropertyList = "a list of at most 28 properties";
inline constexpr const char* kOwnerList = "a list of the 28 properties' owners";
inline constexpr const char* kOneBidEach = "one last bid for each player, and each bidder once";
inline constexpr const char* kDiceState = "a list of four numbers of 16 hexadecimal digits";
inline constexpr const char* kMoveRecord = "a move as the game writes it";
// "a list of 2 to 8 players"
std::string PlayersFromTo(int low, int high);
// "a list of the game's 3 players"
std::string GamePlayers(int count);
// "a whole number from 0 to 2147483647"
std::string NumberFromTo(long long low, long long high);
// The columns of the saved-game lists and what their rows say.
inline constexpr const char* kPlayersColumn = "Players";
inline constexpr const char* kStateColumn = "Game";
inline constexpr const char* kLastPlayedColumn = "Last played";
std::string PlayerList(const std::vector<std::string>& names);  // "Ann, Ben, Cleo"
std::string TurnOf(const std::string& player);                  // "Ben's turn"
std::string WonBy(const std::string& player);                   // "Ann won"
inline constexpr const char* kDamaged = "Damaged";
// The question before a saved game is deleted.
std::string DeleteQuestion(const std::string& players);
inline constexpr const char* kDeleteTitle = "Delete Saved Game";
inline constexpr const char* kCannotResumeTitle = "Cannot Resume Game";
inline constexpr const char* kSavedGamesFilter = "Deedhold games (*.deedhold);;All Files (*)";
inline constexpr const char* kSavedGamesName = "Saved games";
inline constexpr const char* kRecentGamesName = "Recent games";

// ---- Main window ----
inline constexpr const char* kGameTitle = "Deedhold";  // also the title of the notices
// What the turn panel and the pot show before the first game begins.
inline constexpr const char* kFirstTurnCaption = "Player 1's Turn";
inline constexpr const char* kFirstPosition = "on Go";
inline constexpr const char* kFirstPot = "$500";
// The turn panel's pages, in order.
inline constexpr std::array<const char*, 4> kTurnPanelPages{"Inventory", "Improvements", "Trade", "Game Options"};
// The boxes of the "Game Options" page.
inline constexpr const char* kDiceAnimationCaption = "Dice Animation";
inline constexpr const char* kDiceSoundsCaption = "Dice Sounds";
inline constexpr const char* kMoveAnimationCaption = "Move Animation";
inline constexpr const char* kMoveSoundsCaption = "Move Sounds";
inline constexpr const char* kFreeParkingMoneyCaption = "Free Parking Money";
inline constexpr const char* kAuctionOptionCaption = "Auction";
inline constexpr const char* kMarqueeOptionCaption = "Marquee";
// The File menu; "&" marks the access key.
inline constexpr const char* kFileMenuCaption = "&File";
inline constexpr const char* kNewGameMenuCaption = "&New Game";
inline constexpr const char* kExitMenuCaption = "E&xit";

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
inline constexpr const char* kTradeGiveListName = "Properties you give";
inline constexpr const char* kTradeGetListName = "Properties you get";
inline constexpr const char* kTradeGiveCashName = "Cash you give";
inline constexpr const char* kTradeGetCashName = "Cash you get";
inline constexpr const char* kTradeLineName = "What the trade does";
std::string DieName(int die);                           // "Die 1"
std::string DieDescription(int die, int face);          // "Die 1 shows 5"
std::string PotDescription(const GameState& game);    // "The pot holds $500"
std::string TokenName(const PlayerRec& player);         // "Ann's token"
std::string CardPictureName(const PropertyRec& prop);   // "Title deed card of Dovrel Avenue"
std::string CashBarName(const PlayerRec& player);       // "Ann's bidding bar"
inline constexpr const char* kNumPlayersName = "Number of players";
inline constexpr const char* kCurPlayerName = "Player being set up";
inline constexpr const char* kOwnPictureName = "Own picture";
std::string TokenChoiceName(int choice);                 // "Token 3"
std::string TokenPlaceName(const GameState& game, PlayerIndex player);  // "Ann's token on Go"
std::string TokenPlaceName(const GameState& game, PlayerIndex player, SpaceIndex space);
std::string CashName(const std::string& cash);           // "Cash $1,500.00"
std::string PotName(const GameState& game);             // "Free Parking pot $500"
// "Message line", and the last whole message once there is one.
std::string MessageLineName(const std::string& lastMessage);
// A figure of the raise-money window with its caption: "Payment due... $300".
std::string FigureName(const std::string& caption, Long amount);
// The street card's figures as a reader speaks them, each with its caption.
CardLabels CardLabelSpeech(const PropertyRec& prop);

// ---- What a screen reader announces as it happens ----
std::string RollAnnouncement(const std::string& player, int die1, int die2);  // "Ann rolls 3 and 4."
// A message of the message line as a spoken sentence: it ends with a full stop.
std::string Spoken(const std::string& message);
// "Bob's turn.", or the winner once the game is over.
std::string TurnAnnouncement(const GameState& game);
// Whom a window asks, and what: "For Ann: Would you like to purchase ...?"
std::string AskedOf(const std::string& player, const std::string& question);
std::string IncomeTaxQuestion();
std::string JailQuestion();
std::string DebtQuestion(const GameState& game, const PendingDebt& debt);
// The bidders of an auction and the keys they bid with.
std::string AuctionAskedDescription(const GameState& game, const Auction& auction);
// What a chest or chance notice means for the current player.
std::string NoticeMeaning(const GameState& game);
// The marks on a street's colour band: "CrownMere: 3 houses", "CrownMere: a hotel".
std::string BuildingsName(const std::string& street, Integer houses);
std::string BuildingCount(Integer houses);  // "0 houses", "1 house", "3 houses", "a hotel"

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
