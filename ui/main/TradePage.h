#pragma once

#include <QObject>

#include "engine/Trade.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace deedhold {
class GameHost;
class modDeedhold;
}

namespace deedhold::ui {

// The "Trade" page: the player the panel acts for chooses a partner, the properties and the
// cash each side gives, sees what the trade does or why it cannot be proposed, and proposes it.
// The page only asks the engine and calls it; the partner answers in the offer's window.
class TradePage : public QObject {
 public:
  // Puts the page's controls on `page`, one of the pages of `tabs`, all hidden until the
  // first refresh.
  TradePage(GameHost& host, QTabWidget* tabs, QWidget* page);

  // Rebuilds the page for the player the panel acts for. What was chosen stays chosen while
  // it is still possible; a new proposer starts afresh.
  void Refresh();

 private:
  // Fills `list` with `player`'s tradeable properties, checking those of `checked`.
  void FillList(QListWidget* list, PlayerIndex player, const std::vector<PropIndex>& checked);
  // The offer as the controls describe it.
  TradeOffer Offer() const;
  PlayerIndex Partner() const;
  // The line under the lists and the enabling of "Propose", from the engine's verdict.
  void ShowVerdict();
  void Propose();

  GameHost& host_;
  const modDeedhold& game_;
  QComboBox* cboTradePartner_ = nullptr;
  QListWidget* lstTradeGive_ = nullptr;
  QListWidget* lstTradeGet_ = nullptr;
  QSpinBox* spnTradeGiveCash_ = nullptr;
  QSpinBox* spnTradeGetCash_ = nullptr;
  QLabel* lblTradeLine_ = nullptr;
  QPushButton* cmdPropose_ = nullptr;
  QList<QWidget*> controls_;
  PlayerIndex shownFor_ = 0;  // the proposer the page was last filled for
};

}  // namespace deedhold::ui
