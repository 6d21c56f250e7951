// The computer's choices, each from what the table shows.
#include "engine/Strategy.h"

#include <algorithm>
#include <tuple>

namespace deedhold::strategy {

namespace {

// The rent `prop` charges its owner's visitors now; a utility at the most likely dice total.
Long RentNow(const modDeedhold& game, PropIndex prop) {
  const PropertyRec& property = game.Props(prop);
  if (property.Owner == 0) return 0;
  if (property.Group == kUtilities) {
    const int count = CountOwnedInGroup(game, property.Owner, kUtilities);
    return property.Rent[static_cast<std::size_t>(count)] * kTypicalDiceTotal;
  }
  return RentFor(game, prop);
}

// Another player holds all of the street's group but this one.
bool BlocksOpponent(const modDeedhold& game, PlayerIndex player, PropIndex prop) {
  const PropertyRec& property = game.Props(prop);
  if (!IsStreet(property)) return false;
  for (PlayerIndex other = 1; other <= game.NumPlayers; ++other) {
    if (other != player && CompletesGroup(game, other, prop)) return true;
  }
  return false;
}

const PropertyRec& PropOf(const modDeedhold& game, PlayerIndex player, EntryIndex entry) {
  return game.Props(game.Players(player).Owned(entry).PropNum);
}

// A street of a group its owner holds whole: where houses stand or can stand.
bool InCompleteGroup(const modDeedhold& game, PlayerIndex player, EntryIndex entry) {
  const PropertyRec& prop = PropOf(game, player, entry);
  return IsStreet(prop) && OwnsGroup(game, player, prop.Group);
}

}  // namespace

bool CompletesGroup(const modDeedhold& game, PlayerIndex player, PropIndex prop) {
  const PropertyRec& property = game.Props(prop);
  return IsStreet(property) && property.Owner != player &&
         CountOwnedInGroup(game, player, property.Group) + 1 >= GroupSizeForDeedhold(property.Group);
}

Long Reserve(const modDeedhold& game, PlayerIndex player) {
  Long highest = 0;
  for (PropIndex prop = 1; prop <= kNumProps; ++prop) {
    if (game.Props(prop).Owner != player) highest = std::max(highest, RentNow(game, prop));
  }
  return kBaseReserve + highest;
}

Long SpareCash(const modDeedhold& game, PlayerIndex player, PropIndex prop) {
  return game.Players(player).Cash - (CompletesGroup(game, player, prop) ? kBaseReserve : Reserve(game, player));
}

bool Buys(const modDeedhold& game, PlayerIndex player, PropIndex prop) { return SpareCash(game, player, prop) >= game.Props(prop).Price; }

Long Worth(const modDeedhold& game, PlayerIndex player, PropIndex prop) {
  const PropertyRec& property = game.Props(prop);
  const int owned = CountOwnedInGroup(game, player, property.Group);
  int percent = 100;
  if (!IsStreet(property)) {
    percent += 25 * owned;  // railroads and utilities: each one held raises the rent of all
  } else if (CompletesGroup(game, player, prop)) {
    percent = 175;
  } else if (BlocksOpponent(game, player, prop)) {
    percent = 140;
  } else if (owned > 0) {
    percent = 130;
  }
  return static_cast<Long>(property.Price) * percent / 100;
}

Long BidCeiling(const modDeedhold& game, PlayerIndex player, PropIndex prop) {
  return std::min(Worth(game, player, prop), SpareCash(game, player, prop));
}

IncomeTaxChoice TaxChoice(const modDeedhold& game, PlayerIndex player) {
  return IncomeTaxPercent(game, player) < kFlatIncomeTax ? IncomeTaxChoice::TenPercent : IncomeTaxChoice::Flat;
}

JailChoice JailAnswer(const modDeedhold& game, PlayerIndex player) {
  const auto unowned = std::count_if(game.Props.begin(), game.Props.end(), [](const PropertyRec& p) { return p.Owner == 0; });
  const bool early = unowned >= kEarlyGameUnowned;
  return early && game.Players(player).Cash - kJailFee >= Reserve(game, player) ? JailChoice::PayFee
                                                                                 : JailChoice::TryDoubles;
}

std::optional<HoldingStep> NextRaise(const modDeedhold& game, PlayerIndex debtor) {
  if (!game.Debt || game.Debt->intPayer != debtor || FindMoneyFigures(game).CanPay) return std::nullopt;
  const PlayerRec& p = game.Players(debtor);
  // Rent is charged on a mortgaged property as on any other, so a mortgage outside a
  // complete group costs nothing but the redemption's tenth; those go before buildings.
  std::optional<HoldingStep> mortgage;
  std::tuple<bool, Long, int> leastLoss{};  // in a complete group, the rent, minus the value raised
  for (EntryIndex entry = 1; entry <= p.NumOwned; ++entry) {
    if (!CanMortgage(game, debtor, entry)) continue;
    const auto loss = std::tuple{InCompleteGroup(game, debtor, entry), RentNow(game, p.Owned(entry).PropNum),
                                 -MortgageValue(PropOf(game, debtor, entry))};
    if (!mortgage || loss < leastLoss) {
      mortgage = HoldingStep{HoldingStep::Kind::Mortgage, {}, entry};
      leastLoss = loss;
    }
  }
  if (mortgage && !std::get<0>(leastLoss)) return mortgage;

  // The most built street of all first, the cheaper houses on a tie: the groups come down evenly.
  std::optional<HoldingStep> sale;
  std::pair<Integer, int> most{};
  for (EntryIndex entry = 1; entry <= p.NumOwned; ++entry) {
    for (BuildingAction action : {BuildingAction::SellHotel, BuildingAction::SellHouse}) {
      if (!CanChangeBuildings(game, action, debtor, entry)) continue;
      const std::pair<Integer, int> built{p.Owned(entry).Houses, -PropOf(game, debtor, entry).HouseCost};
      if (!sale || built > most) {
        sale = HoldingStep{HoldingStep::Kind::Building, action, entry};
        most = built;
      }
    }
  }
  return sale ? sale : mortgage;
}

std::optional<HoldingStep> NextBuild(const modDeedhold& game, PlayerIndex player) {
  if (game.Debt) return std::nullopt;
  const PlayerRec& p = game.Players(player);
  const Long reserve = Reserve(game, player);
  std::optional<HoldingStep> best;
  Long bestGain = 0;
  Long bestCost = 1;
  for (EntryIndex entry = 1; entry <= p.NumOwned; ++entry) {
    const Integer houses = p.Owned(entry).Houses;
    const BuildingAction action = houses == kMaxHouses ? BuildingAction::BuyHotel : BuildingAction::BuyHouse;
    const PropertyRec& prop = PropOf(game, player, entry);
    if (p.Cash - prop.HouseCost < reserve || !CanChangeBuildings(game, action, player, entry)) continue;
    const Long gain = prop.Rent[static_cast<std::size_t>(houses + 1)] - prop.Rent[static_cast<std::size_t>(houses)];
    // The most rent per dollar spent; compared by cross-multiplying to stay in whole numbers.
    if (!best || gain * bestCost > bestGain * prop.HouseCost) {
      best = HoldingStep{HoldingStep::Kind::Building, action, entry};
      bestGain = gain;
      bestCost = prop.HouseCost;
    }
  }
  return best;
}

std::optional<HoldingStep> NextRedeem(const modDeedhold& game, PlayerIndex player) {
  if (game.Debt) return std::nullopt;
  const PlayerRec& p = game.Players(player);
  const Long keep = Reserve(game, player) + kRedeemCushion;
  std::optional<HoldingStep> best;
  std::pair<bool, Long> mostUseful{};  // a complete group can be built on again; then the rent
  for (EntryIndex entry = 1; entry <= p.NumOwned; ++entry) {
    if (!CanRedeem(game, player, entry)) continue;
    if (p.Cash - RedemptionPrice(PropOf(game, player, entry)) < keep) continue;
    const std::pair<bool, Long> useful{InCompleteGroup(game, player, entry), RentNow(game, p.Owned(entry).PropNum)};
    if (!best || useful > mostUseful) {
      best = HoldingStep{HoldingStep::Kind::Redeem, {}, entry};
      mostUseful = useful;
    }
  }
  return best;
}

}  // namespace deedhold::strategy
