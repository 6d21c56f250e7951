#pragma once

#include <array>

#include "engine/Board.h"

namespace deedhold {

enum class AuctionPhase { Ready, Running, Paused, Ended };
enum class BidOutcome { Made, NotOpen, TooHigh };

// The timed auction of one property, as a state machine: the pause button, bids, and the
// one-second tick. The game drives it through its own operations (see modDeedhold), so the
// window, a headless test and a computer bidder take one path.
class Auction {
 public:
  static constexpr Integer kCountdown = 5;
  static constexpr Integer kStep = 10;
  // Bar geometry in twips: every bar stands on one baseline, 6 twips per dollar.
  static constexpr int kZeroBidTop = 7260;
  static int BarTop(Integer bid) { return kZeroBidTop - bid / 10 * 60; }
  static int BarHeight(Integer bid) { return bid / 10 * 60 + 15; }

  // Set-up: players in the turn order take part; nobody has bid.
  Auction(PropIndex prop, const OneBased<PlayerIndex, SlotIndex>& turnOrder);

  // Begin, pause or resume, as the state requires; each resets the countdown.
  void PressPause();
  // A bid of NextBid for `player`, accepted only while running and for a participant.
  // Refused, with nothing changed, when the next bid could no longer be represented.
  BidOutcome Bid(PlayerIndex player);
  // One second passed; true when the countdown has reached zero and the auction is over.
  bool Tick();
  // Ends the auction as it stands (the window was closed while not running).
  void EndNow() { Phase = AuctionPhase::Ended; }

  bool TakesPart(PlayerIndex player) const;
  bool CanBid(PlayerIndex player) const { return Phase == AuctionPhase::Running && TakesPart(player); }
  // Height of player's bar: 0 until the player bids.
  int BarHeightOf(PlayerIndex player) const;
  int BarTopOf(PlayerIndex player) const;

  bool operator==(const Auction&) const = default;

  PropIndex Prop;
  Integer AuctionCount = kCountdown;
  Integer CurBid = 0;
  PlayerIndex HighBidder = 0;
  Integer NextBid = kStep;
  std::array<bool, kMaxPlayers + 1> InAuction{};  // indexed 1..8
  std::array<Integer, kMaxPlayers + 1> LastBid{};  // each player's latest bid, 1..8
  AuctionPhase Phase = AuctionPhase::Ready;
};

}  // namespace deedhold
