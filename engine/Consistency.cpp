// The invariants of a game, checked after every operation in checked builds.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Game.h"

namespace deedhold {

namespace {

bool IsProp(const GameState& game, PropIndex prop) { return game.Props.contains(prop); }
bool IsPlayer(const GameState& game, PlayerIndex player) { return game.Players.contains(player); }
bool StillIn(const GameState& game, PlayerIndex player) { return IsPlayer(game, player) && !game.Players(player).Bankrupt; }

// The data of the waiting decision name what its answers will act on: a property still for
// sale, players still in the game, a debt whose reason fits its property and receiver.
std::string CheckDecisionData(const GameState& game) {
  if (game.Waiting.Kind == Decision::Offer &&
      (!IsProp(game, game.OfferProp) || game.Props(game.OfferProp).Owner != 0 || game.OfferPlayer != game.CurPlayer)) {
    return "the offer is not of a property for sale to the current player";
  }
  if (game.CurrentAuction) {
    const Auction& auction = *game.CurrentAuction;
    if (!IsProp(game, auction.Prop) || game.Props(auction.Prop).Owner != 0) return "the auction is not of a property for sale";
    if (auction.Phase == AuctionPhase::Ended) return "the auction waits after its end";
    if ((auction.HighBidder == 0) != (auction.CurBid == 0) || (auction.HighBidder != 0 && !auction.TakesPart(auction.HighBidder))) {
      return "the auction's highest bid has no bidder";
    }
    for (PlayerIndex player = 1; player <= kMaxPlayers; ++player) {
      if (auction.TakesPart(player) && !StillIn(game, player)) return "a player out of the game bids in the auction";
    }
  }
  if (game.Debt) {
    const PendingDebt& debt = *game.Debt;
    if (!StillIn(game, debt.intPayer)) return "the debt's payer is out of the game";
    const bool toPlayer = debt.intTo != kToPot && debt.intTo != kToBank;
    if (toPlayer && !IsPlayer(game, debt.intTo)) return "the debt is owed to no player";
    switch (debt.Reason) {
      case DebtReason::Rent:
        // The receiver may have traded the street away since; the rent stays owed.
        if (!toPlayer || !IsProp(game, debt.Prop)) return "the rent is owed for no property or to no player";
        break;
      case DebtReason::Purchase:
      case DebtReason::AuctionPurchase:
        if (!IsProp(game, debt.Prop) || game.Props(debt.Prop).Owner != 0) return "the purchase is of no property for sale";
        break;
      case DebtReason::IncomeTax:
      case DebtReason::LuxuryTax:
      case DebtReason::JailFee:
        if (debt.Prop != 0) return "a tax or fee names a property";
        break;
    }
  }
  if (game.Winner != 0 &&
      (!IsPlayer(game, game.Winner) || game.TurnOrder.size() != 1 || game.TurnOrder(1) != game.Winner)) {
    return "the winner is not the last player left";
  }
  return {};
}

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
  PlayerIndex asked = game.CurPlayer;
  switch (waiting.Kind) {
    case Decision::None:
    case Decision::NoGame:
    case Decision::Auction: asked = 0; break;
    case Decision::Offer: asked = game.OfferPlayer; break;
    case Decision::RaiseMoney: asked = game.Debt->intPayer; break;
    case Decision::GameOver: asked = game.Winner; break;
    case Decision::TradeAnswer:
      asked = game.ProposedTrade->Partner;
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
  return CheckDecisionData(game);
}

}  // namespace

// It runs after every operation of thousands of games in the test builds, so it walks each
// table once, in place, counting in plain arrays.
std::string CheckConsistency(const GameState& game) {
  // Numbers that would index past a table come first: a state read from a file may hold any.
  if (game.Players.size() > static_cast<std::size_t>(kMaxPlayers)) return "more players than the game seats";
  if (game.Props.size() > static_cast<std::size_t>(kNumProps)) return "more properties than the board holds";
  const auto stray = [&game](PropIndex prop) { return prop != 0 && !game.Props.contains(prop); };
  if (stray(game.OfferProp) || (game.CurrentAuction && stray(game.CurrentAuction->Prop)) ||
      (game.Debt && stray(game.Debt->Prop))) {
    return "a property number off the board";
  }
  const auto nobody = [&game](PlayerIndex player) { return player != 0 && !game.Players.contains(player); };
  if (nobody(game.CurPlayer) || nobody(game.OfferPlayer) || nobody(game.Winner) || nobody(game.Waiting.Player) ||
      (game.Debt && (!game.Players.contains(game.Debt->intPayer) || (game.Debt->intTo != kToPot && nobody(game.Debt->intTo))))) {
    return "a player number of no player";
  }
  if (std::string why = CheckWaiting(game); !why.empty()) return why;
  if (game.NumPlayers != static_cast<Integer>(game.Players.size())) return "NumPlayers differs from the players";
  if (game.Props.size() != static_cast<std::size_t>(kNumProps) && !game.Players.empty()) {
    return "the property table changed its size";
  }
  constexpr std::size_t kGroups = 10;
  PlayerIndex owners[kNumProps + 1] = {};
  std::size_t groupOf[kNumProps + 1] = {};
  std::size_t prop = 0;
  for (const PropertyRec& record : game.Props) {
    if (record.Owner < 0 || record.Owner > game.NumPlayers) return "property " + std::to_string(prop + 1) + " has a stray owner";
    if (record.Group < 1 || record.Group > static_cast<Long>(kGroups)) return record.Name + " has no group";
    owners[++prop] = record.Owner;
    groupOf[prop] = static_cast<std::size_t>(record.Group);
  }

  std::int64_t money = game.FreeParkingCash + game.BankLedger;
  int listings[kNumProps + 1] = {};
  Integer player = 0;
  for (const PlayerRec& p : game.Players) {
    ++player;
    money += p.Cash;
    if (p.Cash < 0) return p.Name + " has negative cash";
    if (p.Pos < 0 || p.Pos > kJailCell) return p.Name + " stands on no space";
    if (p.NumOwned != static_cast<Integer>(p.Owned.size())) return p.Name + ": NumOwned differs from the list";
    if (p.Bankrupt && p.NumOwned != 0) return p.Name + " is bankrupt but owns property";
    int members[kGroups + 1] = {};
    Integer fewest[kGroups + 1] = {}, most[kGroups + 1] = {};
    bool mortgaged[kGroups + 1] = {};
    for (const OwnedRec& e : p.Owned) {
      if (e.PropNum < 1 || e.PropNum > static_cast<Integer>(prop) || owners[static_cast<std::size_t>(e.PropNum)] != player) {
        return p.Name + " lists a property owned by someone else";
      }
      ++listings[static_cast<std::size_t>(e.PropNum)];
      if (e.Houses < 0 || e.Houses > kHotel) return e.Name + " has " + std::to_string(e.Houses) + " buildings";
      const std::size_t group = groupOf[static_cast<std::size_t>(e.PropNum)];
      fewest[group] = members[group] == 0 || e.Houses < fewest[group] ? e.Houses : fewest[group];
      most[group] = e.Houses > most[group] ? e.Houses : most[group];
      mortgaged[group] = mortgaged[group] || e.Mortgaged;
      ++members[group];
    }
    for (std::size_t group = 1; group <= kGroups; ++group) {
      if (most[group] == 0) continue;
      const std::string where = p.Name + "'s group " + std::to_string(group);
      if (group == static_cast<std::size_t>(kUtilities) || group == static_cast<std::size_t>(kRailroads) ||
          members[group] < GroupSizeForDeedhold(static_cast<Long>(group))) {
        return where + " has buildings but is no complete colour group";
      }
      if (most[group] - fewest[group] > 1) return where + " is built unevenly";
      if (mortgaged[group]) return where + " has buildings beside a mortgage";
    }
  }
  if (money != kStartingCash * game.NumPlayers) return "money created or lost: " + std::to_string(money);
  if (game.FreeParkingCash < 0) return "negative pot";
  for (std::size_t i = 1; i <= prop; ++i) {
    if (listings[i] != (owners[i] != 0 ? 1 : 0)) {
      return "property " + std::to_string(i) + " is listed " + std::to_string(listings[i]) + " times";
    }
  }

  bool seen[kMaxPlayers + 1] = {};
  for (PlayerIndex slotHolder : game.TurnOrder) {
    if (slotHolder < 1 || slotHolder > game.NumPlayers) return "turn order names no player";
    const auto index = static_cast<std::size_t>(slotHolder);
    if (seen[index]) return "a player holds two turn slots";
    if (game.Players(slotHolder).Bankrupt) return "a bankrupt player still holds a turn slot";
    seen[index] = true;
  }
  for (Integer p = 1; p <= game.NumPlayers; ++p) {
    if (!game.Players(p).Bankrupt && !seen[static_cast<std::size_t>(p)]) return game.Players(p).Name + " lost the turn slot";
  }
  const bool currentPlays =
      game.CurPlayer >= 1 && game.CurPlayer <= kMaxPlayers && seen[static_cast<std::size_t>(game.CurPlayer)];
  if (!game.Players.empty() && game.Winner == 0 && !currentPlays) return "the current player holds no turn slot";
  return {};
}

void AssertConsistent(const GameState& game) {
  const std::string why = CheckConsistency(game);
  if (why.empty()) return;
  std::fprintf(stderr, "deedhold: inconsistent game: %s\n", why.c_str());
  std::abort();
}

}  // namespace deedhold
