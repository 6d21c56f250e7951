#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "engine/Texts.h"

namespace deedhold::testing {

// A table that records what the engine showed, and which decisions it announced. It
// answers nothing: a test answers the waiting decision through the game's operations.
class FakeTable : public TableInterface {
 public:
  void ShowDieFace(int die, int face) override { DieFaces.push_back({die, face}); }
  void ShowDoublesStars(bool shown) override { StarsShown = shown; }
  TokenOffset MeasureTokenOffset(PlayerIndex player) override {
    return {static_cast<Integer>(player * 10), static_cast<Integer>(player * 20)};
  }
  void SetUpToken(PlayerIndex player, bool shown) override { TokensShown.push_back({player, shown}); }
  void MoveToken(PlayerIndex player, SpaceIndex space, Integer, Integer) override { TokenMoves.push_back({player, space}); }
  bool Pause(int milliseconds) override {
    PausedMs += milliseconds;
    return !Closing;
  }
  void ShowTurnPanel() override { ++TurnPanelShows; }
  void MarqueeWaiting() override {}  // no line to scroll: tests read MarqueeText
  void RefreshPlayerPanel() override {}
  void DecisionWaiting(const GameState& state) override {
    switch (state.Waiting.Kind) {
      case Decision::Offer: ++OffersShown; break;
      case Decision::Auction: ++AuctionsRun; break;
      case Decision::IncomeTax: ++IncomeTaxAsked; break;
      case Decision::JailChoice: ++JailAsked; break;
      case Decision::RaiseMoney: ++FindMoneyShown; break;
      case Decision::Notice:
      case Decision::GameOver: Notices.push_back(texts::NoticeText(state)); break;
      case Decision::None:
      case Decision::NoGame:
      case Decision::Roll: break;
    }
  }

  struct Pair {
    int a, b;
    bool operator==(const Pair&) const = default;
  };
  std::vector<Pair> DieFaces;
  std::vector<Pair> TokensShown;
  std::vector<Pair> TokenMoves;
  std::vector<std::string> Notices;  // the texts of the notice boxes, the game's end included
  bool StarsShown = false;
  bool Closing = false;
  long PausedMs = 0;
  int TurnPanelShows = 0, OffersShown = 0, AuctionsRun = 0, IncomeTaxAsked = 0, JailAsked = 0, FindMoneyShown = 0;
};

// Random values chosen by the test: each die face f is given as (f - 1) / 6 + a little.
class ScriptedRandom : public RandomSource {
 public:
  // Queue the faces of one roll.
  void Roll(int die1, int die2) {
    Values.push_back(FaceValue(die1));
    Values.push_back(FaceValue(die2));
  }
  static double FaceValue(int face) { return (face - 1) / 6.0 + 0.01; }
  double Next() override {
    if (Values.empty()) return 0.0;
    double v = Values.front();
    Values.pop_front();
    return v;
  }
  void Reseed() override { ++Reseeds; }
  std::deque<double> Values;
  int Reseeds = 0;
};

}  // namespace deedhold::testing
