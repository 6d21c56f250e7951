#pragma once

#include <array>

#include <QDialog>

#include "engine/Board.h"
#include "ui/dialogs/TitleDeedCard.h"

class QLabel;
class QPushButton;

namespace deedhold {
class Auction;
class GameHost;
class modDeedhold;
}  // namespace deedhold

namespace deedhold::ui {

class Announcer;
class PenLine;

// The timed auction of a declined property, bid from the one keyboard or by clicking.
// Modal; it shows the game's CurrentAuction as the host's clock counts it down, hands the
// pause button and the bids to the host as moves, and closes once the sale is settled.
class frmAuction : public QDialog {
  Q_OBJECT
 public:
  // The game must be waiting for the auction.
  frmAuction(GameHost& host, QWidget* mainWindow);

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
  // Shows the auction's state: texts, countdown, bars, lines and buttons; closes once it is settled.
  void Refresh();
  // Shows `text` on `label` and tells a screen reader of the change.
  void SetTextTold(QLabel* label, const QString& text);

  GameHost& host_;
  const modDeedhold& game_;
  TitleDeedCard card_;
  std::array<QWidget*, kMaxPlayers> shpCash_{};
  std::array<QPushButton*, kMaxPlayers> cmdBid_{};
  PenLine* linInit_;
  PenLine* linHigh_;
  QLabel* lblNextBid_;
  QLabel* lblAuctionDisp_;
  QLabel* lblCount_;
  QPushButton* cmdPause_;
  Announcer* news_;
};

}  // namespace deedhold::ui
