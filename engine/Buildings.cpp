// Houses and hotels: built and sold evenly across a colour group its owner holds whole.
#include <algorithm>

#include "engine/Game.h"
#include "engine/Texts.h"

namespace deedhold {

namespace {

bool Buys(BuildingAction action) { return action == BuildingAction::BuyHouse || action == BuildingAction::BuyHotel; }

// The rest of a street's group, as even building needs it.
struct GroupAround {
  Integer fewest = kHotel;  // buildings on the other streets
  Integer most = 0;
  bool mortgaged = false;  // any street of the group, this one included
};

}  // namespace

bool modDeedhold::GroupHasBuildings(PlayerIndex player, Long group) const {
  const PlayerRec& p = Players(player);
  return std::any_of(p.Owned.begin(), p.Owned.end(),
                     [&](const OwnedRec& e) { return Props(e.PropNum).Group == group && e.Houses > 0; });
}

bool modDeedhold::CanChangeBuildings(BuildingAction action, PlayerIndex player, EntryIndex index) const {
  // While the dice roll or the token moves the panel's clicks still arrive, but nothing
  // may change hands until the game is at rest again.
  if (Winner != 0 || player == 0 || player != PanelPlayer() || !AtRest(Waiting)) return false;
  const PlayerRec& p = Players(player);
  if (!p.Owned.contains(index)) return false;
  const OwnedRec& entry = p.Owned(index);
  const PropertyRec& prop = Props(entry.PropNum);
  if (!IsStreet(prop) || !OwnsGroup(player, prop.Group)) return false;

  GroupAround around;
  for (EntryIndex j = 1; j <= static_cast<Integer>(p.Owned.size()); ++j) {
    const OwnedRec& other = p.Owned(j);
    if (Props(other.PropNum).Group != prop.Group) continue;
    around.mortgaged = around.mortgaged || other.Mortgaged;
    if (j == index) continue;
    around.fewest = std::min(around.fewest, other.Houses);
    around.most = std::max(around.most, other.Houses);
  }

  const Integer houses = entry.Houses;
  // A debtor raises cash; buying waits until the debt is settled.
  const bool mayBuy = !Debt && !around.mortgaged && p.Cash >= prop.HouseCost;
  switch (action) {
    case BuildingAction::BuyHouse: return mayBuy && houses >= 0 && houses < kMaxHouses && houses <= around.fewest;
    case BuildingAction::BuyHotel: return mayBuy && houses == kMaxHouses && around.fewest >= kMaxHouses;
    case BuildingAction::SellHouse: return houses >= 1 && houses <= kMaxHouses && houses >= around.most;
    case BuildingAction::SellHotel: return houses == kHotel;
  }
  return false;
}

bool modDeedhold::ChangeBuildings(BuildingAction action, PlayerIndex player, EntryIndex index) {
  if (!CanChangeBuildings(action, player, index)) return false;
  const CheckOnExit check(*this);
  OwnedRec& entry = Players(player).Owned(index);
  const PropertyRec& prop = Props(entry.PropNum);

  Long amount = prop.HouseCost;
  if (Buys(action)) {
    DebitPlayer(player, amount);
  } else {
    amount = BuildingSaleValue(prop);
    if (!CreditPlayer(player, amount)) return false;  // the cash cannot hold more: no sale
  }
  // The queries above keep the count within 0..kHotel, the rent table's range.
  entry.Houses = static_cast<Integer>(entry.Houses + (Buys(action) ? 1 : -1));
  AddMarquee(texts::BuildingMessage(action, Players(player).Name, entry.Name, amount));
  return true;
}

}  // namespace deedhold
