#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include "tests/support/Arrange.h"
#include "tests/support/Controls.h"
#include "tests/ui/ShownGame.h"

using deedhold::Integer;
using deedhold::testing::kInventoryTab;
using deedhold::testing::kImprovementsTab;
using deedhold::testing::Child;
using deedhold::testing::PressKey;
using deedhold::testing::ShownGame;

namespace {

// The main window, active, on `page` of the player panel, with the focus on `control`.
QWidget* Focus(ShownGame& game, int page, const char* control) {
  Child<QTabWidget>(game.window, QStringLiteral("tabTurnOptions"))->setCurrentIndex(page);
  game.window.activateWindow();
  if (!QTest::qWaitForWindowActive(&game.window)) return nullptr;
  auto* widget = Child<QWidget>(game.window, QString::fromLatin1(control));
  widget->setFocus();
  return widget;
}

QString FocusName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void mortgageKeepsTheFocusOffTheDice_data() {
    QTest::addColumn<int>("cash");
    QTest::addColumn<QString>("focusAfter");
    QTest::newRow("redeemable") << 1500 << "cmdUnMortgage";
    QTest::newRow("not redeemable") << 0 << "lstProps";  // $30 raised, $33 to redeem
  }

  // The pressed button hides while it holds the focus: the toolkit passed the focus on to a
  // die, and the next Space rolled.
  void mortgageKeepsTheFocusOffTheDice() {
    QFETCH(int, cash);
    QFETCH(QString, focusAfter);
    ShownGame game;
    deedhold::testing::ArrangeCash(game.window.Game(), 1, cash);
    game.window.UpdateTabs();
    QVERIFY(Focus(game, kInventoryTab, "cmdMortgage"));
    PressKey(game.window, Qt::Key_Space);
    QVERIFY(game.window.Game().Players(1).Owned(1).Mortgaged);
    QCOMPARE(FocusName(), focusAfter);
    PressKey(game.window, Qt::Key_Space);  // whatever it does, the dice stay still
    QCOMPARE(game.window.Game().Waiting.Kind, deedhold::Decision::Roll);
  }

  // Even building disables "+1 House" on the street just built on: the focus jumped to
  // "-1 House", and the next Space sold the house.
  void buildingKeepsTheFocusWhereItCanAct() {
    ShownGame game;
    game.Own(1, 2);  // Quenby Avenue completes the brown group
    QVERIFY(Focus(game, kImprovementsTab, "cmdBuyHouse"));
    QCOMPARE(FocusName(), QStringLiteral("cmdBuyHouse"));
    PressKey(game.window, Qt::Key_Space);
    QCOMPARE(game.window.Game().Players(1).Owned(1).Houses, Integer{1});
    QCOMPARE(FocusName(), QStringLiteral("lstImpProps"));
    // On the other street of the group, the button can build again and keeps the focus.
    PressKey(game.window, Qt::Key_Down);
    QVERIFY(Focus(game, kImprovementsTab, "cmdBuyHouse"));
    PressKey(game.window, Qt::Key_Space);
    QCOMPARE(game.window.Game().Players(1).Owned(4).Houses, Integer{1});
    QCOMPARE(FocusName(), QStringLiteral("cmdBuyHouse"));
    PressKey(game.window, Qt::Key_Space);
    QCOMPARE(game.window.Game().Players(1).Owned(4).Houses, Integer{2});
    QCOMPARE(game.window.Game().Players(1).Owned(1).Houses, Integer{1});
  }

  // The title deed could only be read with the mouse; from the keyboard the caret now walks
  // it line by line, and typing changes nothing.
  void titleDeedReadsLineByLine() {
    ShownGame game;
    auto* deed = qobject_cast<QPlainTextEdit*>(Focus(game, kInventoryTab, "txtPropVals"));
    QVERIFY(deed);
    QCOMPARE(FocusName(), QStringLiteral("txtPropVals"));
    const QString text = deed->toPlainText();
    PressKey(game.window, Qt::Key_Down);
    PressKey(game.window, Qt::Key_Down);
    QCOMPARE(deed->textCursor().blockNumber(), 2);
    PressKey(game.window, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(deed->textCursor().selectedText(), text.split(QStringLiteral("\n"))[2]);
    QTest::keyClicks(deed, QStringLiteral("x"));
    QCOMPARE(deed->toPlainText(), text);
  }
};

#include "tests/support/WidgetTests.h"
DEEDHOLD_WIDGET_TEST(KeyboardTest)
#include "KeyboardTest.moc"
