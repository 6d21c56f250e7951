// Queries on the game's value: ownership, rents, worth, debts, what may be built, mortgaged
// or traded.
#include "engine/Queries.h"

#include <algorithm>
#include <tuple>

namespace deedhold {

namespace {

// The rest of a street's group, as even building needs it.
struct GroupAround {
  // Starting at kHotel means a street with no other group members in the list never fails the
  // even-building bound on buying.
  Integer fewest = kHotel;  // buildings on the other streets
  Integer most = 0;
  bool mortgaged = false;  // any street of the group, this one included
};

}  // namespace

// Returns 0 for a player not in the turn order, and CheckTradeContents treats 0 as "not in the
// game".
SlotIndex SlotOf(const GameState& game, PlayerIndex player) {
  for (SlotIndex slot = 1; slot <= static_cast<Integer>(game.TurnOrder.size()); ++slot) {
    if (game.TurnOrder(slot) == player) return slot;
  }
  return 0;
}

// Counts the player's own list entries in the group and compares that count with the group's size.
// An unknown player owns nothing.
bool OwnsGroup(const GameState& game, PlayerIndex player, Long group) {
  if (!game.Players.contains(player)) return false;
  int count = 0;
  for (const OwnedRec& entry : game.Players(player).Owned) {
    if (game.Props(entry.PropNum).Group == group) ++count;
  }
  return count >= GroupSizeForDeedhold(group);
}

// Unlike OwnsGroup, this walks the group's members in the property table by Owner rather than the
// player's list.
int CountOwnedInGroup(const GameState& game, PlayerIndex player, Long group) {
  int count = 0;
  for (PropIndex member : GroupMembers(game.Props, group)) {
    if (game.Props(member).Owner == player) ++count;
  }
  return count;
}

// Bounds are checked here so that callers get nullptr instead of reaching the table's IndexFault
// abort.
const OwnedRec* FindEntry(const GameState& game, PlayerIndex player, EntryIndex entry) {
  if (!game.Players.contains(player) || !game.Players(player).Owned.contains(entry)) return nullptr;
  return &game.Players(player).Owned(entry);
}

// True when cash plus amount still fits a Long.
bool CashCanTake(const GameState& game, PlayerIndex player, Long amount) {
  return CheckedAdd<Long>(game.Players(player).Cash, amount).has_value();
}

// Utilities take the rent row at the number the owner holds, times the dice total; with a row of
// 10 and a roll of 7, that is 70. Railroads use the row at the count owned. Streets use the row at
// the building count, or 0 for a count IsBuildingCount rejects.
Long RentFor(const GameState& game, PropIndex prop) {
  if (!game.Props.contains(prop)) return 0;
  const PropertyRec& property = game.Props(prop);
  const PlayerIndex owner = property.Owner;
  if (!game.Players.contains(owner)) return 0;  // the bank charges no rent
  if (property.Group == kUtilities) {
    const auto owned = static_cast<std::size_t>(CountOwnedInGroup(game, owner, kUtilities));
    return static_cast<Long>(property.Rent[owned]) * game.DiceTotal;
  }
  if (property.Group == kRailroads) {
    return property.Rent[static_cast<std::size_t>(CountOwnedInGroup(game, owner, kRailroads))];
  }
  const Integer houses = BuildingsOn(game, prop);
  return IsBuildingCount(houses) ? property.Rent[static_cast<std::size_t>(houses)] : 0;
}

// Each entry adds its full price plus houses times house cost; for example, cash 1500 and one 200
// street with 2 houses at 100 gives 1900. The sum is 64-bit so large holdings cannot overflow.
std::int64_t TotalWorth(const GameState& game, PlayerIndex player) {
  if (!game.Players.contains(player)) return 0;
  const PlayerRec& p = game.Players(player);
  std::int64_t worth = p.Cash;
  for (const OwnedRec& entry : p.Owned) {
    const PropertyRec& property = game.Props(entry.PropNum);
    worth += property.Price + static_cast<std::int64_t>(entry.Houses) * property.HouseCost;
  }
  return worth;
}

// One tenth of worth, with exact halves rounded to even: 1905 gives 190, 1915 gives 192, and 1907
// gives 191.
std::int64_t IncomeTaxPercent(const GameState& game, PlayerIndex player) {
  const std::int64_t worth = TotalWorth(game, player);
  std::int64_t tax = worth / 10;
  const std::int64_t rest = worth % 10;
  if (rest > 5 || (rest == 5 && tax % 2 == 1)) ++tax;  // halves go to the even neighbour
  return tax;
}

DebtFigures FindMoneyFigures(const GameState& game) {
  if (!game.Debt) return {};
  const Long cash = game.Players(game.Debt->intPayer).Cash;
  // The difference is taken in 64 bits and then clamped at 0. A debt of 300 against cash of 120
  // gives a shortfall of 180 and CanPay false.
  const std::int64_t shortfall = static_cast<std::int64_t>(game.Debt->AmountNeeded) - cash;
  return {game.Debt->AmountNeeded, cash, static_cast<Long>(std::max<std::int64_t>(shortfall, 0)), shortfall <= 0};
}

// While a debt is pending, the panel belongs to the debtor, who may not be the current player.
PlayerIndex PanelPlayer(const GameState& game) { return game.Debt ? game.Debt->intPayer : game.CurPlayer; }

bool CanRedeem(const GameState& game, PlayerIndex player, EntryIndex index) {
  const OwnedRec* entry = FindEntry(game, player, index);
  return entry != nullptr && entry->Mortgaged && RedemptionPrice(game.Props(entry->PropNum)) <= game.Players(player).Cash;
}

// The building check covers only the player's own entries in the group. Refusing a mortgage whose
// value the cash cannot hold keeps CreditPlayer from turning it away after the entry is marked.
bool CanMortgage(const GameState& game, PlayerIndex player, EntryIndex index) {
  const OwnedRec* entry = FindEntry(game, player, index);
  if (entry == nullptr) return false;
  const PropertyRec& prop = game.Props(entry->PropNum);
  // Buildings are sold before any street of their group can be mortgaged.
  return !entry->Mortgaged && !GroupHasBuildings(game, player, prop.Group) &&
         CashCanTake(game, player, MortgageValue(prop));
}

bool CanChangeBuildings(const GameState& game, BuildingAction action, PlayerIndex player, EntryIndex index) {
  const OwnedRec* found = FindEntry(game, player, index);
  if (found == nullptr) return false;
  const PlayerRec& p = game.Players(player);
  const OwnedRec& entry = *found;
  const PropertyRec& prop = game.Props(entry.PropNum);
  if (!IsStreet(prop) || !OwnsGroup(game, player, prop.Group)) return false;

  GroupAround around;
  // Scans the player's other entries in the same group. A stored count outside the valid range
  // blocks every building change.
  for (EntryIndex j = 1; j <= static_cast<Integer>(p.Owned.size()); ++j) {
    const OwnedRec& other = p.Owned(j);
    if (game.Props(other.PropNum).Group != prop.Group) continue;
    if (!IsBuildingCount(other.Houses)) return false;  // a count no rule could have made
    around.mortgaged = around.mortgaged || other.Mortgaged;
    // The target street still counts toward the mortgage flag, but is left out of fewest and most.
    if (j == index) continue;
    around.fewest = std::min(around.fewest, other.Houses);
    around.most = std::max(around.most, other.Houses);
  }

  const Integer houses = entry.Houses;
  // A debtor raises cash; buying waits until the debt is settled.
  const bool mayBuy = !game.Debt && !around.mortgaged && p.Cash >= prop.HouseCost;
  // A sale the cash cannot hold is no sale.
  const bool maySell = CashCanTake(game, player, BuildingSaleValue(prop));
  switch (action) {
    // Even building: with the others at 2 and 1, fewest is 1, so a street at 1 may take a house
    // but a street at 2 may not.
    case BuildingAction::BuyHouse: return mayBuy && houses >= 0 && houses < kMaxHouses && houses <= around.fewest;
    case BuildingAction::BuyHotel: return mayBuy && houses == kMaxHouses && around.fewest >= kMaxHouses;
    // Selling must come from a street at the group's highest count, the mirror of the rule for
    // buying.
    case BuildingAction::SellHouse: return maySell && houses >= 1 && houses <= kMaxHouses && houses >= around.most;
    case BuildingAction::SellHotel: return maySell && houses == kHotel;
  }
  return false;
}

bool GroupHasBuildings(const GameState& game, PlayerIndex player, Long group) {
  if (!game.Players.contains(player)) return false;
  const PlayerRec& p = game.Players(player);
  return std::any_of(p.Owned.begin(), p.Owned.end(),
                     [&](const OwnedRec& e) { return game.Props(e.PropNum).Group == group && e.Houses > 0; });
}

// Buildings are recorded on the owner's list entry, so a property with no valid owner reads 0.
Integer BuildingsOn(const GameState& game, PropIndex prop) {
  if (!game.Props.contains(prop)) return 0;
  const PlayerIndex owner = game.Props(prop).Owner;
  if (!game.Players.contains(owner)) return 0;
  for (const OwnedRec& entry : game.Players(owner).Owned) {
    if (entry.PropNum == prop) return entry.Houses;
  }
  return 0;
}

TradeCheck CanTrade(const GameState& game, const TradeOffer& offer) {
  // A trade answers nothing the game asks, so it fits only where the game waits for the
  // proposer's own move: the dice, or the proposer's debt.
  const Pending& waiting = game.Waiting;
  // A trade is only allowed while the game waits for this same player's roll or debt.
  const bool proposersMove =
      (waiting.Kind == Decision::Roll || waiting.Kind == Decision::RaiseMoney) && waiting.Player == offer.Proposer;
  if (!proposersMove) return {TradeRefusal::NotNow};
  return CheckTradeContents(game, offer);
}

TradeCheck CheckTradeContents(const GameState& game, const TradeOffer& offer) {
  const auto inGame = [&game](PlayerIndex player) { return player != 0 && SlotOf(game, player) != 0; };
  if (!inGame(offer.Proposer)) return {TradeRefusal::NotNow};
  if (!inGame(offer.Partner) || offer.Partner == offer.Proposer) return {TradeRefusal::NoPartner};

  struct Side {
    PlayerIndex player;
    const std::vector<PropIndex>& props;
    Long cash;
  };
  // The proposer hands over GiveProps and GiveCash, and the partner hands over GetProps and
  // GetCash.
  const Side sides[] = {{offer.Proposer, offer.GiveProps, offer.GiveCash},
                        {offer.Partner, offer.GetProps, offer.GetCash}};
  for (const Side& side : sides) {
    for (auto at = side.props.begin(); at != side.props.end(); ++at) {
      const PropIndex prop = *at;
      const bool owned = game.Props.contains(prop) && game.Props(prop).Owner == side.player;
      // The search over earlier elements catches a property listed twice, which is reported as
      // NotOwned.
      if (!owned || std::find(side.props.begin(), at, prop) != at) return {TradeRefusal::NotOwned, side.player, prop};
      if (GroupHasBuildings(game, side.player, game.Props(prop).Group)) return {TradeRefusal::Buildings, side.player, prop};
    }
    if (side.cash < 0 || side.cash > game.Players(side.player).Cash) return {TradeRefusal::CashShort, side.player};
  }
  // An empty offer is rejected only after both sides' contents pass their checks.
  if (offer.GiveProps.empty() && offer.GetProps.empty() && offer.GiveCash == 0 && offer.GetCash == 0) {
    return {TradeRefusal::NothingChanges};
  }
  // Each side pays before it is paid, so its cash peaks at what it holds afterwards.
  for (const auto& [player, pays, receives] : {std::tuple{offer.Proposer, offer.GiveCash, offer.GetCash},
                                               std::tuple{offer.Partner, offer.GetCash, offer.GiveCash}}) {
    // Pays was already checked to lie between 0 and the cash, so the subtraction cannot overflow.
    // Only the incoming amount can push the total past a Long.
    if (!CheckedAdd<Long>(game.Players(player).Cash - pays, receives)) return {TradeRefusal::CashLimit, player};
  }
  return {};
}

}  // namespace deedhold
