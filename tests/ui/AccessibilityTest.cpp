#include <QAccessible>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <QTest>

#include "tests/support/AccessibleNames.h"
#include "tests/support/Arrange.h"
#include "tests/support/Controls.h"
#include "tests/support/ModalAnswer.h"
#include "ui/dialogs/frmPayJail.h"
#include "ui/main/Form1.h"
#include "ui/main/frmDeedhold.h"
#include "ui/setup/frmNewGame.h"

using deedhold::Integer;
using deedhold::PlayerSetup;
using deedhold::testing::Child;
using deedhold::testing::NamelessControls;
using deedhold::ui::Form1;
using deedhold::ui::frmDeedhold;
using deedhold::ui::frmNewGame;
using deedhold::ui::frmPayJail;

namespace {

// A started game of Ann and Bob in the real main window, shown, Ann owning a street, a
// railroad and a utility.
struct ShownGame {
  ShownGame() {
    window.Game().OptDiceAnim = false;
    window.Game().OptMoveAnim = false;
    window.Game().NewGame({PlayerSetup{"Ann", 1, ""}, PlayerSetup{"Bob", 2, ""}}, {1, 2});
    for (Integer prop : {1, 3, 8}) Own(1, prop);
    window.show();
    window.Game().ShowTurn(1);
  }

  void Own(Integer player, Integer prop) { deedhold::testing::ArrangeOwner(window.Game(), player, prop); }

  // The current player stops on `space` and the space acts; the window it leads to opens.
  void LandOn(Integer space) {
    auto& game = window.Game();
    game.Players(game.CurPlayer).Pos = space;
    game.ResolveLanding();
    QCoreApplication::processEvents();
  }

  frmDeedhold window;
};

// The shown top-level window of that objectName, or of that class when it has none.
QWidget* ShownWindow(const QString& name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    const bool named = window->objectName() == name || QLatin1String(window->metaObject()->className()) == name;
    if (named && window->isVisible()) return window;
  }
  return nullptr;
}

// Answers whatever turn window stands between the test and the window it waits for.
void PassOn(QWidget* window) {
  if (window->objectName() == QLatin1String("frmBuyProp")) {
    Child<QAbstractButton>(*window, QStringLiteral("cmdDontBuy"))->click();
  } else if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isModal()) {
    if (window->objectName() == QLatin1String("frmAuction")) {
      dialog->close();
    } else {
      dialog->findChildren<QAbstractButton*>().first()->click();
    }
  }
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QAccessible::setActive(true); }

  void mainWindowPages_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("Inventory") << 0;
    QTest::newRow("Improvements") << 1;
    QTest::newRow("Trade") << 2;
    QTest::newRow("Game Options") << 3;
  }

  // A control without a name is a blank to a screen reader: the board, the dice, the
  // tokens, the lists and the card pictures have no caption of their own.
  void mainWindowPages() {
    QFETCH(int, page);
    ShownGame game;
    Child<QTabWidget>(game.window, QStringLiteral("tabTurnOptions"))->setCurrentIndex(page);
    const QStringList nameless = NamelessControls(&game.window);
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QStringLiteral(", "))));
  }

  void turnWindows_data() {
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<int>("space");
    QTest::addColumn<bool>("auctions");
    QTest::newRow("offer") << "frmBuyProp" << 6 << false;
    QTest::newRow("auction") << "frmAuction" << 6 << true;
    QTest::newRow("income tax") << "frmIncomeTax" << 4 << false;
    QTest::newRow("raise money") << "frmFindMoney" << 39 << false;
    QTest::newRow("notice") << "QMessageBox" << 7 << false;
  }

  // The windows a turn opens, each walked while it shows.
  void turnWindows() {
    QFETCH(QString, windowName);
    QFETCH(int, space);
    QFETCH(bool, auctions);
    ShownGame game;
    game.window.Game().OptAuction = auctions;
    QStringList nameless{QStringLiteral("not opened")};
    bool checked = false;
    const auto look = [&] {
      if (checked) return;
      // Answered from a fresh timer: a modal window opened by the answer runs its own loop,
      // in which this polling timer would not fire again.
      if (QWidget* window = ShownWindow(windowName)) {
        checked = true;
        nameless = NamelessControls(window);
        QTimer::singleShot(0, window, [window] { PassOn(window); });
      } else if (QWidget* before = ShownWindow(QStringLiteral("frmBuyProp"))) {
        QTimer::singleShot(0, before, [before] { PassOn(before); });
      }
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, look);
    poll.start(20);
    if (windowName == QLatin1String("frmFindMoney")) {
      deedhold::testing::ArrangeCash(game.window.Game(), 1, 10);
      game.Own(2, 28);
    }
    game.LandOn(static_cast<Integer>(space));
    QTRY_VERIFY(checked);
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QStringLiteral(", "))));
  }

  void otherWindows_data() {
    QTest::addColumn<QString>("windowName");
    QTest::newRow("new game") << "frmNewGame";
    QTest::newRow("jail") << "frmPayJail";
    QTest::newRow("property list") << "Form1";
  }

  void otherWindows() {
    QFETCH(QString, windowName);
    ShownGame game;
    std::unique_ptr<QWidget> window;
    if (windowName == QLatin1String("frmNewGame")) window = std::make_unique<frmNewGame>(game.window.Game());
    if (windowName == QLatin1String("frmPayJail")) window = std::make_unique<frmPayJail>(&game.window);
    if (windowName == QLatin1String("Form1")) window = std::make_unique<Form1>(game.window.Game());
    window->show();
    const QStringList nameless = NamelessControls(window.get());
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QStringLiteral(", "))));
  }
};

#include "tests/support/WidgetTests.h"
DEEDHOLD_WIDGET_TEST(AccessibilityTest)
#include "AccessibilityTest.moc"
