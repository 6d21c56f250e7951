#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "engine/ComputerPlayers.h"

class QAbstractButton;
class QDialog;
class QWidget;

namespace deedhold::ui {

// Plays the computer seats through the windows a person uses, at a pace people can follow:
// the dice are clicked after a pause, each window shows the computer's choice for a moment
// before its button is pressed, a notice closes itself, and computer bidders press their
// bid buttons at moments within the count. While a window answers for a computer, persons'
// clicks and keys do not reach it.
class ComputerHands : public QObject {
  Q_OBJECT
 public:
  // `refresh` shows the panel again after a computer built, sold, mortgaged or redeemed.
  ComputerHands(modDeedhold& game, std::function<void()> refresh, QObject* parent);

  // The decision waiting is a computer's (for an auction: a computer declined the offer).
  bool ComputerAsked() const;

  // Decision::Roll for a computer: lifts mortgages and builds, a step at a time, then rolls.
  void Roll();
  // A window the game opened for a computer's decision: shows the choice, then presses it.
  // Holdings the answer needs first (a debt's sales and mortgages) come one at a time.
  void Answer(QDialog* window);
  // The chest or chance box on a computer's turn: it closes itself after a moment.
  void CloseSoon(QDialog* notice);
  // The auction window: computers bid at moments a person could, and a computer that
  // declined starts the count. Persons keep their own keys and buttons.
  void BidIn(QDialog* auction);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Pauses, in milliseconds, as the animation options set them (short with both off).
  int ThinkPause() const;
  int ShowPause() const;
  // Runs `step` after `ms` if the same decision still waits (and `window`, if given, is open).
  void After(int ms, QWidget* window, std::function<void()> step);
  void NextStep(QDialog* window);
  void Press(QDialog* window, const ComputerMove& move);
  void PlayHoldingStep(const ComputerMove& move);
  void BidStep(QPointer<QDialog> auction);
  // Persons' input to `widget` and everything inside it is swallowed until LetIn.
  void ShutOut(QWidget* widget);
  void LetIn(QWidget* widget);

  modDeedhold& game_;
  std::function<void()> refresh_;
  ComputerPlayers computers_;
  std::mt19937 timing_;  // when computer bidders press, apart from the strategy's own source
};

}  // namespace deedhold::ui
