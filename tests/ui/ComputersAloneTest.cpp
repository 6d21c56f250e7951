// A game of computers alone through the real windows, played from a late position to its
// winner. The computers act at once and the auction's count runs at once, so the game plays
// as fast as the machine allows; the test waits on the game's changes, never on the clock.
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "tests/support/Arrange.h"
#include "tests/support/Controls.h"
#include "tests/support/HostedWindow.h"
#include "tests/support/Properties.h"
#include "tests/support/RandomGame.h"
#include "tests/support/RunUntil.h"
#include "ui/main/frmDeedhold.h"

using deedhold::Decision;
using deedhold::testing::ArrangeCash;
using deedhold::testing::ArrangeOwner;
using deedhold::testing::Child;
using deedhold::testing::kCrownMere;
using deedhold::testing::kQuorrel;
using deedhold::testing::RunUntil;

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
  deedhold::GameHost& host = window.Host();
  // Nobody at the table bids, so the auction's count may run at once as well.
  host.SetPacing(deedhold::Pacing::Instant());
  host.SetTableOptions(false, false, true);
  deedhold::modDeedhold& game = window.Game();
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QVERIFY(host.NewGame({{"Bob", 1, "", true}, {"Cid", 2, "", true}}, std::vector<deedhold::Integer>{1, 2}));
  // Arranged before the event loop runs again, so before Bob's first move.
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

  QVERIFY(RunUntil(host, [&] { return game.Waiting.Kind == Decision::GameOver; }));
  // The box that names the winner waits for a person.
  QMessageBox* box = nullptr;
  QVERIFY(QTest::qWaitFor([&] {
    box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box != nullptr;
  }));
  QVERIFY(game.Winner != 0);
  QVERIFY(box->text().contains(QString::fromStdString(game.Players(game.Winner).Name)));
  box->accept();
  QVERIFY(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
  QCOMPARE(deedhold::CheckConsistency(game), std::string());
  window.close();
}

#include "tests/support/WidgetTests.h"
DEEDHOLD_WIDGET_TEST(ComputersAloneTest)
#include "ComputersAloneTest.moc"
