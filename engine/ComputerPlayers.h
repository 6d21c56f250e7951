#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "engine/Move.h"
#include "engine/Strategy.h"

namespace deedhold {

// The computer seats of a game. It decides their moves from the state the players see,
// with a random source of its own, so the dice (and a game of persons) never change with it.
class ComputerPlayers {
 public:
  explicit ComputerPlayers(std::uint64_t seed) : random_(seed) {}

  // The next move on the decision waiting, when a computer is asked, made from the
  // computers: before a roll it redeems, builds and proposes a trade, one step a call, then
  // rolls. In an auction: a bid from the first computer in the turn order that bids now, or
  // the start of the count when a computer declined the offer; nothing while no computer
  // wants to act (the count runs on).
  std::optional<Move> Next(const modDeedhold& game);

 private:
  std::optional<Move> NextInAuction(const modDeedhold& game);

  std::mt19937_64 random_;
  // Every trade the computers proposed in this game: none is put twice.
  std::vector<TradeOffer> proposed_;
  // Per auction, each bidder's ceiling as a share (90 to 110 %) of its strategy's figure,
  // drawn once, so two computers with one figure do not both stop at the same dollar.
  std::optional<std::array<int, kMaxPlayers + 1>> auctionShares_;
};

}  // namespace deedhold
