#pragma once

#include <vector>

#include "engine/Numbers.h"

namespace deedhold {

// A trade one player proposes to another: properties (by property number, in the order they
// join the receiver's list) and cash each way. "Give" is what the proposer hands over, "Get"
// what the partner does.
struct TradeOffer {
  PlayerIndex Proposer = 0;
  PlayerIndex Partner = 0;
  std::vector<PropIndex> GiveProps;
  std::vector<PropIndex> GetProps;
  Long GiveCash = 0;
  Long GetCash = 0;

  bool operator==(const TradeOffer&) const = default;
};

// Why a trade cannot be proposed or carried out; None when it can.
enum class TradeRefusal {
  None,
  NotNow,          // the game waits neither for the proposer's dice nor for the proposer's debt
  NoPartner,       // the partner is not another player still in the game
  NotOwned,        // a property is no property, not its giver's, or listed twice
  Buildings,       // a property's colour group carries buildings
  CashShort,       // a side gives more cash than it holds, or less than none
  NothingChanges,  // no property and no cash changes hands
  CashLimit,       // a side's cash cannot hold what it would receive
};

// The verdict on a trade: why it is refused, and whom and what the reason concerns.
struct TradeCheck {
  TradeRefusal Reason = TradeRefusal::None;
  PlayerIndex Player = 0;  // the player the reason names, or 0
  PropIndex Prop = 0;      // the property the reason names, or 0

  bool Allowed() const { return Reason == TradeRefusal::None; }
  bool operator==(const TradeCheck&) const = default;
};

}  // namespace deedhold
