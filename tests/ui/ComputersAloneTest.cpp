// A game of computers alone through the real windows, played from a late position to its
// winner. The animations are off, so the computers' pauses are short.
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "tests/support/HostedWindow.h"
#include "tests/support/Arrange.h"
#include "tests/support/Controls.h"
#include "tests/support/Properties.h"
#include "tests/support/RandomGame.h"
#include "ui/main/frmDeedhold.h"

using deedhold::Decision;
using deedhold::testing::ArrangeCash;
using deedhold::testing::ArrangeOwner;
using deedhold::testing::Child;
using deedhold::testing::kCrownMere;
using deedhold::testing::kQuorrel;

class ComputersAloneTest : public QObject {
  Q_OBJECT

 private slots:
  void playToTheEnd();
};

// Bob holds a complete group and cash to build on it, Cid one street and little cash; they
// play on alone to a winner. While one of them has the turn, the panel shows its properties
// but its mortgage button does not act.
void ComputersAloneTest::playToTheEnd() {
  deedhold::testing::SeededRandom dice(11);
  deedhold::testing::HostedWindow window(&dice);
  deedhold::modDeedhold& game = window.Game();
  game.OptDiceAnim = false;
  game.OptMoveAnim = false;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QVERIFY(game.NewGame({{"Bob", 1, "", true}, {"Cid", 2, "", true}}, {1, 2}));
  for (deedhold::PropIndex prop : {kQuorrel, kCrownMere}) ArrangeOwner(game, 1, prop);
  ArrangeOwner(game, 2, 23);
  ArrangeCash(game, 1, 900);
  ArrangeCash(game, 2, 20);
  Child<QTabWidget>(window, QStringLiteral("tabTurnOptions"))->setCurrentIndex(0);
  window.UpdateTabs();
  Child<QListWidget>(window, QStringLiteral("lstProps"))->setCurrentRow(0);
  auto* mortgage = Child<QPushButton>(window, QStringLiteral("cmdMortgage"));
  QVERIFY(mortgage->isVisible());
  QVERIFY(!mortgage->isEnabled());

  QTimer closer;  // the box that names the winner waits for a person
  closer.setInterval(50);
  connect(&closer, &QTimer::timeout, this, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
  });
  QVERIFY(QTest::qWaitFor([&] {
    if (game.Waiting.Kind == Decision::GameOver) closer.start();
    return game.Waiting.Kind == Decision::GameOver && QApplication::activeModalWidget() == nullptr;
  }, 120000));
  QVERIFY(game.Winner != 0);
  QCOMPARE(deedhold::CheckConsistency(game), std::string());
  window.close();
}

#include "tests/support/WidgetTests.h"
DEEDHOLD_WIDGET_TEST(ComputersAloneTest)
#include "ComputersAloneTest.moc"
