#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <optional>

#include "engine/TableInterface.h"

class QWidget;

namespace deedhold {
class modDeedhold;
}

namespace deedhold::ui {

class frmFindMoney;

// Opens the windows through which a turn asks for a decision or a payment. The main
// window forwards the matching calls of the engine's TableInterface here.
class TurnDialogs : public QObject {
  Q_OBJECT
 public:
  TurnDialogs(modDeedhold& game, QWidget* mainWindow);

  void ShowOffer();                // frmBuyProp, non-blocking
  void RunAuction();               // frmAuction, modal
  IncomeTaxChoice AskIncomeTax();  // frmIncomeTax, modal
  JailChoice AskJailChoice();      // frmPayJail, modal
  void ShowFindMoney();            // frmFindMoney, non-blocking, one instance kept
  void ShowTradeOffer();           // frmTradeOffer, modal, returns at once

 private:
  modDeedhold& game_;
  QPointer<QWidget> mainWindow_;
  QPointer<frmFindMoney> findMoney_;
  // Where the last offer closed: the next one opens there, so an offer the player moved
  // aside stays aside.
  std::optional<QPoint> offerPlace_;
};

}  // namespace deedhold::ui
