// Income tax.
#include "engine/Game.h"

namespace deedhold {

void modDeedhold::ChooseIncomeTax(IncomeTaxChoice choice) {
  Take(Decision::IncomeTax);
  // Worth can pass any 16-bit limit late in a game; the tax is figured in wide arithmetic.
  const auto tax =
      static_cast<Long>(choice == IncomeTaxChoice::Flat ? kFlatIncomeTax : IncomeTaxPercent(*this, CurPlayer));
  Charge(PendingDebt{DebtReason::IncomeTax, tax, CurPlayer, kToPot, 0});
}

}  // namespace deedhold
