/*
 * Drives the income tax, raise-money and jail dialogs through a test game and checks what each way
 * of leaving them does to the engine. Each test builds a DialogsGame and moves the game to where a
 * dialog is asked: landing on square 4, or ending a turn with player 2 at position 40. It then
 * finds the modal window by object name and checks its title, button texts, first focus and label
 * layout. Finally it leaves the window by a button, a key or a close, and compares cash, position,
 * current player and pending decision. The no-close-button test instead builds each dialog
 * directly and drags it by its title strip.
 */
#include <QLabel>
#include <QPushButton>

#include <QMouseEvent>
#include <memory>

#include "tests/ui/DialogsGame.h"
#include "ui/dialogs/frmFindMoney.h"
#include "ui/dialogs/frmIncomeTax.h"

using deedhold::Integer;
using deedhold::testing::DialogsGame;
using deedhold::testing::ExpectNoWindowsLeft;
using deedhold::testing::PressKey;

namespace {

// findChild searches all descendants by object name and yields nullptr when none matches.
QPushButton* Button(QWidget& window, const QString& name) { return window.findChild<QPushButton*>(name); }

// A wrapping label shows its whole text inside its window, whatever the font.
bool ShowsWholeText(QWidget& window, const char* labelName) {
  auto* label = window.findChild<QLabel*>(QString::fromLatin1(labelName));
  // False when the label is missing; comparing height with heightForWidth at the current width
  // catches text clipped at the bottom, and the geometry check catches a label reaching past the
  // window's edges.
  return label && label->wordWrap() && label->height() >= label->heightForWidth(label->width()) &&
         window.rect().contains(label->geometry());
}

// How a test leaves the jail question.
enum class JailExit { ClickPay, ClickRoll, TitleBarClose, Esc };

}  // namespace

class TestTaxAndJail : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs cleanup after every test function and data row, so any dialog a test leaves open
  // fails that test.
  void cleanup() { ExpectNoWindowsLeft(); }

  // Each button returns its choice and the engine charges it; the window opens with the
  // focus on "Pay 10%*".
  void incomeTaxReturnsTheChoice_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("cashAfter");
    // The row names put player 1 at 1500: 10% is 150, leaving 1350, while the flat row leaves 1500
    // - 200 = 1300.
    QTest::newRow("10 percent of 1500") << QStringLiteral("cmd10Per") << 1350;
    QTest::newRow("flat 200") << QStringLiteral("cmd200") << 1300;
  }
  void incomeTaxReturnsTheChoice() {
    QFETCH(QString, button);
    QFETCH(int, cashAfter);
    DialogsGame game;
    // IncomeTaxAsked counts the prompts, so expecting exactly 1 also rules out a doubled question.
    game.LandOn(4);
    QCOMPARE(game.Table.IncomeTaxAsked, 1);
    QDialog* tax = game.Window("frmIncomeTax");
    QVERIFY(tax);
    QCOMPARE(QApplication::activeModalWidget(), tax);
    QCOMPARE(tax->windowTitle(), QStringLiteral("Deedhold - Income Tax"));
    QCOMPARE(Button(*tax, QStringLiteral("cmd10Per"))->text(), QStringLiteral("Pay 10%*"));
    QCOMPARE(Button(*tax, QStringLiteral("cmd200"))->text(), QStringLiteral("Pay $200"));
    // Focus is only settled once the window is active, so the test waits before comparing
    // focusWidget.
    QVERIFY(QTest::qWaitForWindowActive(tax));
    QCOMPARE(tax->focusWidget(), Button(*tax, QStringLiteral("cmd10Per")));
    QVERIFY(ShowsWholeText(*tax, "Label1"));
    QTest::mouseClick(Button(*tax, button), Qt::LeftButton);
    QCOMPARE(game.Game.Players(1).Cash, cashAfter);
    // Paying ends player 1's turn, handing it to player 2.
    QCOMPARE(game.Game.CurPlayer, Integer{2});
    QVERIFY(!game.Window("frmIncomeTax"));
  }

  // The income tax window has no way out but its buttons: not the title bar, Esc or Enter.
  void incomeTaxIgnoresCloseEscAndEnter() {
    DialogsGame game;
    game.LandOn(4);
    QDialog* tax = game.Window("frmIncomeTax");
    QVERIFY(tax);
    // After a close request, Esc and Enter, the window must still be visible and the engine still
    // waiting on the tax decision; the final click proves the buttons still work.
    tax->close();
    PressKey(*tax, Qt::Key_Escape);
    PressKey(*tax, Qt::Key_Return);
    QVERIFY(tax->isVisible());
    QCOMPARE(game.Game.Waiting.Kind, deedhold::Decision::IncomeTax);
    Button(*tax, QStringLiteral("cmd200"))->click();
    QCOMPARE(game.Game.Players(1).Cash, 1300);
  }

  // "Pay $50" frees the player at once; every other way out means trying for doubles.
  void closingOnlyByButtons_showsNoCloseButton_data() {
    QTest::addColumn<QString>("windowName");
    QTest::newRow("income tax") << QStringLiteral("frmIncomeTax");
    QTest::newRow("raise money") << QStringLiteral("frmFindMoney");
  }

  // A window manager's close button on a window that ignores it does nothing; such a window
  // goes without that title bar and shows its title in a strip of its own, by which it
  // still moves.
  void closingOnlyByButtons_showsNoCloseButton() {
    QFETCH(QString, windowName);
    DialogsGame game;
    // Built directly rather than through the game, so no decision is pending; the unique_ptr
    // deletes the dialog when the test returns, before cleanup looks for leftover windows.
    std::unique_ptr<QDialog> window;
    if (windowName == QLatin1String("frmIncomeTax")) {
      window = std::make_unique<deedhold::ui::frmIncomeTax>(game.Host, &game.MainWindow);
    }
    if (windowName == QLatin1String("frmFindMoney")) {
      window = std::make_unique<deedhold::ui::frmFindMoney>(game.Host, &game.MainWindow);
    }
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* strip = window->findChild<QLabel*>(QStringLiteral("lblTitleStrip"));
    QVERIFY(strip && strip->isVisible());
    QCOMPARE(strip->text(), window->windowTitle());
    QVERIFY(!window->windowTitle().isEmpty());
    // Every direct child except the strip and fraBorder must start at or below the strip's bottom,
    // so no control hides under the title; QVERIFY2 names any control that fails.
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control != strip && control->objectName() != QLatin1String("fraBorder")) {
        QVERIFY2(control->y() >= strip->height(), qPrintable(control->objectName()));
      }
    }

    const QPoint before = window->pos();
    const QPoint grip = strip->rect().center();
    QTest::mousePress(strip, Qt::LeftButton, {}, grip);
    // The move event is built by hand so that its buttons carry Qt::LeftButton, marking a drag in
    // progress; the window must then move by exactly the (30, 20) offset.
    QMouseEvent drag(QEvent::MouseMove, QPointF(grip + QPoint(30, 20)), strip->mapToGlobal(QPointF(grip + QPoint(30, 20))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &drag);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, grip + QPoint(30, 20));
    QCOMPARE(window->pos(), before + QPoint(30, 20));
  }

  void jailReturnsTheChoice_data() {
    QTest::addColumn<JailExit>("exit");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("cash");
    // Paying $50 moves player 2 from 40 to 10 and takes 1500 to 1450; every other exit leaves
    // position and cash unchanged.
    QTest::newRow("Pay $50") << JailExit::ClickPay << 10 << 1450;
    QTest::newRow("Try to roll doubles") << JailExit::ClickRoll << 40 << 1500;
    QTest::newRow("title bar close") << JailExit::TitleBarClose << 40 << 1500;
    QTest::newRow("Esc") << JailExit::Esc << 40 << 1500;
  }
  void jailReturnsTheChoice() {
    QFETCH(JailExit, exit);
    QFETCH(int, pos);
    QFETCH(int, cash);
    DialogsGame game;
    // Placing player 2 at 40 and ending player 1's turn makes player 2 current there, which brings
    // up the jail question once the windows open.
    game.Game.Players(2).Pos = 40;
    game.Game.EndTurn(false);
    game.OpenWindows();
    QCOMPARE(game.Table.JailAsked, 1);
    QDialog* jail = game.Window("frmPayJail");
    QVERIFY(jail);
    QCOMPARE(QApplication::activeModalWidget(), jail);
    QCOMPARE(jail->windowTitle(), QStringLiteral("Deedhold - In Jail"));
    QCOMPARE(Button(*jail, QStringLiteral("cmdPay"))->text(), QStringLiteral("Pay $50"));
    QCOMPARE(Button(*jail, QStringLiteral("cmdRoll"))->text(), QStringLiteral("Try to roll doubles"));
    QVERIFY(QTest::qWaitForWindowActive(jail));
    QCOMPARE(jail->focusWidget(), Button(*jail, QStringLiteral("cmdPay")));
    QVERIFY(ShowsWholeText(*jail, "lblCaption"));
    switch (exit) {
      case JailExit::ClickPay:
        QTest::mouseClick(Button(*jail, QStringLiteral("cmdPay")), Qt::LeftButton);
        break;
      case JailExit::ClickRoll:
        QTest::mouseClick(Button(*jail, QStringLiteral("cmdRoll")), Qt::LeftButton);
        break;
      case JailExit::TitleBarClose:
        jail->close();
        break;
      case JailExit::Esc:
        PressKey(*jail, Qt::Key_Escape);
        break;
    }
    // Whatever the exit, player 2 keeps the turn and the engine waits for a roll.
    QCOMPARE(game.Game.CurPlayer, Integer{2});
    QCOMPARE(game.Game.Players(2).Pos, Integer(pos));
    QCOMPARE(game.Game.Players(2).Cash, cash);
    QCOMPARE(game.Game.Waiting.Kind, deedhold::Decision::Roll);
    QVERIFY(!game.Window("frmPayJail"));
  }
};

#include "tests/support/WidgetTests.h"
DEEDHOLD_WIDGET_TEST(TestTaxAndJail)
#include "tst_TaxAndJail.moc"
