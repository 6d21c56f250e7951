#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "tests/ui/DialogsGame.h"

using deedhold::HoldingMove;
using deedhold::Integer;
using deedhold::MoveKind;
using deedhold::testing::ArrangeCash;
using deedhold::testing::DialogsGame;
using deedhold::testing::ExpectNoWindowsLeft;
using deedhold::testing::FireTimer;
using deedhold::testing::PressKey;

namespace {

QString Text(QWidget& window, const char* name) {
  auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
  return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

QPushButton* Button(QWidget& window, const char* name) {
  return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

// The window polls nothing: it refreshes when the host says the game changed.
bool PollsNothing(QWidget& window) { return window.findChildren<QTimer*>().isEmpty(); }

// Ann raises money on her panel (entry `entry` of her list), as the main window sends it.
void Mortgage(DialogsGame& game, deedhold::EntryIndex entry) {
  QCOMPARE(game.Host.Apply(HoldingMove(MoveKind::Mortgage, 1, entry)), std::string());
}

void Redeem(DialogsGame& game, deedhold::EntryIndex entry) {
  QCOMPARE(game.Host.Apply(HoldingMove(MoveKind::Redeem, 1, entry)), std::string());
}

// Player 1 lands on Luxury Tax with `cash`, which leaves $75 owed to the bank.
QDialog* OweLuxuryTax(DialogsGame& game, int cash) {
  ArrangeCash(game.Game, 1, cash);
  game.LandOn(38);
  return game.Window("frmFindMoney");
}

std::vector<std::string> FirstNames(int count) {
  const std::vector<std::string> all = {"Ann", "Ben", "Cleo"};
  return {all.begin(), all.begin() + count};
}

enum class Opener { IncomeTax, JailFee, AuctionPurchase };

}  // namespace

class TestFindMoney : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { ExpectNoWindowsLeft(); }

  // The heading reads as one sentence and the figures show what is owed and what is missing.
  void showsTheDebt() {
    DialogsGame game;
    game.Own(2, game.PropNumber("CrownMere"));
    ArrangeCash(game.Game, 1, 20);
    game.LandOn(game.SpaceOf("CrownMere"));
    QDialog* window = game.Window("frmFindMoney");
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Deedhold - Find Money"));
    QCOMPARE(Text(*window, "lblCaption"), QStringLiteral("You don't have enough cash to pay..."));
    QCOMPARE(Text(*window, "lblPayment"), QStringLiteral("rent on CrownMere"));
    QCOMPARE(Text(*window, "lblNeeded"), QStringLiteral("$50"));
    QCOMPARE(Text(*window, "lblCash"), QStringLiteral("$20"));
    QCOMPARE(Text(*window, "lblLeft"), QStringLiteral("$30"));
    QVERIFY(!Button(*window, "cmdPay")->isEnabled());
    QVERIFY(Button(*window, "cmdLose")->isEnabled());
    const QRect heading = window->findChild<QLabel*>(QStringLiteral("lblCaption"))->geometry();
    const QRect payment = window->findChild<QLabel*>(QStringLiteral("lblPayment"))->geometry();
    QCOMPARE(payment.top(), heading.top());
    QVERIFY(payment.left() > heading.right());
    QVERIFY(payment.right() < window->width());
    QCOMPARE(window->windowHandle()->transientParent(), game.MainWindow.windowHandle());
    QCOMPARE(game.Game.Waiting.Kind, deedhold::Decision::RaiseMoney);
    Button(*window, "cmdLose")->click();
  }

  // "Pay" comes alive exactly when the cash covers the debt; the shortfall never goes below $0.
  void payFollowsTheCash_data() {
    QTest::addColumn<int>("cash");
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("canPay");
    QTest::newRow("one short") << 74 << QStringLiteral("$1") << false;
    QTest::newRow("exactly enough") << 75 << QStringLiteral("$0") << true;
    QTest::newRow("more than enough") << 500 << QStringLiteral("$0") << true;
    QTest::newRow("in debt") << -5 << QStringLiteral("$80") << false;
  }
  void payFollowsTheCash() {
    QFETCH(int, cash);
    QFETCH(QString, left);
    QFETCH(bool, canPay);
    DialogsGame game;
    QDialog* window = OweLuxuryTax(game, 10);
    QVERIFY(window);
    ArrangeCash(game.Game, 1, cash);
    emit game.Host.Changed();  // as the host tells the windows of every change
    QCOMPARE(Text(*window, "lblCash"), QStringLiteral("$%1").arg(cash));
    QCOMPARE(Text(*window, "lblLeft"), left);
    QCOMPARE(Button(*window, "cmdPay")->isEnabled(), canPay);
    ArrangeCash(game.Game, 1, 10);  // a sound game again before the engine acts
    Button(*window, "cmdLose")->click();
  }

  // A mortgage raised in the main window enables "Pay" as the host applies it; paying
  // settles the debt, hides the window and passes the turn on.
  void mortgageThenPay() {
    DialogsGame game;
    game.Own(1, game.PropNumber("CrownMere"));
    QDialog* window = OweLuxuryTax(game, 10);
    QVERIFY(window);
    QVERIFY(PollsNothing(*window));
    QVERIFY(!Button(*window, "cmdPay")->isEnabled());

    Mortgage(game, 1);
    QVERIFY(Button(*window, "cmdPay")->isEnabled());
    QCOMPARE(Text(*window, "lblCash"), QStringLiteral("$210"));

    QTest::mouseClick(Button(*window, "cmdPay"), Qt::LeftButton);
    QVERIFY(window->isHidden());
    QVERIFY(!game.Game.Debt);
    QCOMPARE(game.Game.Players(1).Cash, 135);
    QCOMPARE(game.Game.CurPlayer, Integer{2});
    QCOMPARE(game.Game.Waiting.Kind, deedhold::Decision::Roll);

    // The same window serves the next debt, with that debt's figures.
    ArrangeCash(game.Game, 2, 5);
    game.LandOn(38);
    QCOMPARE(game.Window("frmFindMoney"), window);
    QVERIFY(window->isVisible());
    QCOMPARE(Text(*window, "lblCash"), QStringLiteral("$5"));
    QVERIFY(!Button(*window, "cmdPay")->isEnabled());
    Button(*window, "cmdLose")->click();
    QVERIFY(window->isHidden());
    QVERIFY(PollsNothing(*window));
  }

  // The window opened with the focus on "Declare Bankruptcy" and kept it there once "Pay"
  // lit up: one Space gave up the game. Space and Enter now do nothing until "Pay" lights up;
  // then "Pay" has the focus, and Enter pays even from the other button.
  void firstFocusNeverGivesUp() {
    DialogsGame game;
    game.Own(1, game.PropNumber("CrownMere"));
    QDialog* window = OweLuxuryTax(game, 10);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(QApplication::focusWidget() != Button(*window, "cmdLose"));
    PressKey(*window, Qt::Key_Space);
    PressKey(*window, Qt::Key_Return);
    QVERIFY(game.Game.Debt);
    QCOMPARE(game.Game.TurnOrder.size(), std::size_t{3});

    Mortgage(game, 1);
    QCOMPARE(QApplication::focusWidget(), Button(*window, "cmdPay"));
    QVERIFY(Button(*window, "cmdPay")->isDefault());
    Button(*window, "cmdLose")->setFocus();
    PressKey(*window, Qt::Key_Return);
    QVERIFY(!game.Game.Debt);
    QCOMPARE(game.Game.TurnOrder.size(), std::size_t{3});
  }

  // "Pay" clicked after the cash fell short again, before the window was told, is refused:
  // the window stays open with the figures as they are now, and the turn waits.
  void payAfterTheCashFellKeepsTheWindowOpen() {
    DialogsGame game;
    game.Own(1, game.PropNumber("CrownMere"));
    game.Own(1, game.PropNumber("Dovrel Avenue"));
    QDialog* window = OweLuxuryTax(game, 10);
    QVERIFY(window);
    Mortgage(game, 1);
    Mortgage(game, 2);
    QVERIFY(Button(*window, "cmdPay")->isEnabled());
    QVERIFY(game.Game.Redeem(1, 1));  // behind the host's back: $220 of the $240, $20 left, short of the $75

    QTest::mouseClick(Button(*window, "cmdPay"), Qt::LeftButton);
    QVERIFY(window->isVisible());
    QVERIFY(game.Game.Debt);
    QCOMPARE(game.Game.Players(1).Cash, 20);
    QCOMPARE(Text(*window, "lblCash"), QStringLiteral("$20"));
    QVERIFY(!Button(*window, "cmdPay")->isEnabled());
    QCOMPARE(game.Game.CurPlayer, Integer{1});
    Button(*window, "cmdLose")->click();
  }

  // A redemption on the main window shows here as the host applies it: "Pay" goes out again.
  void redemptionDimsPayAgain() {
    DialogsGame game;
    game.Own(1, game.PropNumber("CrownMere"));
    game.Own(1, game.PropNumber("Dovrel Avenue"));
    QDialog* window = OweLuxuryTax(game, 10);
    QVERIFY(window);
    Mortgage(game, 1);
    Mortgage(game, 2);
    QVERIFY(Button(*window, "cmdPay")->isEnabled());
    Redeem(game, 1);
    QCOMPARE(Text(*window, "lblCash"), QStringLiteral("$20"));
    QCOMPARE(Text(*window, "lblLeft"), QStringLiteral("$55"));
    QVERIFY(!Button(*window, "cmdPay")->isEnabled());
    Button(*window, "cmdLose")->click();
  }

  // Between its two buttons there is no way out: the title bar's close, Esc and Enter do nothing.
  void onlyTheButtonsClose() {
    DialogsGame game;
    QDialog* window = OweLuxuryTax(game, 10);
    QVERIFY(window);
    window->close();
    PressKey(*window, Qt::Key_Escape);
    Button(*window, "cmdLose")->setFocus();
    PressKey(*window, Qt::Key_Return);
    QVERIFY(window->isVisible());
    QVERIFY(game.Game.Debt);
    QCOMPARE(game.Game.TurnOrder.size(), std::size_t{3});
    Button(*window, "cmdLose")->click();
  }

  // Bankruptcy closes the window and play goes on with the next player, or ends with a winner.
  void bankruptcyClosesAndPlayGoesOn_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("nextPlayer");
    QTest::addColumn<int>("winner");
    QTest::newRow("three players") << 3 << 2 << 0;
    QTest::newRow("two players") << 2 << 0 << 2;
  }
  void bankruptcyClosesAndPlayGoesOn() {
    QFETCH(int, players);
    QFETCH(int, nextPlayer);
    QFETCH(int, winner);
    DialogsGame game(FirstNames(players));
    game.Own(1, game.PropNumber("Dovrel Avenue"));
    QDialog* window = OweLuxuryTax(game, 10);
    QVERIFY(window);
    QTest::mouseClick(Button(*window, "cmdLose"), Qt::LeftButton);
    QVERIFY(window->isHidden());
    QCOMPARE(game.Game.Props(game.PropNumber("Dovrel Avenue")).Owner, Integer{0});
    QCOMPARE(game.Game.TurnOrder.size(), std::size_t(players - 1));
    QCOMPARE(game.Game.Winner, Integer(winner));
    if (nextPlayer != 0) {
      QCOMPARE(game.Game.CurPlayer, Integer(nextPlayer));
      QCOMPARE(game.Game.Waiting.Kind, deedhold::Decision::Roll);
    }
  }

  // A debt that arises inside a modal window leaves the raise-money window shown and
  // active over the main window once that modal window has closed.
  void shownOverTheMainWindowAfterAModalOne_data() {
    QTest::addColumn<Opener>("opener");
    QTest::addColumn<QString>("payment");
    QTest::newRow("income tax") << Opener::IncomeTax << QStringLiteral("the Income Tax");
    QTest::newRow("jail fee") << Opener::JailFee << QStringLiteral("to get out of Jail.");
    QTest::newRow("auction purchase") << Opener::AuctionPurchase
                                      << QStringLiteral("to pay for your auction purchase of Dovrel Avenue");
  }
  void shownOverTheMainWindowAfterAModalOne() {
    QFETCH(Opener, opener);
    QFETCH(QString, payment);
    DialogsGame game;
    switch (opener) {
      case Opener::IncomeTax:
        ArrangeCash(game.Game, 1, 100);
        game.LandOn(4);
        Button(*game.Window("frmIncomeTax"), "cmd200")->click();
        break;
      case Opener::JailFee:
        game.Game.Players(2).Pos = 40;
        ArrangeCash(game.Game, 2, 10);
        game.Game.EndTurn(false);
        game.OpenWindows();
        Button(*game.Window("frmPayJail"), "cmdPay")->click();
        break;
      case Opener::AuctionPurchase: {
        game.AuctionOption(true);
        ArrangeCash(game.Game, 2, 5);
        game.LandOn(game.SpaceOf("Dovrel Avenue"));
        QVERIFY(game.Window("frmBuyProp"));
        Button(*game.Window("frmBuyProp"), "cmdDontBuy")->click();
        game.OpenWindows();
        QDialog* auction = game.Window("frmAuction");
        QVERIFY(auction);
        PressKey(*auction, Qt::Key_Escape);
        PressKey(*auction, Qt::Key_2);
        for (int tick = 0; tick < 5; ++tick) FireTimer(game.Host, "tmrAuction");
        break;
      }
    }
    game.OpenWindows();
    QVERIFY(!QApplication::activeModalWidget());
    QDialog* window = game.Window("frmFindMoney");
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(Text(*window, "lblPayment"), payment);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::activeWindow(), window);
    QCOMPARE(game.Game.Waiting.Kind, deedhold::Decision::RaiseMoney);
    Button(*window, "cmdLose")->click();
  }
};

#include "tests/support/WidgetTests.h"
DEEDHOLD_WIDGET_TEST(TestFindMoney)
#include "tst_frmFindMoney.moc"
