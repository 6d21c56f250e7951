// Acting on the space a token stopped on: rent, offers, taxes, the pot, jail, notices.
#include "engine/Game.h"
#include "engine/Texts.h"

namespace deedhold {

void modDeedhold::ResolveLanding() {
  const CheckOnExit check(*this);
  PlayerRec& player = Players(CurPlayer);
  const SpaceIndex pos = player.Pos;
  switch (KindOfSpace(pos)) {
    case SpaceKind::Property:
      LandOnProperty(pos, CurPlayer);
      return;
    case SpaceKind::Chest:
      Await(Decision::Notice, CurPlayer, NoticeKind::Chest);
      return;
    case SpaceKind::Chance:
      Await(Decision::Notice, CurPlayer, NoticeKind::Chance);
      return;
    case SpaceKind::IncomeTax:
      Await(Decision::IncomeTax, CurPlayer);
      return;
    case SpaceKind::FreeParking:
      if (OptFreeParkingMoney) CollectFreeParking(CurPlayer);
      break;
    case SpaceKind::GoToJail:
      AddMarquee(texts::SentToJail(player.Name));
      player.JailTurns = 0;
      player.Pos = kJailCell;
      PlaceToken(CurPlayer);
      break;
    case SpaceKind::LuxuryTax:
      Charge(PendingDebt{DebtReason::LuxuryTax, kLuxuryTax, CurPlayer, kToBank, 0});
      return;
    case SpaceKind::Go:
    case SpaceKind::JailCorner:
    case SpaceKind::JailCell:
      break;
  }
  EndTurn(RolledDoubles);
}

bool modDeedhold::CloseNotice() {
  if (!Take(Decision::Notice)) return false;
  const CheckOnExit check(*this);
  EndTurn(RolledDoubles);
  return true;
}

void modDeedhold::LandOnProperty(SpaceIndex pos, PlayerIndex player) {
  const PropIndex prop = FindPropertyAt(Props, pos);
  const PlayerIndex owner = prop == 0 ? player : Props(prop).Owner;
  if (owner == player) {
    EndTurn(RolledDoubles);
  } else if (owner != 0) {
    Charge(PendingDebt{DebtReason::Rent, RentFor(prop), player, owner, prop});
  } else if (Players(player).Cash > Props(prop).Price) {
    OfferPlayer = player;
    OfferProp = prop;
    Await(Decision::Offer, player);
  } else {
    EndTurn(RolledDoubles);
  }
}

int modDeedhold::CountOwnedInGroup(PlayerIndex player, Long group) const {
  int count = 0;
  for (PropIndex member : GroupMembers(Props, group)) {
    if (Props(member).Owner == player) ++count;
  }
  return count;
}

Long modDeedhold::RentFor(PropIndex prop) const {
  const PropertyRec& property = Props(prop);
  const PlayerIndex owner = property.Owner;
  if (property.Group == kUtilities) {
    return static_cast<Long>(property.Rent[static_cast<std::size_t>(CountOwnedInGroup(owner, kUtilities))]) * DiceTotal;
  }
  if (property.Group == kRailroads) {
    return property.Rent[static_cast<std::size_t>(CountOwnedInGroup(owner, kRailroads))];
  }
  for (const OwnedRec& entry : Players(owner).Owned) {
    if (entry.PropNum == prop) return property.Rent[static_cast<std::size_t>(entry.Houses)];
  }
  return 0;
}

void modDeedhold::CollectFreeParking(PlayerIndex player) {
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

bool modDeedhold::OwnsGroup(PlayerIndex player, Long group) const {
  int count = 0;
  for (const OwnedRec& entry : Players(player).Owned) {
    if (Props(entry.PropNum).Group == group) ++count;
  }
  return count >= GroupSizeForDeedhold(group);
}

}  // namespace deedhold
