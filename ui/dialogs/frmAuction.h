#pragma once

#include <array>

#include <QDialog>

#include "engine/Board.h"
#include "ui/dialogs/TitleDeedCard.h"

class QLabel;
class QPushButton;
class QTimer;

namespace deedhold {
class Auction;
class modDeedhold;
}  // namespace deedhold

namespace deedhold::ui {

class PenLine;

// The timed auction of a declined property, bid from the one keyboard or by clicking.
// Modal; it shows the game's CurrentAuction, passes the pause button, the bids and the
// clock's seconds to the engine, and closes once the engine has settled the sale.
class frmAuction : public QDialog {
  Q_OBJECT
 public:
  // The game must be waiting for the auction.
  frmAuction(modDeedhold& game, QWidget* mainWindow);

  void ReCenter();

 protected:
  bool event(QEvent* event) override;
  // Sees the key presses of the window and of all its controls before they do.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Refused while the auction runs; otherwise ends it as it stands.
  void closeEvent(QCloseEvent* event) override;

 private:
  const Auction& auction() const;
  void CreateBidders();
  void PressPause();
  void BidFor(int player);
  void Tick();
  void End();
  // Shows the auction's state: texts, countdown, bars, lines and buttons.
  void Refresh();

  modDeedhold& game_;
  TitleDeedCard card_;
  std::array<QWidget*, kMaxPlayers> shpCash_{};
  std::array<QPushButton*, kMaxPlayers> cmdBid_{};
  PenLine* linInit_;
  PenLine* linHigh_;
  QLabel* lblNextBid_;
  QLabel* lblAuctionDisp_;
  QLabel* lblCount_;
  QPushButton* cmdPause_;
  QTimer* tmrAuction_;
};

}  // namespace deedhold::ui
