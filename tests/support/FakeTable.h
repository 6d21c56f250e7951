#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/Game.h"

namespace deedhold::testing {

// A table that answers at once and records what the engine showed. Modal questions take
// their answers from queues (or a callback), so a test scripts every decision.
class FakeTable : public TableInterface {
 public:
  void ShowDieFace(int die, int face) override { DieFaces.push_back({die, face}); }
  void ShowDoublesStars(bool shown) override { StarsShown = shown; }
  TokenOffset MeasureTokenOffset(Integer player) override {
    return {static_cast<Integer>(player * 10), static_cast<Integer>(player * 20)};
  }
  void SetUpToken(Integer player, bool shown) override { TokensShown.push_back({player, shown}); }
  void MoveToken(Integer player, Integer space, Integer, Integer) override { TokenMoves.push_back({player, space}); }
  bool Pause(int milliseconds) override {
    PausedMs += milliseconds;
    return !Closing;
  }
  void ShowTurnPanel() override { ++TurnPanelShows; }
  void MarqueeWaiting() override {}  // no line to scroll: tests read MarqueeText
  void RefreshPlayerPanel() override {}
  void ShowNotice(const std::string& text) override { Notices.push_back(text); }
  void ShowOffer() override { ++OffersShown; if (OnOffer) OnOffer(); }
  void RunAuction() override { ++AuctionsRun; if (OnAuction) OnAuction(); }
  IncomeTaxChoice AskIncomeTax() override {
    ++IncomeTaxAsked;
    return Pop(IncomeTaxAnswers, IncomeTaxChoice::Flat);
  }
  JailChoice AskJailChoice() override {
    ++JailAsked;
    return Pop(JailAnswers, JailChoice::TryDoubles);
  }
  void ShowFindMoney() override { ++FindMoneyShown; if (OnFindMoney) OnFindMoney(); }
  void ShowTradeOffer() override { ++TradeOffersShown; if (OnTradeOffer) OnTradeOffer(); }

  struct Pair {
    int a, b;
    bool operator==(const Pair&) const = default;
  };
  std::vector<Pair> DieFaces;
  std::vector<Pair> TokensShown;
  std::vector<Pair> TokenMoves;
  std::vector<std::string> Notices;
  bool StarsShown = false;
  bool Closing = false;
  long PausedMs = 0;
  int TurnPanelShows = 0, OffersShown = 0, AuctionsRun = 0, IncomeTaxAsked = 0, JailAsked = 0, FindMoneyShown = 0,
      TradeOffersShown = 0;
  std::deque<IncomeTaxChoice> IncomeTaxAnswers;
  std::deque<JailChoice> JailAnswers;
  // Optional reactions, run when the window would open (the modal ones before returning).
  std::function<void()> OnOffer, OnAuction, OnFindMoney, OnTradeOffer;

 private:
  template <class T>
  static T Pop(std::deque<T>& answers, T fallback) {
    if (answers.empty()) return fallback;
    T answer = answers.front();
    answers.pop_front();
    return answer;
  }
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
