#pragma once

#include "engine/Numbers.h"

namespace deedhold::testing {

// The board's properties by number, for tests that name the streets they arrange.
inline constexpr PropIndex kDovrel = 1, kQuenby = 2;                  // group 1, $60 each, houses $50
inline constexpr PropIndex kTarrowRailroad = 3, kOstleyRailroad = 11;  // $200 each
inline constexpr PropIndex kVintal = 4, kEbrin = 5, kPradel = 6;      // group 2, $100, $100, $120
inline constexpr PropIndex kElectric = 8, kWaterWorks = 21;           // utilities, $150
inline constexpr PropIndex kQuorrel = 27, kCrownMere = 28;            // group 8, $350 and $400, houses $200

}  // namespace deedhold::testing
