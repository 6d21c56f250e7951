// The invariants of a game, checked after every operation in checked builds.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Game.h"
#include "engine/Texts.h"

namespace deedhold {

namespace {

bool IsProp(const GameState& game, PropIndex prop) { return game.Props.contains(prop); }
bool IsPlayer(const GameState& game, PlayerIndex player) { return game.Players.contains(player); }
// A bankrupt player keeps a record in Players, so being in the table is not enough: still in the
// game means present and not bankrupt.
bool StillIn(const GameState& game, PlayerIndex player) { return IsPlayer(game, player) && !game.Players(player).Bankrupt; }

// The data of the waiting decision name what its answers will act on: a property still for
// sale, players still in the game, a debt whose reason fits its property and receiver.
std::string CheckDecisionData(const GameState& game) {
  // An offer is valid only while the bank still owns the property (Owner 0) and it is made to the
  // player whose turn it is.
  if (game.Waiting.Kind == Decision::Offer &&
      (!IsProp(game, game.OfferProp) || game.Props(game.OfferProp).Owner != 0 || game.OfferPlayer != game.CurPlayer)) {
    return "the offer is not of a property for sale to the current player";
  }
  if (game.CurrentAuction) {
    const Auction& auction = *game.CurrentAuction;
    if (!IsProp(game, auction.Prop) || game.Props(auction.Prop).Owner != 0) return "the auction is not of a property for sale";
    if (auction.Phase == AuctionPhase::Ended) return "the auction waits after its end";
    // A bid and its bidder come together: a zero high bidder with a nonzero bid, or a bidder with
    // a $0 bid, both fail, and the high bidder must also be taking part.
    if ((auction.HighBidder == 0) != (auction.CurBid == 0) || (auction.HighBidder != 0 && !auction.TakesPart(auction.HighBidder))) {
      return "the auction's highest bid has no bidder";
    }
    // Every seat up to kMaxPlayers is scanned, not just NumPlayers, so a bidder number past the
    // table fails through StillIn.
    for (PlayerIndex player = 1; player <= kMaxPlayers; ++player) {
      if (auction.TakesPart(player) && !StillIn(game, player)) return "a player out of the game bids in the auction";
    }
  }
  if (game.Debt) {
    const PendingDebt& debt = *game.Debt;
    if (!StillIn(game, debt.intPayer)) return "the debt's payer is out of the game";
    // Any receiver that is neither the pot nor the bank must be a real player.
    const bool toPlayer = debt.intTo != kToPot && debt.intTo != kToBank;
    if (toPlayer && !IsPlayer(game, debt.intTo)) return "the debt is owed to no player";
    switch (debt.Reason) {
      case DebtReason::Rent:
        // The receiver may have traded the street away since; the rent stays owed.
        if (!toPlayer || !IsProp(game, debt.Prop)) return "the rent is owed for no property or to no player";
        break;
      case DebtReason::Purchase:
      case DebtReason::AuctionPurchase:
        // A purchase passes the property only once it is paid (Pay gives it after settling), so
        // while it is owed the bank must still own it.
        if (!IsProp(game, debt.Prop) || game.Props(debt.Prop).Owner != 0) return "the purchase is of no property for sale";
        break;
      case DebtReason::IncomeTax:
      case DebtReason::LuxuryTax:
      case DebtReason::JailFee:
        // Taxes and the jail fee concern no property, so Prop must stay 0.
        if (debt.Prop != 0) return "a tax or fee names a property";
        break;
    }
  }
  // GoBankrupt names the winner when the turn order shrinks to one, so a winner must be that
  // single remaining slot.
  if (game.Winner != 0 &&
      (!IsPlayer(game, game.Winner) || game.TurnOrder.size() != 1 || game.TurnOrder(1) != game.Winner)) {
    return "the winner is not the last player left";
  }
  return {};
}

// Pairs the waiting decision with the optional data it uses: each piece of data must be present
// exactly when its decision waits.
std::string CheckWaiting(const GameState& game) {
  const Pending& waiting = game.Waiting;
  const bool offer = waiting.Kind == Decision::Offer;
  if (offer != (game.OfferProp != 0) || offer != (game.OfferPlayer != 0)) return "an offer and the waiting decision disagree";
  if ((waiting.Kind == Decision::Auction) != game.CurrentAuction.has_value()) {
    return "an auction and the waiting decision disagree";
  }
  const bool trade = waiting.Kind == Decision::TradeAnswer;
  if (trade != game.ProposedTrade.has_value()) return "a proposed trade and the waiting decision disagree";
  // A debtor's trade leaves the debt waiting beside the partner's answer.
  if ((waiting.Kind == Decision::RaiseMoney || (trade && game.Debt)) != game.Debt.has_value()) {
    return "a debt and the waiting decision disagree";
  }
  if ((waiting.Kind == Decision::GameOver) != (game.Winner != 0)) return "the winner and the waiting decision disagree";
  if ((waiting.Kind == Decision::NoGame) != game.Players.empty()) return "the players and the waiting decision disagree";
  // Roll, IncomeTax, Notice and JailChoice ask the current player. The switch changes this only
  // for the other kinds.
  PlayerIndex asked = game.CurPlayer;
  // The pairings checked above guarantee Debt and ProposedTrade exist before the switch
  // dereferences them for RaiseMoney and TradeAnswer.
  switch (waiting.Kind) {
    case Decision::None:
    case Decision::NoGame:
    // No one player is asked in an auction, because everyone in the turn order may bid.
    case Decision::Auction: asked = 0; break;
    case Decision::Offer: asked = game.OfferPlayer; break;
    case Decision::RaiseMoney: asked = game.Debt->intPayer; break;
    case Decision::GameOver: asked = game.Winner; break;
    case Decision::TradeAnswer:
      asked = game.ProposedTrade->Partner;
      // Only the player the game was waiting for may have proposed the trade: the debtor while a
      // debt waits, otherwise the current player.
      if (game.ProposedTrade->Proposer != (game.Debt ? game.Debt->intPayer : game.CurPlayer)) {
        return "a trade proposed by a player the game did not wait for";
      }
      break;
    case Decision::JailChoice:
      if (!game.Players.contains(game.CurPlayer) || game.Players(game.CurPlayer).Pos != kJailCell) return "the jail question waits for a player outside the cell";
      break;
    case Decision::Roll:
    case Decision::IncomeTax:
    case Decision::Notice: break;
  }
  if (waiting.Player != asked) return "the waiting decision asks the wrong player";
  // The decision's data are checked only after its pairing with Waiting holds.
  return CheckDecisionData(game);
}

}  // namespace

// It runs after every operation of thousands of games in the test builds, so it walks each
// table once, in place, counting in plain arrays.
std::string CheckConsistency(const GameState& game) {
  // Numbers that would index past a table come first: a state read from a file may hold any.
  if (game.Players.size() > static_cast<std::size_t>(kMaxPlayers)) return "more players than the game seats";
  // Counts and stray numbers are rejected before any later step uses them as indexes into the
  // fixed-size arrays below.
  if (game.Props.size() > static_cast<std::size_t>(kNumProps)) return "more properties than the board holds";
  // Property number 0 means none and is allowed.
  const auto stray = [&game](PropIndex prop) { return prop != 0 && !game.Props.contains(prop); };
  if (stray(game.OfferProp) || (game.CurrentAuction && stray(game.CurrentAuction->Prop)) ||
      (game.Debt && stray(game.Debt->Prop))) {
    return "a property number off the board";
  }
  const auto nobody = [&game](PlayerIndex player) { return player != 0 && !game.Players.contains(player); };
  // The bank is 0 and passes `nobody`. The pot (-1) is excluded by hand, but a debt's payer must
  // be a real player.
  if (nobody(game.CurPlayer) || nobody(game.OfferPlayer) || nobody(game.Winner) || nobody(game.Waiting.Player) ||
      (game.Debt && (!game.Players.contains(game.Debt->intPayer) || (game.Debt->intTo != kToPot && nobody(game.Debt->intTo))))) {
    return "a player number of no player";
  }
  // CheckWaiting runs only after the checks above, so its lookups by player number land on
  // existing records.
  if (std::string why = CheckWaiting(game); !why.empty()) return why;
  if (game.NumPlayers != static_cast<Integer>(game.Players.size())) return "NumPlayers differs from the players";
  // Before the first game the table may be smaller. Once players exist it must hold the whole
  // board.
  if (game.Props.size() != static_cast<std::size_t>(kNumProps) && !game.Players.empty()) {
    return "the property table changed its size";
  }
  constexpr std::size_t kGroups = 10;
  // These arrays are indexed by property number from 1, and `prop` ends as the table's size.
  PlayerIndex owners[kNumProps + 1] = {};
  std::size_t groupOf[kNumProps + 1] = {};
  std::size_t prop = 0;
  for (const PropertyRec& record : game.Props) {
    // Owner 0 is the bank, so the valid range is 0..NumPlayers.
    if (record.Owner < 0 || record.Owner > game.NumPlayers) return record.Name + "'s owner is no player of the game";
    if (record.Group < 1 || record.Group > static_cast<Long>(kGroups)) return record.Name + " has no group";
    owners[++prop] = record.Owner;
    groupOf[prop] = static_cast<std::size_t>(record.Group);
  }
  const auto name = [&game](std::size_t index) { return game.Props(PropIndex(static_cast<Integer>(index))).Name; };

  // Every payment moves money between these terms. For example, $100 of tax paid to the bank
  // lowers cash by 100 and raises BankLedger by 100, leaving the sum at kStartingCash times
  // NumPlayers.
  std::int64_t money = game.FreeParkingCash + game.BankLedger;
  int listings[kNumProps + 1] = {};
  Integer player = 0;
  for (const PlayerRec& p : game.Players) {
    ++player;
    money += p.Cash;
    if (p.Cash < 0) return p.Name + " has less than $0";
    if (p.Pos < 0 || p.Pos > kJailCell) return p.Name + " stands on no space";
    if (p.NumOwned != static_cast<Integer>(p.Owned.size())) return p.Name + ": NumOwned differs from the list";
    // Owned(1) exists here because the line above already made NumOwned equal to the list's size.
    if (p.Bankrupt && p.NumOwned != 0) return p.Name + " has left the game but still owns " + p.Owned(1).Name;
    // Per colour group: how many of its properties the player owns, the most and the fewest
    // buildings on one of them and where, and a mortgaged one.
    int members[kGroups + 1] = {};
    const OwnedRec* fewest[kGroups + 1] = {};
    const OwnedRec* most[kGroups + 1] = {};
    const OwnedRec* mortgaged[kGroups + 1] = {};
    for (const OwnedRec& e : p.Owned) {
      // Bounding PropNum by `prop` keeps the indexes into owners and listings in range.
      if (e.PropNum < 1 || e.PropNum > static_cast<Integer>(prop)) return p.Name + " owns a property that is not on the board";
      const auto index = static_cast<std::size_t>(e.PropNum);
      if (owners[index] == 0) return p.Name + " owns " + name(index) + ", which the bank still holds";
      // `player` counts in step with the Players table, so it is the owner this property must
      // name.
      if (owners[index] != player) return "two players own " + name(index);
      ++listings[index];
      if (e.Houses < 0 || e.Houses > kHotel) return e.Name + " has more buildings than a street can hold";
      const std::size_t group = groupOf[index];
      // The first member of a group sets both extremes, which also keeps the null pointers from
      // being read.
      if (members[group] == 0 || e.Houses < fewest[group]->Houses) fewest[group] = &e;
      if (members[group] == 0 || e.Houses > most[group]->Houses) most[group] = &e;
      if (e.Mortgaged) mortgaged[group] = &e;
      ++members[group];
    }
    for (std::size_t group = 1; group <= kGroups; ++group) {
      // Groups with no buildings need no rules about them.
      if (members[group] == 0 || most[group]->Houses == 0) continue;
      const OwnedRec& built = *most[group];
      if (group == static_cast<std::size_t>(kUtilities) || group == static_cast<std::size_t>(kRailroads)) {
        return built.Name + " has buildings, which only streets can have";
      }
      // A group needs all of its members before any building stands on it.
      if (members[group] < GroupSizeForDeedhold(static_cast<Long>(group))) {
        return p.Name + " has buildings on " + built.Name + " without owning its whole colour group";
      }
      // Buildings must be even within one house. Counts of 3 and 2 pass, while 3 and 1 differ by 2
      // and fail.
      if (built.Houses - fewest[group]->Houses > 1) {
        return "the houses are uneven: " + built.Name + " has " + texts::BuildingCount(built.Houses) + " but " +
               fewest[group]->Name + " has " + texts::BuildingCount(fewest[group]->Houses);
      }
      // A mortgaged property anywhere in a built-on group breaks the rules.
      if (mortgaged[group] != nullptr) return mortgaged[group]->Name + " is mortgaged beside buildings of its colour group";
    }
  }
  if (const std::int64_t off = money - kStartingCash * game.NumPlayers; off != 0) {
    // The message gives only the size of the gap, not its sign.
    return "the money does not add up by $" + std::to_string(off < 0 ? -off : off);
  }
  if (game.FreeParkingCash < 0) return "the free parking pot holds less than $0";
  for (std::size_t i = 1; i <= prop; ++i) {
    // The owner recorded in the property table must list the property exactly once. owners[i] was
    // checked as a player above, so the lookup is valid.
    if (owners[i] != 0 && listings[i] == 0) {
      return name(i) + " belongs to " + game.Players(owners[i]).Name + " but is missing from that player's properties";
    }
    if (listings[i] > 1) return game.Players(owners[i]).Name + " owns " + name(i) + " more than once";
  }

  // `seen` is indexed by player number. The range check just below keeps it in bounds.
  bool seen[kMaxPlayers + 1] = {};
  for (PlayerIndex slotHolder : game.TurnOrder) {
    if (slotHolder < 1 || slotHolder > game.NumPlayers) return "a turn in the order of play belongs to no player";
    const auto index = static_cast<std::size_t>(slotHolder);
    const std::string& holder = game.Players(slotHolder).Name;
    if (seen[index]) return holder + " has two turns in the order of play";
    if (game.Players(slotHolder).Bankrupt) return holder + " has left the game but still has a turn";
    seen[index] = true;
  }
  // Players still in the game must all have a turn. Bankrupt ones were refused a turn above.
  for (Integer p = 1; p <= game.NumPlayers; ++p) {
    if (!game.Players(p).Bankrupt && !seen[static_cast<std::size_t>(p)]) return game.Players(p).Name + " has no turn in the order of play";
  }
  // The range test comes before the index, since CurPlayer may be 0 or stray.
  const bool currentPlays =
      game.CurPlayer >= 1 && game.CurPlayer <= kMaxPlayers && seen[static_cast<std::size_t>(game.CurPlayer)];
  // Once a winner is set, play has ended and the current player is no longer checked.
  if (!game.Players.empty() && game.Winner == 0 && !currentPlays) {
    // A CurPlayer of 0 names no one and gets its own message.
    if (!game.Players.contains(game.CurPlayer)) return "it is the turn of no player";
    const std::string& current = game.Players(game.CurPlayer).Name;
    return "it is " + current + "'s turn, but " + current + " has left the game";
  }
  return {};
}

// Prints the first finding to stderr and aborts, so the process stops at the first unsound state.
void AssertConsistent(const GameState& game) {
  const std::string why = CheckConsistency(game);
  if (why.empty()) return;
  std::fprintf(stderr, "deedhold: inconsistent game: %s\n", why.c_str());
  std::abort();
}

}  // namespace deedhold
