/*
 * Builds every text the table shows or speaks: captions, messages, deed and card labels,
 * questions, spoken names and problem reports, each from the game values passed in. Most functions
 * join fixed phrases with names and amounts, Num and Dollars format numbers, and Join stacks lines
 * with kLineBreak. Printable turns control characters in paths and details into spaces before they
 * reach a message. MarqueeStep scrolls the message line one whole character per call, taking it
 * from a queue the caller keeps. No function changes the game.
 */
#include "engine/Texts.h"

#include "engine/Legality.h"
#include "engine/Queries.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace deedhold::texts {

namespace {

// Begins and ends with a space, so callers put a name before it and an amount after it. Payment,
// credit, pot and trade refusals all share it.
constexpr const char* kCannotHoldMoreThan = " cannot hold more than ";
// A computer's choices.
constexpr const char* kBuys = " buys ";
// Shared by the computer's purchase message, the mortgage and redeem messages and the trade
// sentences.
constexpr const char* kFor = " for ";
constexpr const char* kPuts = " puts ";
constexpr const char* kUpForAuction = " up for auction.";
constexpr const char* kDoesNotBuy = " does not buy ";
constexpr const char* kTriesForDoubles = " tries for doubles.";
constexpr const char* kMortgages = " mortgages ";
constexpr const char* kRedeems = " redeems ";
constexpr const char* kIncomeTaxName = "Income Tax";
constexpr const char* kLuxuryTaxName = "Luxury Tax";
constexpr const char* kNoBidOn = "No bid on ";
constexpr const char* kNoPictureChosen = "No picture file chosen";
constexpr const char* kPictureNotFound = "Picture not found: ";
constexpr const char* kNotAPictureFile = "Not a picture file: ";
constexpr const char* kPictureUnreadable = "Picture file cannot be read: ";
constexpr const char* kPictureTooLarge = "Picture too large to load: ";
constexpr const char* kPictureDamaged = "Picture file is damaged: ";
// What TradeSide returns for a side that gives no property and no cash.
constexpr const char* kNothing = "nothing";
constexpr const char* kAnd = " and ";
constexpr const char* kListComma = ", ";
constexpr const char* kOffers = " offers ";
constexpr const char* kOffersYou = " offers you ";
constexpr const char* kTrades = " trades ";
constexpr const char* kTo = " to ";
constexpr const char* kDeclines = " declines ";
constexpr const char* kTradeEnd = "'s trade.";
constexpr const char* kTradeNotNow = "Trades wait until the dice are still and no window is open.";
constexpr const char* kGameOver = "The game is over.";
constexpr const char* kWaitingFor = "Waiting for ";
constexpr const char* kAnswerEnd = "'s answer.";
constexpr const char* kChoosePartner = "Choose a player to trade with.";
constexpr const char* kDoesNotOwn = " does not own ";
constexpr const char* kThatProperty = "that property";
constexpr const char* kSellBuildingsFirst = "Sell the buildings of the group of ";
constexpr const char* kHasOnly = " has only ";
constexpr const char* kChooseSomething = "Check a property or enter cash to trade.";
constexpr const char* kTradeCaption = "Trade Offer";
constexpr const char* kSavedGame = "The saved game ";
constexpr const char* kIsDamaged = " is damaged: ";
// A std::string rather than a const char*, so that expressions such as "..." + kQuote +
// Printable(file) in SavedAgain add up as strings and do not try to add two pointers.
const std::string kQuote = "\"";
constexpr const char* kOneHouse = "1 house";
constexpr const char* kHouses = " houses";
constexpr const char* kAHotel = "a hotel";
constexpr const char* kMortgagedMark = " (mortgaged)";
constexpr const char* kNameSeparator = ": ";
constexpr const char* kOr = " or ";  // between the places a picture was looked for

// The characters a name or a path may not carry, as UTF-8: a fixed lead, then a last byte in
// a range. The direction controls are invisible but turn the text after them round.
struct ControlBytes {
  // The bytes that must match exactly before the last byte. It is empty for the single-byte
  // ranges, which then match any byte.
  std::string_view lead;
  // Inclusive bounds for the byte that follows the lead.
  unsigned char low, high;
};
// Tried in order. A matching lead alone does not return, so two entries that share a lead but have
// different ranges are both checked.
constexpr ControlBytes kControls[] = {
    {"", 0x00, 0x1F},          // C0
    {"", 0x7F, 0x7F},          // DEL
    {"\xC2", 0x80, 0x9F},      // C1, U+0080 to U+009F
    {"\xD8", 0x9C, 0x9C},      // U+061C, the Arabic letter mark
    {"\xE2\x80", 0x8E, 0x8F},  // U+200E and U+200F, the left-to-right and right-to-left marks
    {"\xE2\x80", 0xA8, 0xAE},  // U+2028 and U+2029 (line and paragraph), U+202A to U+202E (embeddings, overrides)
    {"\xE2\x81", 0xA6, 0xA9},  // U+2066 to U+2069, the isolates
};

// The bytes of the control character at `at`, or 0 when there is none.
std::size_t ControlLength(const std::string& text, std::size_t at) {
  // Printable ASCII, nearly every byte of a saved game's texts, starts no control.
  const auto first = static_cast<unsigned char>(text[at]);
  if (first >= 0x20 && first < 0x7F) return 0;
  const std::string_view rest = std::string_view(text).substr(at);
  for (const ControlBytes& control : kControls) {
    // A lead needs at least one byte after it. A lead at the very end of the text matches nothing,
    // so its bytes are copied as they are and nothing past the end is read. The caller must keep
    // `at` below the text's size, because text[at] is read first.
    if (rest.size() > control.lead.size() && rest.starts_with(control.lead)) {
      const auto last = static_cast<unsigned char>(rest[control.lead.size()]);
      // The whole sequence: 1 for a single-byte control, the lead's length plus 1 otherwise.
      if (last >= control.low && last <= control.high) return control.lead.size() + 1;
    }
  }
  // Every other byte, including the start of any multi-byte letter outside the table, is not a
  // control, and Printable copies it unchanged.
  return 0;
}

// Signed, so a negative amount keeps its minus sign: Num(-5) gives "-5".
std::string Num(long long value) { return std::to_string(value); }

// The most a player's cash can hold, as the messages that refuse more show it.
std::string CashLimit() { return Dollars(std::numeric_limits<Long>::max()); }

// The separator goes only between lines. An empty list gives an empty string, and a single line
// comes back unchanged.
std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += kLineBreak;
    text += lines[i];
  }
  return text;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // Each search resumes past the inserted text, so a replacement that contains `from` is not
  // replaced again. "Park Avenue" with "Avenue" to "Ave." gives "Park Ave.".
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The message line counts characters, not bytes: a name may hold letters that take
// several bytes in UTF-8, and a half letter must never scroll in.
std::size_t CharLength(const std::string& text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The lead byte gives the length of a UTF-8 sequence: below 0x80 one byte, 0xC0 to 0xDF two,
  // 0xE0 to 0xEF three, 0xF0 and up four. A stray continuation byte (0x80 to 0xBF) counts as one,
  // so a walk always moves on.
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  // Clipped to the bytes left, so a sequence cut off at the end never reaches past the string: a
  // 0xE2 lead with one byte after it gives 2, not 3.
  return std::min(length, text.size() - at);
}

}  // namespace

std::string NotYourAnswer(const std::string& player) { return "not " + player + "'s turn to answer"; }

std::string CannotBid(const std::string& player) { return player + " cannot bid now"; }

// The reason comes without a final stop. This adds the "Not now: " prefix and the period.
std::string Refused(const std::string& reason) { return "Not now: " + reason + "."; }

std::string SeatPlayedBy(const std::string& player, bool computer) {
  return player + "'s seat is played by " + (computer ? "the computer" : "a person");
}

// A winner takes precedence over the current player. Between turns, with CurPlayer 0, the caption
// is empty.
std::string TurnCaption(const GameState& game) {
  if (game.Winner != 0) return game.Players(game.Winner).Name + " wins the game!";
  if (game.CurPlayer == 0) return {};
  return game.Players(game.CurPlayer).Name + "'s Turn...";
}

std::string DiceCaption(const GameState& game) {
  return game.Winner != 0 ? "Game Over" : "Click Dice To Roll And Move";
}

// The receiver's cash is at its limit, so the payment does not happen and the amount stays with
// the payer.
std::string PaymentRefused(const std::string& receiver, const std::string& payer, Long amount) {
  return receiver + kCannotHoldMoreThan + CashLimit() + "; " + payer + " keeps the " + Dollars(amount) + ".";
}

std::string CreditRefused(const std::string& player, Long amount) {
  return player + kCannotHoldMoreThan + CashLimit() + "; " + Dollars(amount) + " stays with the bank.";
}

// The pot's limit is Integer's largest value, while a player's limit (CashLimit) is Long's, so the
// two refusals show different figures.
std::string PotRefused(Long amount) {
  return std::string("The free parking pot") + kCannotHoldMoreThan + Dollars(std::numeric_limits<Integer>::max()) +
         "; " + Dollars(amount) + " goes to the bank.";
}

// The player's cash is at its limit, so the pot is left as it is rather than paid out in part.
std::string PotKept(const std::string& player) {
  return player + kCannotHoldMoreThan + CashLimit() + "; the free parking cash stays in the pot.";
}

std::string PotCollected(const std::string& player, Integer pot) {
  return player + " gets free parking cash of " + Dollars(pot) + ".";
}

std::string RollsDoubles(const std::string& player) { return player + " rolls doubles."; }

std::string DoublesInARow(const std::string& player, Integer count) {
  return player + " rolls " + Num(count) + " doubles in a row.";
}

// The count comes from kDoublesToJail, so the message follows the rule's constant.
std::string SentToJailForDoubles(const std::string& player) {
  return player + " gets sent to jail for " + Num(kDoublesToJail) + " doubles in a row.";
}

std::string SentToJail(const std::string& player) { return player + " sent to jail."; }

std::string OutOfJailByDoubles(const std::string& player) { return player + " gets out of jail by rolling doubles."; }

std::string OutOfJailAfterTurns(const std::string& player) {
  return player + " gets out of jail after " + Num(kJailTurnsToRelease) + " turns.";
}

std::string StillInJail(const std::string& player) { return player + " still in jail."; }

std::string PassedGo(const std::string& player) {
  return player + " passed go, " + player + " collects " + Dollars(kGoSalary);
}

// The rent is passed in as charged, not worked out again here.
std::string RentPaid(const std::string& payer, const std::string& owner, const PropertyRec& prop, Long rent) {
  return payer + " pays " + Dollars(rent) + " rent to " + owner + " on " + prop.Name;
}

std::string RentReason(const PropertyRec& prop) { return "rent on " + prop.Name; }

std::string IncomeTaxPaid(const std::string& player, Long tax) {
  return player + " pays " + Dollars(tax) + " " + kIncomeTaxName + ".";
}

std::string IncomeTaxReason() { return std::string("the ") + kIncomeTaxName; }

std::string LuxuryTaxPaid(const std::string& player) {
  return player + " pays " + Dollars(kLuxuryTax) + " " + kLuxuryTaxName + ".";
}

std::string LuxuryTaxReason() { return std::string("the ") + kLuxuryTaxName; }

std::string JailFeePaid(const std::string& player) {
  return player + " pays " + Dollars(kJailFee) + " to get out of jail.";
}

std::string JailFeeReason() { return "to get out of Jail."; }

// Names the player by number, not by name.
std::string Bankruptcy(PlayerIndex player) {
  return Num(player) + " declares bankruptcy, all properties are returned to the bank.";
}

std::string ChestNotice(PlayerIndex player) { return "Chest for #" + Num(player); }

std::string ChanceNotice(PlayerIndex player) { return "Chance for #" + Num(player); }

// A finished game shows the winner caption. Otherwise a Chest notice gets the Chest text and any
// other notice kind gets the Chance text, for the player the decision waits on.
std::string NoticeText(const GameState& game) {
  const Pending& waiting = game.Waiting;
  if (waiting.Kind == Decision::GameOver) return TurnCaption(game);
  return waiting.Notice == NoticeKind::Chest ? ChestNotice(waiting.Player) : ChanceNotice(waiting.Player);
}

// JailFee breaks out to the final return. That return also answers any value the switch does not
// name, so every path gives a reason.
std::string DebtReasonText(const GameState& game, const PendingDebt& debt) {
  switch (debt.Reason) {
    case DebtReason::Rent: return RentReason(game.Props(debt.Prop));
    case DebtReason::IncomeTax: return IncomeTaxReason();
    case DebtReason::LuxuryTax: return LuxuryTaxReason();
    case DebtReason::Purchase: return PurchaseReason(game.Props(debt.Prop));
    case DebtReason::AuctionPurchase: return AuctionPurchaseReason(game.Props(debt.Prop));
    case DebtReason::JailFee: break;
  }
  return JailFeeReason();
}

// A plain purchase has no paid message and gives empty text. An auction purchase converts
// AmountNeeded to Integer for AuctionPaid.
std::string DebtPaidText(const GameState& game, const PendingDebt& debt) {
  const std::string& payer = game.Players(debt.intPayer).Name;
  switch (debt.Reason) {
    case DebtReason::Rent: return RentPaid(payer, game.Players(debt.intTo).Name, game.Props(debt.Prop), debt.AmountNeeded);
    case DebtReason::IncomeTax: return IncomeTaxPaid(payer, debt.AmountNeeded);
    case DebtReason::LuxuryTax: return LuxuryTaxPaid(payer);
    case DebtReason::Purchase: return {};
    case DebtReason::AuctionPurchase:
      return AuctionPaid(payer, game.Props(debt.Prop), static_cast<Integer>(debt.AmountNeeded));
    case DebtReason::JailFee: break;
  }
  return JailFeePaid(payer);
}

std::string PositionText(const GameState& game, PlayerIndex player) { return PositionOn(game, game.Players(player).Pos); }

// Only property spaces need the board: the property standing at `pos` gives the name. Every other
// kind has a fixed text.
std::string PositionOn(const GameState& game, SpaceIndex pos) {
  switch (KindOfSpace(pos)) {
    case SpaceKind::Go: return "on Go";
    case SpaceKind::Chest: return "on Tessary Chest";
    case SpaceKind::IncomeTax: return std::string("on ") + kIncomeTaxName;
    case SpaceKind::Chance: return "on Chance";
    case SpaceKind::JailCorner: return "Just waiting";
    case SpaceKind::FreeParking: return "on Free Parking ";
    case SpaceKind::GoToJail: return "on Go to Jail";
    case SpaceKind::LuxuryTax: return std::string("on ") + kLuxuryTaxName;
    case SpaceKind::JailCell: return "in Jail ";
    case SpaceKind::Property: break;
  }
  return "on " + game.Props(FindPropertyAt(game.Props, pos)).Name;
}

std::string PotText(const GameState& game) { return Dollars(game.FreeParkingCash); }

// Advances the message line by one character. The line is cut from the front to its last
// kMarqueeWidth - 1 characters, then one character is appended: the first one taken off the queue,
// or a space once the queue is empty. Were kMarqueeWidth 4, the line "abcd" with the queue "ef"
// gives "bcde" and leaves "f". An empty queue keeps the old text scrolling out.
std::string MarqueeStep(const std::string& line, std::string& queue) {
  std::vector<std::size_t> starts;
  // Records the byte offset where each character starts, so a letter of several bytes counts as
  // one.
  for (std::size_t at = 0; at < line.size(); at += CharLength(line, at)) starts.push_back(at);
  const std::size_t keep = kMarqueeWidth - 1;
  // Cuts at the byte offset of the first character kept, never inside a letter.
  std::string next = starts.size() > keep ? line.substr(starts[starts.size() - keep]) : line;
  if (queue.empty()) {
    next += ' ';
  } else {
    // Takes a whole character off the queue, so the queue also never splits a letter.
    const std::size_t length = CharLength(queue, 0);
    next += queue.substr(0, length);
    queue.erase(0, length);
  }
  return next;
}

// A street lists its six rents, then its house and hotel costs, both as HouseCost. A railroad
// lists the rents for 1 to 4 owned, and any other property the two utility multipliers. Rent[n] is
// read by position.
std::string DeedText(const modDeedhold& game, PropIndex prop) {
  const PropertyRec& p = game.Props(prop);
  const auto R = [&](int n) { return Num(p.Rent[static_cast<std::size_t>(n)]); };
  if (IsStreet(p)) {
    return Join({"Rent: $" + R(0), "With 1 House: $" + R(1), "With 2 Houses: $" + R(2), "With 3 Houses: $" + R(3),
                 "With 4 Houses: $" + R(4), "With HOTEL: $" + R(5), "Houses Cost $" + Num(p.HouseCost),
                 "Hotels, $" + Num(p.HouseCost) + ". plus 4 houses"});
  }
  // The line whose count matches how many of the kind the panel's player owns is marked.
  const int owned = CountOwnedInGroup(game, PanelPlayer(game), p.Group);
  // Marks the line that matches the count the panel's player owns: with two utilities owned, the
  // second line starts with "*". With none owned, no line is marked.
  const auto mark = [&](int line) { return std::string(line == owned ? "*" : ""); };
  if (p.Group == kRailroads) {
    return Join({mark(1) + "Rent: $" + R(1), mark(2) + "If 2 RR are owned: $" + R(2),
                 mark(3) + "If 3 RR are owned: $" + R(3), mark(4) + "If 4 RR are owned: $" + R(4)});
  }
  return Join({mark(1) + "If one \"Utility\" is owned rent is " + R(1) + " times amount shown on dice.",
               mark(2) + "If two \"Utilities\" are owned rent is " + R(2) + " times amount shown on dice."});
}

std::string MortgageCaption(const PropertyRec& prop) { return "Mortgage for $" + Num(MortgageValue(prop)); }

std::string UnmortgageCaption(const PropertyRec& prop) { return "Unmortgage for $" + Num(RedemptionPrice(prop)); }

// A leading "*" marks a mortgaged entry.
std::string InventoryRow(const OwnedRec& entry) { return (entry.Mortgaged ? "*" : "") + entry.Name; }

// The 1-based positions, in list order, of the player's streets in groups the player owns whole,
// which are the streets that can carry buildings.
std::vector<EntryIndex> ImprovableEntries(const modDeedhold& game, PlayerIndex player) {
  std::vector<EntryIndex> entries;
  const PlayerRec& p = game.Players(player);
  for (EntryIndex j = 1; j <= static_cast<Integer>(p.Owned.size()); ++j) {
    const PropertyRec& prop = game.Props(p.Owned(j).PropNum);
    if (IsStreet(prop) && OwnsGroup(game, player, prop.Group)) entries.push_back(j);
  }
  return entries;
}

// One "*" per house, so 3 houses give "Name - ***". A hotel gets a single sign instead, and a bare
// street gets no suffix.
std::string ImprovementRow(const OwnedRec& entry) {
  std::string row = (entry.Mortgaged ? "*" : "") + entry.Name;
  if (entry.Houses == kHotel) {
    row += " - \u00A4";
  } else if (entry.Houses > 0) {
    row += " - " + std::string(static_cast<std::size_t>(entry.Houses), '*');
  }
  return row;
}

// Finds the first entry, in list order, whose name occurs anywhere in the row, so the "*" prefix
// and the house marks do not get in the way. It returns 0 when no name matches.
EntryIndex EntryOfImprovementRow(const PlayerRec& player, const std::string& row) {
  for (EntryIndex j = 1; j <= static_cast<Integer>(player.Owned.size()); ++j) {
    if (row.find(player.Owned(j).Name) != std::string::npos) return j;
  }
  return 0;
}

// Each button is enabled only when Legality finds nothing to refuse for that move. The labels
// follow the house count separately, showing "N/A" for a house purchase at kMaxHouses or for a
// house sale with no houses or a hotel.
BuildingButtons BuildingButtonsFor(const modDeedhold& game, PlayerIndex player, EntryIndex index) {
  const OwnedRec& entry = game.Players(player).Owned(index);
  const PropertyRec& prop = game.Props(entry.PropNum);
  const std::string cost = Num(prop.HouseCost);
  const std::string refund = Num(BuildingSaleValue(prop));
  const Integer houses = entry.Houses;
  // Asks the engine's own legality check, so the panel never offers a move that Apply would
  // refuse.
  const auto can = [&](BuildingAction action) { return Legality(game, BuildMove(action, player, index)).empty(); };
  BuildingButtons buttons;
  buttons.BuyHouse = {houses < kMaxHouses ? "+1 House: -$" + cost : "+1 House: N/A", can(BuildingAction::BuyHouse),
                      BuildingAction::BuyHouse};
  buttons.SellHouse = {houses >= 1 && houses <= kMaxHouses ? "-1 House: +$" + refund : "-1 House: N/A",
                       can(BuildingAction::SellHouse), BuildingAction::SellHouse};
  // One button for the hotel: it buys one until there is one, then sells it.
  buttons.ChangeHotel = houses == kHotel ? BuildingButton{"Sell Hotel: +$" + refund, can(BuildingAction::SellHotel),
                                                          BuildingAction::SellHotel}
                                         : BuildingButton{"Buy Hotel: -$" + cost, can(BuildingAction::BuyHotel),
                                                          BuildingAction::BuyHotel};
  return buttons;
}

// The amount is what the caller charged or refunded. The phrase is chosen by the action's
// underlying value.
std::string BuildingMessage(BuildingAction action, const std::string& player, const std::string& street, Long amount) {
  // In the order of BuildingAction.
  static constexpr const char* kDeeds[] = {" buys a house on ", " buys a hotel on ", " sells a house on ",
                                           " sells the hotel on "};
  return player + kDeeds[static_cast<int>(action)] + street + " for $" + Num(amount) + ".";
}

std::string ComputerBuys(const std::string& player, const PropertyRec& prop) {
  return player + kBuys + prop.Name + kFor + Dollars(prop.Price) + ".";
}

std::string ComputerDeclines(const std::string& player, const PropertyRec& prop, bool auctionOn) {
  return auctionOn ? player + kPuts + prop.Name + kUpForAuction : player + kDoesNotBuy + prop.Name + ".";
}

std::string ComputerTriesDoubles(const std::string& player) { return player + kTriesForDoubles; }

std::string MortgageMessage(const std::string& player, const std::string& street, Long amount) {
  return player + kMortgages + street + kFor + Dollars(amount) + ".";
}

std::string RedeemMessage(const std::string& player, const std::string& street, Long amount) {
  return player + kRedeems + street + kFor + Dollars(amount) + ".";
}

// The first line shows twice the base rent, marked "(2x)". The line whose level equals the entry's
// house count starts with ">", and "Avenue" is shortened to "Ave." in the heading.
std::string RentTable(const OwnedRec& entry, const PropertyRec& prop) {
  const auto mark = [&](int level) { return std::string(level == entry.Houses ? ">" : ""); };
  const auto R = [&](int n) { return Num(prop.Rent[static_cast<std::size_t>(n)]); };
  return Join({"Rents on " + ReplaceAll(entry.Name, "Avenue", "Ave."),
               mark(0) + "Rent: " + Num(2 * prop.Rent[0]) + " (2x)", mark(1) + "1h: " + R(1), mark(2) + "2h: " + R(2),
               mark(3) + "3h: " + R(3), mark(4) + "4h: " + R(4), mark(5) + "Hotel: " + R(5)});
}

// Figures for the printed card. Each of the four house rents ends with "." and a line break. For
// the mortgage value, a price of 155 gives "77.5" and a price of 200 gives "100".
CardLabels CardLabelsFor(const PropertyRec& prop) {
  const auto R = [&](int n) { return Num(prop.Rent[static_cast<std::size_t>(n)]); };
  // Half the price exactly; every printed price is even, but an odd one keeps its half.
  const std::string half = Num(prop.Price / 2) + (prop.Price % 2 != 0 ? ".5" : "");
  CardLabels labels;
  labels.RENT = "RENT $" + R(0) + ".";
  labels.Rents = "$ " + R(1) + "." + kLineBreak + R(2) + "." + kLineBreak + R(3) + "." + kLineBreak + R(4) + "." +
                 kLineBreak;
  labels.Hotels = "With HOTEL $" + R(5) + ".";
  labels.Building = Join({"Mortgage Value $" + half + ".", "Houses cost $" + Num(prop.HouseCost) + ". each",
                          "Hotels, $" + Num(prop.HouseCost) + ". plus 4 houses"});
  return labels;
}

std::string OfferCaption(const PropertyRec& prop) { return "Deedhold - Buy Property: " + prop.Name; }

std::string OfferQuestion(const PropertyRec& prop) {
  return "Would you like to purchase " + prop.Name + " for $" + Num(prop.Price) + "?";
}

std::string DeclineCaption(bool auctionOn) { return auctionOn ? "Auction" : "Don't Buy"; }

std::string AuctionCaption(const PropertyRec& prop) { return "Deedhold - Auction Property: " + prop.Name; }

// A current bid of 0 means nobody has bid yet, so no bidder is named.
std::string AuctionStatus(const GameState& game, const Auction& auction) {
  const std::string& name = game.Props(auction.Prop).Name;
  if (auction.CurBid == 0) return kNoBidOn + name + " going in...";
  return "$" + Num(auction.CurBid) + " bid on " + name + " by " + game.Players(auction.HighBidder).Name + " going in...";
}

std::string NextBidText(const Auction& auction) { return "Next bid at $" + Num(auction.NextBid); }

std::string BidderTooltip(const PlayerRec& player) { return player.Name + " has $" + Num(player.Cash) + " cash."; }

std::string BidCaption(int index) { return "Bid &" + Num(index); }

// Paused and Ended fall through to the same caption, as does any phase the switch does not name.
std::string PauseCaption(const Auction& auction) {
  switch (auction.Phase) {
    case AuctionPhase::Ready: return "&Begin";
    case AuctionPhase::Running: return "&Pause";
    case AuctionPhase::Paused:
    case AuctionPhase::Ended: break;
  }
  return "Un&pause";
}

std::string BidTooHigh(const Auction& auction) { return "Bids cannot go above " + Dollars(auction.CurBid) + "."; }

std::string NoBid(const PropertyRec& prop) { return kNoBidOn + prop.Name + "; it stays with the bank."; }

std::string AuctionPaid(const std::string& winner, const PropertyRec& prop, Integer bid) {
  return winner + " pays " + Dollars(bid) + " in auction to buy " + prop.Name;
}

std::string PurchaseReason(const PropertyRec& prop) { return "to pay for your purchase of " + prop.Name; }

std::string AuctionPurchaseReason(const PropertyRec& prop) {
  return "to pay for your auction purchase of " + prop.Name;
}

// Copies the text byte by byte but puts one space in place of each control sequence. A tab, which
// is in the C0 range, becomes a space, and a three-byte direction mark becomes a single space, so
// the result can be shorter.
std::string Printable(const std::string& text) {
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t control = ControlLength(text, at);
    if (control > 0) {
      shown += ' ';
      at += control;
    } else {
      shown += text[at++];
    }
  }
  return shown;
}

std::string DefaultPlayerName(int slot) { return "Player " + Num(slot); }

std::string PlayerFrameCaption(int slot, const std::string& name) { return "#" + Num(slot) + " (" + name + ")"; }

std::string WindowCaption(const std::string& subject) { return "Deedhold - " + subject; }

// Each railroad name in GroupMembers order is upper-cased byte by byte and followed by two line
// breaks. The cast to unsigned char keeps bytes above 0x7F from reaching toupper as negative
// values.
std::string RailroadListBlock(const GameState& game) {
  std::string block;
  for (PropIndex prop : GroupMembers(game.Props, kRailroads)) {
    std::string name = game.Props(prop).Name;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    block += name + kLineBreak + kLineBreak;
  }
  return block;
}

// Every place searched is shown, made printable and joined by " or ". NoFileChosen ignores the
// paths, and any value the switch does not name reads as not found.
std::string PictureMessage(PictureProblem problem, const std::vector<std::string>& paths) {
  std::string places;
  for (const std::string& path : paths) places += (places.empty() ? "" : kOr) + Printable(path);
  switch (problem) {
    case PictureProblem::NoFileChosen: return kNoPictureChosen;
    case PictureProblem::NotFound: return kPictureNotFound + places;
    case PictureProblem::NotAPictureFile: return kNotAPictureFile + places;
    case PictureProblem::Unreadable: return kPictureUnreadable + places;
    case PictureProblem::TooLarge: return kPictureTooLarge + places;
    case PictureProblem::Damaged: return kPictureDamaged + places;
  }
  return kPictureNotFound + places;
}

// The file name is always quoted and made printable. The detail appears only for the problems that
// carry one, and any value the switch does not name reads as damaged.
std::string SaveProblemMessage(SaveProblem problem, const std::string& file, const std::string& detail) {
  const std::string named = kQuote + Printable(file) + kQuote;
  switch (problem) {
    case SaveProblem::NotFound: return kSavedGame + named + " is no longer there.";
    case SaveProblem::NotAFile: return named + " is a folder or a device, not a saved game.";
    case SaveProblem::Unreadable: return kSavedGame + named + " cannot be read: this program may not open it.";
    case SaveProblem::NoContents: return kSavedGame + named + " cannot be read: it did not give its contents.";
    case SaveProblem::TooLarge: return named + " is too large to be a saved game.";
    case SaveProblem::NotReadable: return kSavedGame + named + kIsDamaged + "its text breaks off or makes no sense.";
    case SaveProblem::NotASavedGame: return named + " is not a saved game of Deedhold.";
    case SaveProblem::NewerVersion:
      return kSavedGame + named + " was written by a newer Deedhold (format " + Printable(detail) +
             "); a newer Deedhold resumes it.";
    case SaveProblem::BadValue:
    case SaveProblem::BrokenRules:
      return kSavedGame + named + kIsDamaged + Printable(detail) + ".";
    case SaveProblem::InUse: return "The game " + named + " is already open in another Deedhold window.";
    case SaveProblem::NotWritten: return "The game could not be saved to " + named + ": " + Printable(detail) + ".";
    case SaveProblem::NotDeleted: return kSavedGame + named + " could not be deleted: " + Printable(detail) + ".";
  }
  return kSavedGame + named + kIsDamaged + Printable(detail) + ".";
}

// For Other, the system's own text is returned unchanged.
std::string DiskProblemText(DiskProblem problem, const std::string& system) {
  switch (problem) {
    case DiskProblem::Full: return "the disk is full";
    case DiskProblem::ReadOnly: return "the disk is read-only";
    case DiskProblem::NotAllowed: return "this program may not write to its folder";
    case DiskProblem::Other: break;
  }
  return system;
}

std::string SavedAgain(const std::string& file) { return "The game is saved again to " + kQuote + Printable(file) + kQuote + "."; }

// Builds "the value "where" is not expected", with `expected` usually taken from NumberFromTo,
// PlayersFromTo or GamePlayers.
std::string BadSaveValue(const std::string& where, const std::string& expected) {
  return "the value " + kQuote + where + kQuote + " is not " + expected;
}

// NumberFromTo(1, 6) gives kWholeNumber followed by " from 1 to 6".
std::string NumberFromTo(long long low, long long high) {
  return std::string(kWholeNumber) + " from " + Num(low) + " to " + Num(high);
}

std::string PlayersFromTo(int low, int high) { return "a list of " + Num(low) + " to " + Num(high) + " players"; }

std::string GamePlayers(int count) { return "a list of the game's " + Num(count) + " players"; }

// Joins the names with commas only, with no "and". An empty list gives an empty string.
std::string PlayerList(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}

std::string TurnOf(const std::string& player) { return player + "'s turn"; }

std::string WonBy(const std::string& player) { return player + " won"; }

std::string DeleteQuestion(const std::string& players) {
  return "Delete the saved game of " + players + "? It cannot be resumed afterwards.";
}

std::string DieName(int die) { return "Die " + Num(die); }

std::string DieDescription(int die, int face) { return DieName(die) + " shows " + Num(face); }

std::string PotDescription(const GameState& game) { return "The pot holds " + PotText(game); }

std::string TokenName(const PlayerRec& player) { return player.Name + "'s token"; }

std::string CardPictureName(const PropertyRec& prop) { return "Title deed card of " + prop.Name; }

std::string CashBarName(const PlayerRec& player) { return player.Name + "'s bidding bar"; }

std::string TokenChoiceName(int choice) { return "Token " + Num(choice); }

std::string TokenPlaceName(const GameState& game, PlayerIndex player) {
  return TokenPlaceName(game, player, game.Players(player).Pos);
}

std::string TokenPlaceName(const GameState& game, PlayerIndex player, SpaceIndex space) {
  return TokenName(game.Players(player)) + " " + PositionOn(game, space);
}

std::string CashName(const std::string& cash) { return "Cash " + cash; }

std::string PotName(const GameState& game) { return std::string(kPotName) + " " + PotText(game); }

// Without a message, only the line's name is spoken.
std::string MessageLineName(const std::string& lastMessage) {
  return lastMessage.empty() ? kMessageLineName : std::string(kMessageLineName) + ": " + lastMessage;
}

std::string FigureName(const std::string& caption, Long amount) { return caption + " " + Dollars(amount); }

// The same figures as CardLabelsFor, written as phrases for speech, with every amount formatted by
// Dollars.
CardLabels CardLabelSpeech(const PropertyRec& prop) {
  const auto R = [&](int n) { return Dollars(prop.Rent[static_cast<std::size_t>(n)]); };
  CardLabels spoken;
  spoken.RENT = "Rent " + R(0);
  spoken.Rents = "With 1 House " + R(1) + ", With 2 Houses " + R(2) + ", With 3 Houses " + R(3) + ", With 4 Houses " +
                 R(4);
  spoken.Hotels = "With Hotel " + R(5);
  const std::string half = Num(prop.Price / 2) + (prop.Price % 2 != 0 ? ".5" : "");
  spoken.Building = "Mortgage Value $" + half + ", Houses cost " + Dollars(prop.HouseCost) + " each, Hotels " +
                    Dollars(prop.HouseCost) + " plus 4 houses";
  return spoken;
}

std::string RollAnnouncement(const std::string& player, int die1, int die2) {
  return player + " rolls " + Num(die1) + " and " + Num(die2) + ".";
}

// Adds a period unless the message already ends in ".", "!" or "?", so "Player 1 sent to jail."
// stays as it is. An empty message stays empty.
std::string Spoken(const std::string& message) {
  if (message.empty() || std::string(".!?").find(message.back()) != std::string::npos) return message;
  return message + ".";
}

// Follows the same order as TurnCaption (winner, then nobody, then the current player), with a
// spoken ending.
std::string TurnAnnouncement(const GameState& game) {
  if (game.Winner != 0) return TurnCaption(game);
  if (game.CurPlayer == 0) return {};
  return game.Players(game.CurPlayer).Name + "'s turn.";
}

std::string AskedOf(const std::string& player, const std::string& question) { return "For " + player + ": " + question; }

std::string IncomeTaxQuestion() {
  return std::string("Pay 10% of your total worth or $200 as ") + kIncomeTaxName + "?";
}

std::string JailQuestion() { return "Pay " + Dollars(kJailFee) + " to get out of jail, or try to roll doubles?"; }

std::string DebtQuestion(const GameState& game, const PendingDebt& debt) {
  return "Not enough cash to pay " + Dollars(debt.AmountNeeded) + " for " + DebtReasonText(game, debt) +
         ". Mortgage in the main window, then Pay, or declare bankruptcy.";
}

// Lists only the players taking part, each with their number as the key that bids for them.
std::string AuctionAskedDescription(const GameState& game, const Auction& auction) {
  std::string bidders;
  for (PlayerIndex player = 1; player <= game.NumPlayers; ++player) {
    if (!auction.TakesPart(player)) continue;
    if (!bidders.empty()) bidders += ", ";
    bidders += game.Players(player).Name + " key " + Num(player);
  }
  return "Auction of " + game.Props(auction.Prop).Name + ". Bidders: " + bidders + ". Escape starts and pauses.";
}

// Speaks of the current player, not the player named in the waiting decision.
std::string NoticeMeaning(const GameState& game) {
  const std::string& player = game.Players(game.CurPlayer).Name;
  return AskedOf(player, player + " is " + PositionText(game, game.CurPlayer) + "; no card is drawn and nothing changes.");
}

std::string BuildingsName(const std::string& street, Integer houses) { return street + kNameSeparator + BuildingCount(houses); }

// A hotel is checked first, then the singular. Every other count is plural, so 0 gives "0 houses".
std::string BuildingCount(Integer houses) {
  return houses == kHotel ? kAHotel : houses == 1 ? kOneHouse : Num(houses) + kHouses;
}

std::string Dollars(long long amount) { return "$" + Num(amount); }

// Items are properties in the order given, then cash when it is nonzero. "A", "B" and $50 give "A,
// B and $50"; a single item stands alone, and nothing at all gives "nothing".
std::string TradeSide(const GameState& game, const std::vector<PropIndex>& props, Long cash) {
  // A mortgaged property changes hands mortgaged: the other side must see it.
  const auto mortgaged = [&game](PropIndex prop) {
    const PlayerIndex owner = game.Props(prop).Owner;
    // When the owner number names no player, the property is shown as unmortgaged.
    if (!game.Players.contains(owner)) return false;
    const auto& owned = game.Players(owner).Owned;
    return std::any_of(owned.begin(), owned.end(), [prop](const OwnedRec& entry) { return entry.PropNum == prop && entry.Mortgaged; });
  };
  std::vector<std::string> items;
  for (PropIndex prop : props) items.push_back(game.Props(prop).Name + (mortgaged(prop) ? kMortgagedMark : ""));
  if (cash != 0) items.push_back(Dollars(cash));
  if (items.empty()) return kNothing;
  std::string text = items.front();
  // " and " goes before the last item only, and ", " before each earlier one.
  for (std::size_t i = 1; i < items.size(); ++i) text += (i + 1 == items.size() ? kAnd : kListComma) + items[i];
  return text;
}

// One sentence per refusal reason. NotOwned names the property when the number is in range and
// says "that property" otherwise.
std::string TradeLine(const GameState& game, const TradeOffer& offer, const TradeCheck& check) {
  const auto name = [&game](Integer player) { return game.Players(player).Name; };
  switch (check.Reason) {
    case TradeRefusal::None:
      return name(offer.Proposer) + kOffers + name(offer.Partner) + " " + TradeSide(game, offer.GiveProps, offer.GiveCash) +
             kFor + TradeSide(game, offer.GetProps, offer.GetCash) + ".";
    case TradeRefusal::NotNow:
      // A proposal already waiting names its partner. Otherwise the text tells a finished game
      // apart from a busy table.
      if (game.ProposedTrade) return kWaitingFor + name(game.ProposedTrade->Partner) + kAnswerEnd;
      return game.Winner != 0 ? kGameOver : kTradeNotNow;
    case TradeRefusal::NoPartner: return kChoosePartner;
    case TradeRefusal::NotOwned:
      return name(check.Player) + kDoesNotOwn + (game.Props.contains(check.Prop) ? game.Props(check.Prop).Name : kThatProperty) + ".";
    case TradeRefusal::Buildings: return kSellBuildingsFirst + game.Props(check.Prop).Name + ".";
    case TradeRefusal::CashShort: return name(check.Player) + kHasOnly + Dollars(game.Players(check.Player).Cash) + ".";
    case TradeRefusal::NothingChanges: return kChooseSomething;
    case TradeRefusal::CashLimit: return name(check.Player) + kCannotHoldMoreThan + CashLimit() + ".";
  }
  return {};
}

// Addressed to the partner, with the proposer's side listed first.
std::string TradeQuestion(const GameState& game, const TradeOffer& offer) {
  return game.Players(offer.Partner).Name + ", " + game.Players(offer.Proposer).Name + kOffersYou +
         TradeSide(game, offer.GiveProps, offer.GiveCash) + kFor + TradeSide(game, offer.GetProps, offer.GetCash) + ".";
}

std::string TradeOfferCaption() { return WindowCaption(kTradeCaption); }

// The proposer's side goes to the partner in return for the partner's side.
std::string TradeDone(const GameState& game, const TradeOffer& offer) {
  return game.Players(offer.Proposer).Name + kTrades + TradeSide(game, offer.GiveProps, offer.GiveCash) + kTo +
         game.Players(offer.Partner).Name + kFor + TradeSide(game, offer.GetProps, offer.GetCash) + ".";
}

// Uses the player names only; the offer's contents are not repeated.
std::string TradeDeclined(const GameState& game, const TradeOffer& offer) {
  return game.Players(offer.Partner).Name + kDeclines + game.Players(offer.Proposer).Name + kTradeEnd;
}

}  // namespace deedhold::texts
