// The computer's trades, valued as its purchases are.
#include "engine/TradeStrategy.h"

#include <algorithm>

#include "engine/Strategy.h"

namespace deedhold::strategy {

namespace {

// After `receiver` gets `props`, it holds the whole group of one of them.
template <class Props>
bool CompletesAGroup(const modDeedhold& game, PlayerIndex receiver, const Props& props) {
  // Each street in `props` is checked with every incoming street of its group. For example, in a
  // group of three where the receiver holds one and gets two, 1 + 2 reaches 3 and the answer is
  // true.
  for (const auto prop : props) {
    const PropertyRec& property = game.Props(prop);
    if (!IsStreet(property)) continue;
    const auto incoming = std::count_if(props.begin(), props.end(),
                                        [&](auto other) { return game.Props(other).Group == property.Group; });
    if (CountOwnedInGroup(game, receiver, property.Group) + incoming >= GroupSizeForDeedhold(property.Group)) return true;
  }
  return false;
}

// What a property `holder` owns is worth to it: more in a group it holds whole or in part.
Long KeepValue(const modDeedhold& game, PlayerIndex holder, PropIndex prop) {
  const PropertyRec& property = game.Props(prop);
  const int owned = CountOwnedInGroup(game, holder, property.Group);
  int percent = 100;
  // A non-street gains 25 percent for each other one of its group the holder owns. Holding three
  // makes 150 percent, so a price of 200 is valued at 300.
  if (!IsStreet(property)) {
    percent += 25 * (owned - 1);
  } else if (OwnsGroup(game, holder, property.Group)) {
    percent = 175;
  } else if (owned > 1) {
    percent = 130;
  }
  return static_cast<Long>(property.Price) * percent / 100;
}

// The street that would complete one of `player`'s groups, held by another player whose
// group carries no buildings.
std::vector<PropIndex> MissingStreets(const modDeedhold& game, PlayerIndex player) {
  std::vector<PropIndex> missing;
  for (PropIndex prop = 1; prop <= kNumProps; ++prop) {
    const PropertyRec& property = game.Props(prop);
    // Unowned streets, the player's own and streets that would not complete a group are skipped.
    if (property.Owner == 0 || property.Owner == player || !CompletesGroup(game, player, prop)) continue;
    if (!GroupHasBuildings(game, property.Owner, property.Group)) missing.push_back(prop);
  }
  return missing;
}

// A computer partner is asked beforehand through AcceptsTrade, so a swap it would refuse is never
// put to it; a person is asked in play.
bool Allowed(const modDeedhold& game, const TradeOffer& offer, const std::vector<TradeOffer>& declined) {
  return std::find(declined.begin(), declined.end(), offer) == declined.end() && CanTrade(game, offer).Allowed() &&
         (!game.Players(offer.Partner).Computer || AcceptsTrade(game, offer));
}

}  // namespace

std::optional<TradeOffer> TradeToPropose(const modDeedhold& game, PlayerIndex player,
                                         const std::vector<TradeOffer>& declined) {
  const std::vector<PropIndex> wanted = MissingStreets(game, player);
  for (const PropIndex get : wanted) {
    const PlayerIndex partner = game.Props(get).Owner;
    for (const PropIndex give : MissingStreets(game, partner)) {
      // The street given must be the proposer's own and in another group, so both sides complete a
      // group.
      if (game.Props(give).Owner != player || game.Props(give).Group == game.Props(get).Group) continue;
      TradeOffer swap{player, partner, {give}, {get}, 0, 0};
      // The dearer side is paid the difference. Getting 260 for 240 sets GiveCash to 20; the other
      // way round sets GetCash to 20.
      const Long difference = game.Props(get).Price - game.Props(give).Price;
      (difference > 0 ? swap.GiveCash : swap.GetCash) = std::abs(difference);
      if (Allowed(game, swap, declined)) return swap;
    }
  }
  for (const PropIndex get : wanted) {
    const PlayerIndex partner = game.Props(get).Owner;
    if (game.Players(partner).Computer) continue;  // it would never sell a completion for cash
    // Integer division rounds down: a price of 155 gives 232.
    const Long price = game.Props(get).Price * 3 / 2;
    const TradeOffer purchase{player, partner, {}, {get}, price, 0};
    if (price <= SpareCash(game, player, get) && Allowed(game, purchase, declined)) return purchase;
  }
  return std::nullopt;
}

bool AcceptsTrade(const modDeedhold& game, const TradeOffer& offer) {
  const PlayerIndex partner = offer.Partner;
  const bool completesMine = CompletesAGroup(game, partner, offer.GiveProps);
  // Completing the proposer's group is refused unless the partner completes one of its own as
  // well.
  if (CompletesAGroup(game, offer.Proposer, offer.GetProps) && !completesMine) return false;
  Long gets = offer.GiveCash;
  for (const auto prop : offer.GiveProps) gets += Worth(game, partner, prop);
  Long gives = offer.GetCash;
  // What the partner gives up is valued by KeepValue, so streets in its own groups cost more to
  // part with.
  for (const auto prop : offer.GetProps) gives += KeepValue(game, partner, prop);
  return gets >= gives && game.Players(partner).Cash - offer.GetCash >= Reserve(game, partner);
}

}  // namespace deedhold::strategy
