#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "engine/Texts.h"

namespace deedhold::testing {

// A table that records what the engine showed, and which decisions it announced. It
// answers nothing: a test answers the waiting decision through the game's operations.
class FakeTable : public TableInterface {
 public:
  void DiceRolled(int die1, int die2) override {
    DieFaces.push_back({1, die1});
    DieFaces.push_back({2, die2});
  }
  void ShowDoublesStars(bool shown) override { StarsShown = shown; }
  void SetUpToken(PlayerIndex player, bool shown) override { TokensShown.push_back({player, shown}); }
  void MoveToken(PlayerIndex player, SpaceIndex space, TokenMove how) override {
    TokenMoves.push_back({player, space});
    if (how == TokenMove::Step) ++Steps;
  }
  void ShowTurnPanel() override { ++TurnPanelShows; }
  // The messages as the message line queues them.
  void Message(const std::string& text) override {
    MarqueeText += (MarqueeText.empty() ? std::string() : std::string(texts::kMarqueeSeparator)) + text;
  }
  void DecisionWaiting(const GameState& state) override {
    switch (state.Waiting.Kind) {
      case Decision::Offer: ++OffersShown; break;
      case Decision::Auction: ++AuctionsRun; break;
      case Decision::IncomeTax: ++IncomeTaxAsked; break;
      case Decision::JailChoice: ++JailAsked; break;
      case Decision::RaiseMoney: ++FindMoneyShown; break;
      case Decision::TradeAnswer: ++TradeOffersShown; break;
      case Decision::Notice:
      case Decision::GameOver: Notices.push_back(texts::NoticeText(state)); break;
      case Decision::None:
      case Decision::NoGame:
      case Decision::Roll: break;
    }
    if (OnDecision) OnDecision(state);
  }

  struct Pair {
    int a, b;
    bool operator==(const Pair&) const = default;
  };
  std::vector<Pair> DieFaces;
  std::vector<Pair> TokensShown;
  std::vector<Pair> TokenMoves;
  std::vector<std::string> Notices;  // the texts of the notice boxes, the game's end included
  std::string MarqueeText;
  bool StarsShown = false;
  int Steps = 0;  // token moves shown as steps of a walk
  int TurnPanelShows = 0, OffersShown = 0, AuctionsRun = 0, IncomeTaxAsked = 0, JailAsked = 0, FindMoneyShown = 0,
      TradeOffersShown = 0;
  // Optional: sees every announced decision, after it has been recorded.
  std::function<void(const GameState&)> OnDecision;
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
  std::deque<double> Values;
};

}  // namespace deedhold::testing
