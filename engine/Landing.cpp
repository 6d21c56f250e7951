// Acting on the space a token stopped on: rent, offers, taxes, the pot, jail, notices.
#include "engine/Game.h"
#include "engine/Texts.h"

namespace deedhold {

// Each case that returns hands the turn to a pending decision, a notice or a charge, and that path
// ends the turn later. Each case that breaks, including Go, the jail squares, free parking and
// being sent to jail, ends the turn here with RolledDoubles.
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

void modDeedhold::LandOnProperty(SpaceIndex pos, PlayerIndex player) {
  const PropIndex prop = FindPropertyAt(Props, pos);
  // A space with no property record counts as the lander's own, so the turn just ends.
  const PlayerIndex owner = prop == 0 ? player : Props(prop).Owner;
  if (owner == player) {
    EndTurn(RolledDoubles);
  } else if (owner != 0) {
    Charge(PendingDebt{DebtReason::Rent, RentFor(*this, prop), player, owner, prop});
  } else if (Players(player).Cash > Props(prop).Price) {
    OfferPlayer = player;
    OfferProp = prop;
    Await(Decision::Offer, player);
  } else {
    EndTurn(RolledDoubles);
  }
}

void modDeedhold::CollectFreeParking(PlayerIndex player) {
  PlayerRec& p = Players(player);
  const Integer pot = FreeParkingCash;
  // The whole pot is added in one checked step. If the sum does not fit the cash field, the pot
  // stays where it is and nothing is paid out.
  const auto cash = CheckedAdd<Long>(p.Cash, pot);
  if (!cash) {
    AddMarquee(texts::PotKept(p.Name));
    return;
  }
  p.Cash = *cash;
  FreeParkingCash = 0;
  AddMarquee(texts::PotCollected(p.Name, pot));
}

}  // namespace deedhold
