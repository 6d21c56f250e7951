/*
 * Runs one property's auction as plain state: the constructor seats the turn order, PressPause
 * moves between phases, Bid raises the price in steps of kStep, and Tick counts down until the
 * phase is Ended.
 */
#include "engine/Auction.h"

namespace deedhold {

Auction::Auction(PropIndex prop, const OneBased<PlayerIndex, SlotIndex>& turnOrder) : Prop(prop) {
  for (PlayerIndex player : turnOrder) {
    // Indices outside 1..kMaxPlayers are skipped.
    if (player >= 1 && player <= kMaxPlayers) InAuction[static_cast<std::size_t>(player)] = true;
  }
}

void Auction::PressPause() {
  if (Phase == AuctionPhase::Ended) return;
  // Ready and Paused both go to Running; Running goes to Paused.
  Phase = Phase == AuctionPhase::Running ? AuctionPhase::Paused : AuctionPhase::Running;
  AuctionCount = kCountdown;
}

BidOutcome Auction::Bid(PlayerIndex player) {
  if (!CanBid(player)) return BidOutcome::NotOpen;
  // With NextBid 10, the bid sets CurBid to 10 and NextBid to 20.
  const auto following = CheckedAdd<Integer>(NextBid, kStep);
  if (!following) return BidOutcome::TooHigh;
  CurBid = NextBid;
  NextBid = *following;
  HighBidder = player;
  AuctionCount = kCountdown;
  LastBid[static_cast<std::size_t>(player)] = CurBid;
  return BidOutcome::Made;
}

bool Auction::Tick() {
  if (Phase != AuctionPhase::Running) return false;
  // Starting from kCountdown 5, the fifth running tick ends the auction.
  if (--AuctionCount > 0) return false;
  Phase = AuctionPhase::Ended;
  return true;
}

bool Auction::TakesPart(PlayerIndex player) const {
  return player >= 1 && player <= kMaxPlayers && InAuction[static_cast<std::size_t>(player)];
}

int Auction::BarHeightOf(PlayerIndex player) const {
  const Integer bid = TakesPart(player) ? LastBid[static_cast<std::size_t>(player)] : Integer{0};
  return bid == 0 ? 0 : BarHeight(bid);
}

int Auction::BarTopOf(PlayerIndex player) const {
  return BarTop(TakesPart(player) ? LastBid[static_cast<std::size_t>(player)] : Integer{0});
}

}  // namespace deedhold
