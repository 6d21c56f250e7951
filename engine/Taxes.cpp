// Income tax.
#include "engine/Game.h"

namespace deedhold {

std::int64_t modDeedhold::TotalWorth(PlayerIndex player) const {
  const PlayerRec& p = Players(player);
  std::int64_t worth = p.Cash;
  for (const OwnedRec& entry : p.Owned) {
    const PropertyRec& property = Props(entry.PropNum);
    worth += property.Price + static_cast<std::int64_t>(entry.Houses) * property.HouseCost;
  }
  return worth;
}

std::int64_t modDeedhold::IncomeTaxPercent(PlayerIndex player) const {
  const std::int64_t worth = TotalWorth(player);
  std::int64_t tax = worth / 10;
  const std::int64_t rest = worth % 10;
  if (rest > 5 || (rest == 5 && tax % 2 == 1)) ++tax;  // halves go to the even neighbour
  return tax;
}

bool modDeedhold::PayIncomeTax(IncomeTaxChoice choice) {
  if (!Take(Decision::IncomeTax)) return false;
  const CheckOnExit check(*this);
  // Worth can pass any 16-bit limit late in a game; the tax is figured in wide arithmetic.
  const auto tax = static_cast<Long>(choice == IncomeTaxChoice::Flat ? kFlatIncomeTax : IncomeTaxPercent(CurPlayer));
  Charge(PendingDebt{DebtReason::IncomeTax, tax, CurPlayer, kToPot, 0});
  return true;
}

}  // namespace deedhold
