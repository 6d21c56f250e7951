// A game left and taken up again through the real windows: a few turns are played from the
// new-game dialog, the program is closed with File > Exit, a new program resumes the game
// from "Recent Games", and the game goes on where it was.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "tests/support/HostedWindow.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeTable.h"
#include "tests/support/ModalAnswer.h"
#include "ui/dialogs/frmBuyProp.h"
#include "ui/main/frmDeedhold.h"
#include "ui/setup/frmNewGame.h"

using deedhold::GameState;
using deedhold::testing::AnswerModal;
using deedhold::testing::Child;
using deedhold::testing::HostedWindow;
using deedhold::testing::ScriptedRandom;
using deedhold::ui::frmBuyProp;
using deedhold::ui::frmDeedhold;
using deedhold::ui::frmNewGame;

namespace {

// What a player sees of a game: the cash, the owners, whose turn, the pot and the queue of
// the message line.
struct Seen {
  std::vector<long> cash;
  std::vector<int> owners;
  QString turn;
  QString pot;
  std::string messages;
  bool operator==(const Seen&) const = default;
};

Seen SeenOn(frmDeedhold& window) {
  Seen seen;
  for (const deedhold::PlayerRec& player : window.Game().Players) seen.cash.push_back(player.Cash);
  for (const deedhold::PropertyRec& prop : window.Game().Props) seen.owners.push_back(prop.Owner);
  seen.turn = Child<QGroupBox>(window, QStringLiteral("fraTurnOptions"))->title();
  seen.pot = Child<QLabel>(window, QStringLiteral("lblFreeParkCash"))->text();
  seen.messages = window.Host().Table().Messages;
  return seen;
}

}  // namespace

class ResumeThroughWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void exitRestartAndResumeFromRecentGames();

 private:
  void Roll(int die1, int die2) {
    random_.Roll(die1, die2);
    QTest::mouseClick(Child(*window_, QStringLiteral("picDice_1")), Qt::LeftButton);
  }
  // The purchase offer that opens after a roll, answered by a key.
  void AnswerOffer(Qt::Key key) {
    frmBuyProp* offer = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (offer = window_->findChild<frmBuyProp*>()) != nullptr && offer->isVisible(); }, 2000));
    QTest::keyClick(offer, key);
    QVERIFY(QTest::qWaitFor([&] { return window_->Game().Waiting.Kind == deedhold::Decision::Roll; }, 2000));
  }

  ScriptedRandom random_;
  std::unique_ptr<HostedWindow> window_;
};

// Guards resuming as a player meets it: the same cash, owners, turn, pot and message line,
// and the game plays on from there.
void ResumeThroughWindowsTest::exitRestartAndResumeFromRecentGames() {
  window_ = std::make_unique<HostedWindow>(&random_);
  AnswerModal<frmNewGame>([](frmNewGame* setup) {
    Child<QScrollBar>(*setup, QStringLiteral("hscNumPlayers"))->setValue(2);
    Child<QCheckBox>(*setup, QStringLiteral("chkRandomFirst"))->setChecked(false);
    for (const auto& [player, name] : {std::pair{1, "Ann"}, std::pair{2, "Ben"}}) {
      Child<QScrollBar>(*setup, QStringLiteral("vscCurPlayer"))->setValue(player);
      auto* box = Child<QLineEdit>(*setup, QStringLiteral("txtPlayerName"));
      box->selectAll();
      QTest::keyClicks(box, QLatin1String(name));
    }
    QTest::mouseClick(Child<QPushButton>(*setup, QStringLiteral("cmdStart")), Qt::LeftButton);
  });
  QVERIFY(window_->Start());
  for (const char* animation : {"chkDAni", "chkMAni"}) Child<QCheckBox>(*window_, QLatin1String(animation))->setChecked(false);

  Roll(1, 2);  // Ann to Quenby Avenue, and buys it
  AnswerOffer(Qt::Key_Return);
  Roll(2, 4);  // Ben to Vintal Avenue, and leaves it
  AnswerOffer(Qt::Key_Escape);
  Roll(2, 6);  // Ann on to St. Berrin Place, and buys it
  AnswerOffer(Qt::Key_Return);
  const Seen before = SeenOn(*window_);
  QCOMPARE(before.turn, QStringLiteral("Ben's Turn..."));

  Child<QAction>(*window_, QStringLiteral("mnuExit"))->trigger();
  QVERIFY(!window_->isVisible());
  window_.reset();

  window_ = std::make_unique<HostedWindow>(&random_);
  AnswerModal<frmNewGame>([](frmNewGame* setup) {
    Child<QTabWidget>(*setup, QStringLiteral("SSTab1"))->setCurrentIndex(frmNewGame::kRecentGamesPage);
    auto* recent = Child<QTreeWidget>(*setup, QStringLiteral("lstRecentGames"));
    QCOMPARE(recent->topLevelItem(0)->text(0), QStringLiteral("Ann, Ben"));
    QCOMPARE(recent->topLevelItem(0)->text(1), QStringLiteral("Ben's turn"));
    recent->setFocus();
    QTest::keyClick(recent, Qt::Key_Return);
  });
  QVERIFY(window_->Start());
  QCOMPARE(SeenOn(*window_), before);
  QVERIFY(!Child<QCheckBox>(*window_, QStringLiteral("chkDAni"))->isChecked());

  Roll(1, 4);  // Ben plays on, from Vintal Avenue to St. Berrin Place: rent to Ann
  QVERIFY(QTest::qWaitFor([&] { return window_->Game().Waiting.Kind == deedhold::Decision::Roll; }, 2000));
  QCOMPARE(window_->Game().Players(2).Cash, before.cash.at(1) - 10);
  QCOMPARE(Child<QGroupBox>(*window_, QStringLiteral("fraTurnOptions"))->title(), QStringLiteral("Ann's Turn..."));
  QVERIFY(window_->close());
}

#include "tests/support/WidgetTests.h"
DEEDHOLD_WIDGET_TEST(ResumeThroughWindowsTest)
#include "ResumeThroughWindowsTest.moc"
