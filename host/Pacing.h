#pragma once

namespace deedhold {

// How long the computers take, in milliseconds, so that people can follow them.
struct Pace {
  int Think = 0;      // before a choice
  int Show = 0;       // a choice shown on its window before it acts; between holding steps
  int Notice = 0;     // a notice box stays up
  int BidWaitMin = 0;  // between two looks at the auction, drawn within these
  int BidWaitMax = 0;
};

// The computers' pace with the animations on and with both off, and the auction's second.
// Tests use Instant(): everything at once, so they wait on events, never on the clock.
struct Pacing {
  Pace Animated{800, 700, 1500, 300, 1300};
  Pace Quick{120, 80, 200, 60, 300};
  int AuctionSecond = 1000;

  static Pacing Instant() { return {Pace{}, Pace{}, 0}; }
};

}  // namespace deedhold
