// Acting on the space a token stopped on: rent, offers, taxes, the pot, jail, notices.
#include "engine/Game.h"
#include "engine/Texts.h"

namespace deedhold {

void modDeedhold::ResolveLanding() {
  PlayerRec& player = Players(CurPlayer);
  const Integer pos = player.Pos;
  switch (KindOfSpace(pos)) {
    case SpaceKind::Property:
      TurnState = kOnProperty;
      LandOnProperty(pos, CurPlayer);
      return;
    case SpaceKind::Chest:
      TurnState = kOnChest;
      ChestNotice(pos, CurPlayer);
      break;
    case SpaceKind::Chance:
      TurnState = kOnChance;
      ChanceNotice(pos, CurPlayer);
      break;
    case SpaceKind::IncomeTax:
      TurnState = kIncomeTaxOpen;
      LandOnIncomeTax(CurPlayer);
      return;
    case SpaceKind::FreeParking:
      if (OptFreeParkingMoney) CollectFreeParking(CurPlayer);
      break;
    case SpaceKind::GoToJail:
      AddMarquee(texts::SentToJail(player.Name));
      player.JailTurns = 0;
      player.Pos = kJailCell;
      PlaceToken(CurPlayer, false, false, false);
      break;
    case SpaceKind::LuxuryTax:
      TurnState = kOnLuxuryTax;
      PayLuxuryTax(CurPlayer);
      return;
    case SpaceKind::Go:
    case SpaceKind::JailCorner:
    case SpaceKind::JailCell:
      break;
  }
  EndTurn(RolledDoubles);
}

void modDeedhold::LandOnProperty(Integer pos, Integer player) {
  const Integer prop = FindPropertyAt(Props, pos);
  const Integer owner = prop == 0 ? player : Props(prop).Owner;
  if (owner == player) {
    EndTurn(RolledDoubles);
  } else if (owner != 0) {
    PayRent(player, prop);
  } else if (Players(player).Cash > Props(prop).Price) {
    OfferProperty(prop, player);
  } else {
    EndTurn(RolledDoubles);
  }
}

int modDeedhold::CountOwnedInGroup(Integer player, Long group) const {
  int count = 0;
  for (Integer member : GroupMembers(Props, group)) {
    if (Props(member).Owner == player) ++count;
  }
  return count;
}

Long modDeedhold::RentFor(Integer prop) const {
  if (!Props.contains(prop)) return 0;
  const PropertyRec& property = Props(prop);
  const Integer owner = property.Owner;
  if (!Players.contains(owner)) return 0;  // the bank charges no rent
  if (property.Group == kUtilities) {
    return static_cast<Long>(property.Rent[static_cast<std::size_t>(CountOwnedInGroup(owner, kUtilities))]) * DiceTotal;
  }
  if (property.Group == kRailroads) {
    return property.Rent[static_cast<std::size_t>(CountOwnedInGroup(owner, kRailroads))];
  }
  const Integer houses = BuildingsOn(prop);
  return IsBuildingCount(houses) ? property.Rent[static_cast<std::size_t>(houses)] : 0;
}

void modDeedhold::PayRent(Integer payer, Integer prop) {
  const PropertyRec& property = Props(prop);
  const Integer owner = property.Owner;
  const Long rent = RentFor(prop);
  PayOrOwe(payer, rent, owner, owner, texts::RentReason(property),
           texts::RentPaid(Players(payer).Name, Players(owner).Name, property, rent));
}

void modDeedhold::ChestNotice(Integer, Integer player) { table_.ShowNotice(texts::ChestNotice(player)); }

void modDeedhold::ChanceNotice(Integer, Integer player) { table_.ShowNotice(texts::ChanceNotice(player)); }

void modDeedhold::LandOnIncomeTax(Integer) {
  TurnState = kIncomeTaxOpen;
  PayIncomeTax(table_.AskIncomeTax());
}

void modDeedhold::CollectFreeParking(Integer player) {
  PlayerRec& p = Players(player);
  const Integer pot = FreeParkingCash;
  const auto cash = CheckedAdd<Long>(p.Cash, pot);
  if (!cash) {
    AddMarquee(texts::PotKept(p.Name));
    return;
  }
  p.Cash = *cash;
  FreeParkingCash = 0;
  AddMarquee(texts::PotCollected(p.Name, pot));
}

void modDeedhold::PayLuxuryTax(Integer player) {
  // Owed through the raise-money window, the tax goes to the bank rather than the pot.
  PayOrOwe(player, kLuxuryTax, kToPot, kToBank, texts::LuxuryTaxReason(), texts::LuxuryTaxPaid(Players(player).Name));
}

bool modDeedhold::OwnsGroup(Integer player, Long group) const {
  if (!Players.contains(player)) return false;
  int count = 0;
  for (const OwnedRec& entry : Players(player).Owned) {
    if (Props(entry.PropNum).Group == group) ++count;
  }
  return count >= GroupSizeForDeedhold(group);
}

}  // namespace deedhold
