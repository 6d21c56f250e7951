#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <optional>
#include <string>

#include "engine/GameState.h"
#include "engine/Move.h"

class QDialog;
class QWidget;

namespace deedhold {
class GameHost;
class modDeedhold;
}  // namespace deedhold

namespace deedhold::ui {

class frmFindMoney;

// Opens the window a waiting decision asks for, over the main window, without blocking:
// the purchase offer, the auction, the income tax and jail questions, the raise-money
// window, the trade's answer and the notice box. Each window hands the person's answer to
// the host as a move. A computer's decision opens the same window, which shows the
// computer's choice before the host applies it; once a decision is answered, its window goes.
class TurnDialogs : public QObject {
  Q_OBJECT
 public:
  TurnDialogs(GameHost& host, QWidget* mainWindow);

  // The game came to rest on `waiting`. Its window opens from a queued call, once the rules
  // that led to it have returned, and only if the decision still waits and the main window shows.
  void DecisionWaiting(const Pending& waiting);
  // A new or resumed game: no window of the old one stays open.
  void Reset();

 private:
  void Open();
  // Closes the windows of decisions that no longer wait.
  void CloseStaleWindows();
  void ShowOffer();
  void RunAuction();
  void AskIncomeTax();
  void AskJailChoice();
  void ShowFindMoney();
  void ShowTradeOffer();
  // A modal box titled "Deedhold" with an OK button; closing it closes a chest or chance notice.
  void ShowNotice(const std::string& text);
  // Opens `window` over the board, modal to the main window, as the turn's current window.
  void OpenOverBoard(QDialog* window);
  // The open window shows a computer's choice before the host applies it.
  void ShowChoice(const Move& move);

  GameHost& host_;
  const modDeedhold& game_;
  QPointer<QWidget> mainWindow_;
  QPointer<frmFindMoney> findMoney_;
  // The window of the decision waiting, other than the raise-money window.
  QPointer<QDialog> current_;
  Pending currentFor_;
  // Counts announcements, so that of several queued openings only the latest one opens.
  unsigned announcements_ = 0;
  // Where the last offer closed: the next one opens there, so an offer the player moved
  // aside stays aside.
  std::optional<QPoint> offerPlace_;
};

}  // namespace deedhold::ui
