#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <optional>
#include <string>

#include "engine/GameState.h"

class QWidget;

namespace deedhold {
class modDeedhold;
}

namespace deedhold::ui {

class ComputerHands;
class frmFindMoney;

// Opens the window a waiting decision asks for, and answers the engine from it: the
// purchase offer and the raise-money window without blocking, the auction, the income tax,
// the jail choice and the notice box modally. A computer's decision opens the same window,
// and `hands` answers it.
class TurnDialogs : public QObject {
  Q_OBJECT
 public:
  TurnDialogs(modDeedhold& game, ComputerHands& hands, QWidget* mainWindow);

  // The game announced `waiting`. Its window opens from a queued call, once the rules that
  // led to it have returned, and only if the decision still waits and the main window shows.
  void DecisionWaiting(const Pending& waiting);

 private:
  void Open();
  // A game begun or resumed over an open offer or debt leaves that window nothing to answer.
  void CloseStaleWindows();
  void ShowOffer();      // frmBuyProp, non-blocking
  void RunAuction();     // frmAuction, modal
  void AskIncomeTax();   // frmIncomeTax, modal
  void AskJailChoice();  // frmPayJail, modal
  void ShowFindMoney();  // frmFindMoney, non-blocking, one instance kept
  void ShowTradeOffer();  // frmTradeOffer, modal, answering from its buttons
  // A modal box titled "Deedhold" with an OK button, closing itself when `forComputer`;
  // false when the main window went away.
  bool ShowNotice(const std::string& text, bool forComputer);

  modDeedhold& game_;
  ComputerHands& hands_;
  QPointer<QWidget> mainWindow_;
  QPointer<frmFindMoney> findMoney_;
  // Counts announcements, so that of several queued openings only the latest one opens.
  unsigned announcements_ = 0;
  // Where the last offer closed: the next one opens there, so an offer the player moved
  // aside stays aside.
  std::optional<QPoint> offerPlace_;
};

}  // namespace deedhold::ui
