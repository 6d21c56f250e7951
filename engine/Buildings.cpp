// Houses and hotels: built and sold evenly across a colour group its owner holds whole.
#include "engine/Game.h"
#include "engine/Texts.h"

namespace deedhold {

void modDeedhold::Build(BuildingAction action, PlayerIndex player, EntryIndex index) {
  OwnedRec& entry = Players(player).Owned(index);
  const PropertyRec& prop = Props(entry.PropNum);
  const bool buys = action == BuildingAction::BuyHouse || action == BuildingAction::BuyHotel;
  Long amount = prop.HouseCost;
  if (buys) {
    DebitPlayer(player, amount);
  } else {
    amount = BuildingSaleValue(prop);
    CreditPlayer(player, amount);
  }
  // The legality check keeps the count within 0..kHotel, the rent table's range.
  entry.Houses = static_cast<Integer>(entry.Houses + (buys ? 1 : -1));
  AddMarquee(texts::BuildingMessage(action, Players(player).Name, entry.Name, amount));
}

}  // namespace deedhold
