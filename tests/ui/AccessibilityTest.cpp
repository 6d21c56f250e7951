#include <QAccessible>
#include <QAbstractButton>
#include <QApplication>
#include <QAccessibleActionInterface>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QTabWidget>
#include <QTest>

#include "tests/support/AccessibleNames.h"
#include "tests/support/Arrange.h"
#include "tests/support/Controls.h"
#include "tests/support/HeardEvents.h"
#include "tests/ui/ShownGame.h"
#include "ui/dialogs/frmPayJail.h"
#include "ui/main/Form1.h"
#include "ui/main/frmDeedhold.h"
#include "ui/setup/frmNewGame.h"

using deedhold::Integer;
using deedhold::PlayerSetup;
using deedhold::testing::Child;
using deedhold::testing::FireTimer;
using deedhold::testing::HeardEvents;
using deedhold::testing::PressKey;
using deedhold::testing::NamelessControls;
using deedhold::testing::ShownGame;
using deedhold::ui::Form1;
using deedhold::ui::frmDeedhold;
using deedhold::ui::frmNewGame;
using deedhold::ui::frmPayJail;

namespace {

// The shown top-level window of that objectName, or of that class when it has none.
QWidget* ShownWindow(const QString& name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    const bool named = window->objectName() == name || QLatin1String(window->metaObject()->className()) == name;
    if (named && window->isVisible()) return window;
  }
  return nullptr;
}

// What a screen reader reads as the name of the control `name` of `window`.
QString NameOf(const QWidget& window, const char* name) {
  return QAccessible::queryAccessibleInterface(Child<QWidget>(window, QString::fromLatin1(name)))->text(QAccessible::Name);
}

QString DescriptionOf(const QWidget& window, const char* name) {
  return QAccessible::queryAccessibleInterface(Child<QWidget>(window, QString::fromLatin1(name)))
      ->text(QAccessible::Description);
}

// Waits until the window of that objectName (or class) shows, and returns it; null if it never does.
QWidget* OpenedWindow(const QString& name) {
  QWidget* window = nullptr;
  return QTest::qWaitFor([&] { return (window = ShownWindow(name)) != nullptr; }) ? window : nullptr;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QAccessible::setActive(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }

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
    QTest::addColumn<QString>("asked");  // the window's description: whom it asks, and what
    QTest::newRow("offer") << "frmBuyProp" << 6 << false
                           << "For Ann: Would you like to purchase Vintal Avenue for $100?";
    QTest::newRow("auction") << "frmAuction" << 6 << true
                             << "Auction of Vintal Avenue. Bidders: Ann key 1, Bob key 2. Escape starts and pauses.";
    QTest::newRow("income tax") << "frmIncomeTax" << 4 << false
                                << "For Ann: Pay 10% of your total worth or $200 as Income Tax?";
    QTest::newRow("raise money") << "frmFindMoney" << 39 << false
                                 << "For Ann: Not enough cash to pay $50 for rent on CrownMere. Mortgage in the main window, "
                                    "then Pay, or declare bankruptcy.";
    QTest::newRow("notice") << "QMessageBox" << 7 << false
                            << "For Ann: Ann is on Chance; no card is drawn and nothing changes.";
    QTest::newRow("jail") << "frmPayJail" << int{deedhold::kJailCell} << false
                          << "For Ann: Pay $50 to get out of jail, or try to roll doubles?";
  }

  // The windows a turn opens, each walked while it shows: every control has a name, and the
  // window says whom it asks.
  void turnWindows() {
    QFETCH(QString, windowName);
    QFETCH(int, space);
    QFETCH(bool, auctions);
    QFETCH(QString, asked);
    ShownGame game;
    game.window.Game().OptAuction = auctions;
    if (windowName == QLatin1String("frmFindMoney")) {
      deedhold::testing::ArrangeCash(game.window.Game(), 1, 10);
      game.Own(2, 28);
    }
    if (space == deedhold::kJailCell) {
      game.window.Game().Players(1).Pos = deedhold::kJailCell;
      game.Step([&game] { game.window.Game().ShowTurn(1); });
    } else {
      game.LandOn(static_cast<Integer>(space));
    }
    if (auctions) {
      QWidget* offer = OpenedWindow(QStringLiteral("frmBuyProp"));
      QVERIFY(offer);
      Child<QAbstractButton>(*offer, QStringLiteral("cmdDontBuy"))->click();
    }
    QWidget* window = OpenedWindow(windowName);
    QVERIFY(window);
    const QStringList nameless = NamelessControls(window);
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QStringLiteral(", "))));
    QCOMPARE(QAccessible::queryAccessibleInterface(window)->text(QAccessible::Description), asked);
  }

  // A scripted pair of turns as a screen reader hears them: the roll, the offer with its card
  // read as the deed, the purchase, the rent and each change of turn, each told once and as
  // whole sentences; the figures read with their captions.
  void scriptedTurnsAreToldOnceAndWhole() {
    ShownGame game;
    game.random.Roll(2, 4);  // Ann to Vintal Avenue, for sale
    game.random.Roll(2, 4);  // Bob after her, to pay her rent there
    HeardEvents heard;
    auto* die = Child<QWidget>(game.window, QStringLiteral("picDice_1"));
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(die);
    QCOMPARE(button->role(), QAccessible::Button);
    QVERIFY(button->actionInterface());
    QCOMPARE(button->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    QWidget* offer = OpenedWindow(QStringLiteral("frmBuyProp"));
    QVERIFY(offer);
    QTRY_COMPARE(heard.Announcements(), QStringList{QStringLiteral("Ann rolls 2 and 4.")});
    QCOMPARE(NameOf(*offer, "lblRENT"), QStringLiteral("Rent $6"));
    QCOMPARE(NameOf(*offer, "lblRents"),
             QStringLiteral("With 1 House $30, With 2 Houses $90, With 3 Houses $270, With 4 Houses $400"));
    QCOMPARE(NameOf(*offer, "lblHotels"), QStringLiteral("With Hotel $550"));
    Child<QAbstractButton>(*offer, QStringLiteral("cmdBuy"))->click();
    QTRY_COMPARE(heard.Announcements().size(), 2);
    QCOMPARE(heard.Announcements().last(), QStringLiteral("Bob's turn."));
    QCOMPARE(NameOf(game.window, "lblMoney"), QStringLiteral("Cash $1,500.00"));  // the panel is Bob's

    Child<QWidget>(game.window, QStringLiteral("picDice_2"))->setFocus();
    QTest::keyClick(Child<QWidget>(game.window, QStringLiteral("picDice_2")), Qt::Key_Space);
    QTRY_COMPARE(heard.Announcements().join(QLatin1Char(' ')),
                 QStringLiteral("Ann rolls 2 and 4. Bob's turn. Bob rolls 2 and 4. "
                                "Bob pays $6 rent to Ann on Vintal Avenue. Ann's turn."));
    QCOMPARE(NameOf(game.window, "lblMarquee"), QStringLiteral("Message line: Bob pays $6 rent to Ann on Vintal Avenue"));
    QCOMPARE(NameOf(game.window, "fraTurnOptions"), QStringLiteral("Ann's Turn..."));
    QCOMPARE(NameOf(game.window, "fraDice"), QStringLiteral("Click Dice To Roll And Move"));
    QCOMPARE(NameOf(game.window, "imgPlayer_2"), QStringLiteral("Bob's token on Vintal Avenue"));
    QCOMPARE(NameOf(game.window, "lblMoney"), QStringLiteral("Cash $1,406.00"));
    QCOMPARE(NameOf(game.window, "lblFreeParkCash"), QStringLiteral("Free Parking pot $0"));

    // The line scrolling by is no news: its ticks send a screen reader nothing.
    const auto* line = Child<QWidget>(game.window, QStringLiteral("lblMarquee"));
    const qsizetype heardBefore = heard.events.size();
    const QStringList toldBefore = heard.Announcements();
    for (int tick = 0; tick < 20; ++tick) FireTimer(game.window, "Timer1");
    QCoreApplication::processEvents();  // news is told from a queued call
    for (qsizetype i = heardBefore; i < heard.events.size(); ++i) QVERIFY(heard.events[i].object != line);
    QCOMPARE(heard.Announcements(), toldBefore);
  }

  // The auction tells each new bid and each step of its count as they happen.
  void auctionTellsBidsAndCount() {
    ShownGame game;
    game.window.Game().OptAuction = true;
    QStringList told;
    QString bid;
    QString count;
    {
      HeardEvents heard;
      game.LandOn(6);
      Child<QAbstractButton>(*ShownWindow(QStringLiteral("frmBuyProp")), QStringLiteral("cmdDontBuy"))->click();
      QWidget* auction = OpenedWindow(QStringLiteral("frmAuction"));
      QVERIFY(auction);
      PressKey(*auction, Qt::Key_Escape);  // begins
      PressKey(*auction, Qt::Key_2);
      bid = Child<QLabel>(*auction, QStringLiteral("lblAuctionDisp"))->text();
      QCoreApplication::processEvents();
      FireTimer(game.window.Host(), "tmrAuction");
      count = Child<QLabel>(*auction, QStringLiteral("lblCount"))->text();
      QCoreApplication::processEvents();
      told = heard.Announcements();
    }
    QCOMPARE(bid, QStringLiteral("$10 bid on Vintal Avenue by Bob going in..."));
    QCOMPARE(told, (QStringList{bid, count}));
  }

  void refreshBehindTheFocusIsNoFocusNews_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("secondRow");
    QTest::newRow("Inventory") << 0 << "lstProps" << "Tarrow Railroad";  // Dovrel, Tarrow, Electric, Quenby
    QTest::newRow("Improvements") << 1 << "lstImpProps" << "Quenby Avenue";
  }

  // A list refreshed while the keys go to a die told a screen reader that the focus was on
  // its first row. With the focus, its rows are still news.
  void refreshBehindTheFocusIsNoFocusNews() {
    QFETCH(int, page);
    QFETCH(QString, listName);
    QFETCH(QString, secondRow);
    ShownGame game;
    game.Own(1, 2);  // Quenby Avenue: the brown group is Ann's to improve
    Child<QTabWidget>(game.window, QStringLiteral("tabTurnOptions"))->setCurrentIndex(page);
    game.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.window));
    Child<QWidget>(game.window, QStringLiteral("picDice_1"))->setFocus();
    auto* list = Child<QListWidget>(game.window, listName);
    HeardEvents heard;
    game.window.UpdateTabs();
    QVERIFY(heard.Of(list, QAccessible::Focus).isEmpty());
    list->setFocus();
    PressKey(game.window, Qt::Key_Down);
    QVERIFY(!heard.Of(list, QAccessible::Focus).isEmpty());
    QCOMPARE(heard.Of(list, QAccessible::Focus).last().name, secondRow);
  }

  // The figures of the raise-money window are read with their captions.
  void raiseMoneyFiguresWithCaptions() {
    ShownGame game;
    deedhold::testing::ArrangeCash(game.window.Game(), 1, 10);
    game.Own(2, 28);
    game.LandOn(39);
    QWidget* window = ShownWindow(QStringLiteral("frmFindMoney"));
    QVERIFY(window);
    QCOMPARE(NameOf(*window, "lblNeeded"), QStringLiteral("Payment due... $50"));
    QCOMPARE(NameOf(*window, "lblCash"), QStringLiteral("You have... $10"));
    QCOMPARE(NameOf(*window, "lblLeft"), QStringLiteral("More money needed... $40"));
  }

  // Nine radio buttons all read "Choose Icon", and tool tips reached a screen reader as HTML.
  void namesTellApartAndDescriptionsArePlain() {
    ShownGame game;
    frmNewGame setup(game.window.Host());
    setup.show();
    QCOMPARE(NameOf(setup, "optIcon_3"), QStringLiteral("Token 3"));
    QCOMPARE(NameOf(setup, "optIcon_9"), QStringLiteral("Own picture"));
    const QStringList marked = deedhold::testing::MarkedUpDescriptions(&game.window);
    QVERIFY2(marked.isEmpty(), qPrintable(marked.join(QStringLiteral("; "))));
    QCOMPARE(DescriptionOf(game.window, "imgPlayer_1"), QStringLiteral("Ann"));
  }

  void otherWindows_data() {
    QTest::addColumn<QString>("windowName");
    QTest::newRow("new game") << "frmNewGame";
    QTest::newRow("jail") << "frmPayJail";
    QTest::newRow("property list") << "Form1";
    QTest::newRow("trade offer") << "frmTradeOffer";
  }

  void otherWindows() {
    QFETCH(QString, windowName);
    ShownGame game;
    std::unique_ptr<QWidget> window;
    if (windowName == QLatin1String("frmNewGame")) window = std::make_unique<frmNewGame>(game.window.Host());
    if (windowName == QLatin1String("frmPayJail")) window = std::make_unique<frmPayJail>(game.window.Host(), &game.window);
    if (windowName == QLatin1String("Form1")) window = std::make_unique<Form1>(game.window.Game());
    if (window) window->show();
    // The trade's answer window opens from the proposal, as in play.
    if (windowName == QLatin1String("frmTradeOffer")) {
      QCOMPARE(game.window.Host().Apply(deedhold::TradeMove({1, 2, {1}, {}, 0, 0})), std::string());
    }
    QTRY_VERIFY(ShownWindow(windowName));
    const QStringList nameless = NamelessControls(ShownWindow(windowName));
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QStringLiteral(", "))));
  }
};

#include "tests/support/WidgetTests.h"
DEEDHOLD_WIDGET_TEST(AccessibilityTest)
#include "AccessibilityTest.moc"
