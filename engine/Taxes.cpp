// Income tax and the jail fee.
#include <string>

#include "engine/Game.h"
#include "engine/Texts.h"

namespace deedhold {

std::int64_t modDeedhold::TotalWorth(Integer player) const {
  if (!Players.contains(player)) return 0;
  const PlayerRec& p = Players(player);
  std::int64_t worth = p.Cash;
  for (const OwnedRec& entry : p.Owned) {
    const PropertyRec& property = Props(entry.PropNum);
    worth += property.Price + static_cast<std::int64_t>(entry.Houses) * property.HouseCost;
  }
  return worth;
}

std::int64_t modDeedhold::IncomeTaxPercent(Integer player) const {
  const std::int64_t worth = TotalWorth(player);
  std::int64_t tax = worth / 10;
  const std::int64_t rest = worth % 10;
  if (rest > 5 || (rest == 5 && tax % 2 == 1)) ++tax;  // halves go to the even neighbour
  return tax;
}

void modDeedhold::PayIncomeTax(IncomeTaxChoice choice) {
  const Integer player = CurPlayer;
  // Worth can pass any 16-bit limit late in a game; the tax is figured in wide arithmetic.
  const auto tax = static_cast<Long>(choice == IncomeTaxChoice::Flat ? kFlatIncomeTax : IncomeTaxPercent(player));
  PayOrOwe(player, tax, kToPot, kToPot, texts::IncomeTaxReason(), texts::IncomeTaxPaid(Players(player).Name, tax));
}

void modDeedhold::PayJailFee() {
  const Integer player = CurPlayer;
  const std::string post = texts::JailFeePaid(Players(player).Name);
  // The player leaves jail at once, whether the fee is paid now or through the debt.
  Players(player).Pos = kJailCorner;
  PlaceToken(player, false, false, false);
  if (Players(player).Cash < kJailFee) {
    TurnState = kNoTurnWaiting;
    // Settled before the player may roll: paying lets the turn go on instead of ending it.
    OpenDebt(PendingDebt{texts::JailFeeReason(), kJailFee, player, post, kToBank, -1, true});
    return;
  }
  Transfer(player, kToPot, kJailFee);
  AddMarquee(post);
}

}  // namespace deedhold
