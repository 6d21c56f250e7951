#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "engine/Game.h"
#include "tests/support/Arrange.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeTable.h"
#include "tests/support/HostedWindow.h"
#include "ui/common/Twips.h"
#include "ui/dialogs/frmBuyProp.h"
#include "ui/main/PlayerPanel.h"

using deedhold::GameHost;
using deedhold::HoldingMove;
using deedhold::Integer;
using deedhold::modDeedhold;
using deedhold::MoveKind;
using deedhold::OwnedRec;
using deedhold::PlayerSetup;
using deedhold::testing::kInventoryTab;
using deedhold::testing::kImprovementsTab;
using deedhold::testing::kTradeTab;
using deedhold::testing::FakeTable;
using deedhold::testing::ScriptedRandom;
using deedhold::ui::PlayerPanel;
using deedhold::ui::TwipsRect;

namespace {

// A window holding tabTurnOptions with its four pages, the panel on it, and a hosted game
// that the panel follows as the main window does: it refreshes whenever the host says the
// game changed.
struct PanelFixture {
  PanelFixture() {
    host.SetPacing(deedhold::testing::TestPacing());
    host.SetTableOptions(false, false, true);
    auto* frame = new QWidget;
    tabs = new QTabWidget(frame);
    tabs->setObjectName(QStringLiteral("tabTurnOptions"));
    for (const char* caption : {"Inventory", "Improvements", "Trade", "Game Options"}) {
      tabs->addTab(new QWidget, QLatin1String(caption));
    }
    tabs->setGeometry(TwipsRect(135, 1965, 4650, 6630));
    window.setCentralWidget(frame);
    window.resize(tabs->geometry().bottomRight().x() + 10, tabs->geometry().bottomRight().y() + 10);
    panel = new PlayerPanel(host, tabs);
    QObject::connect(&host, &GameHost::Changed, panel, &PlayerPanel::UpdateTabs);
  }

  // Two players, Ann in turn slot 1 and Bob in slot 2; Ann's turn is showing.
  bool StartGame() {
    return host.NewGame({PlayerSetup{"Ann", 1, ""}, PlayerSetup{"Bob", 2, ""}}, std::vector<Integer>{1, 2});
  }

  bool Show() {
    window.show();
    return QTest::qWaitForWindowActive(&window);
  }

  // A step of a turn the test takes in the rules directly: the host settles it from a
  // queued call, as the main window's.
  void Settle() { QCoreApplication::processEvents(); }

  // `player` mortgages entry `entry` of their list, as the panel sends it.
  bool Mortgage(Integer player, Integer entry) {
    return host.Apply(HoldingMove(MoveKind::Mortgage, player, entry)).empty();
  }

  // Gives `prop` to `player` as a purchase would, without moving money.
  void Own(Integer player, Integer prop) { deedhold::testing::ArrangeOwner(game, player, prop); }

  void OwnAll(Integer player, const QList<int>& props) {
    for (int prop : props) Own(player, static_cast<Integer>(prop));
  }

  void ShowTab(int index) {
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  }

  template <class Control>
  Control* Find(const char* name) {
    auto* control = window.findChild<Control*>(QLatin1String(name));
    if (control == nullptr) qFatal("no control named %s", name);
    return control;
  }

  bool Shown(const char* name) { return Find<QWidget>(name)->isVisible(); }

  QStringList Rows(const char* list) {
    QStringList rows;
    auto* widget = Find<QListWidget>(list);
    for (int i = 0; i < widget->count(); ++i) rows << widget->item(i)->text();
    return rows;
  }

  void ClickRow(const char* list, int row) {
    auto* widget = Find<QListWidget>(list);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(widget->item(row)).center());
  }

  void Click(const char* button) { QTest::mouseClick(Find<QAbstractButton>(button), Qt::LeftButton); }

  // The message line's queue.
  const std::string& Messages() const { return host.Table().Messages; }

  ScriptedRandom random;
  GameHost host{deedhold::saves::GamesFolder(), &random};
  modDeedhold& game = host.GameToArrange();
  QMainWindow window;
  QTabWidget* tabs = nullptr;
  PlayerPanel* panel = nullptr;
};

const char* const kInventoryControls[] = {"lblMoney",    "lblProp",     "lstProps",     "imgProp",
                                          "txtPropVals", "cmdMortgage", "cmdUnMortgage"};
const char* const kImprovementsControls[] = {"lstImpProps", "cmdBuyHouse", "cmdSellHouse", "cmdChangeHotel",
                                             "lblNoProp",   "lblNoDhld",   "lblEffects"};
const char* const kTradeControls[] = {"cboTradePartner",  "lstTradeGive",    "lstTradeGet", "spnTradeGiveCash",
                                      "spnTradeGetCash",  "lblTradeLine",    "cmdPropose",  "lblTradePartner",
                                      "lblTradeGive",     "lblTradeGet",     "lblTradeGiveCash", "lblTradeGetCash"};

}  // namespace

class PlayerPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

  // Reading the player record before a game would stop the program; showing design-time
  // controls would show a panel about nobody.
  void beforeAnyGame_panelStaysEmpty() {
    PanelFixture f;
    QVERIFY(f.Show());
    for (int tab : {kImprovementsTab, kTradeTab, kInventoryTab}) {
      f.ShowTab(tab);
      QCOMPARE(f.tabs->currentIndex(), tab);
      for (const char* name : kInventoryControls) QVERIFY2(!f.Shown(name), name);
      for (const char* name : kImprovementsControls) QVERIFY2(!f.Shown(name), name);
      for (const char* name : kTradeControls) QVERIFY2(!f.Shown(name), name);
    }
  }

  void controlsSitInsideTheirPage_data() {
    QTest::addColumn<int>("tab");
    for (const char* name : kInventoryControls) QTest::newRow(name) << kInventoryTab;
    for (const char* name : kImprovementsControls) QTest::newRow(name) << kImprovementsTab;
    for (const char* name : kTradeControls) QTest::newRow(name) << kTradeTab;
  }

  // A control on the wrong page shows on the wrong tab; one reaching past its page is cut
  // off. The places are measured from the tab control's corner, not the page's.
  void controlsSitInsideTheirPage() {
    QFETCH(int, tab);
    PanelFixture f;
    QVERIFY(f.Show());
    f.ShowTab(tab);  // a page gets its size once it is shown
    QWidget* control = f.Find<QWidget>(QTest::currentDataTag());
    QWidget* page = f.tabs->widget(tab);
    QCOMPARE(control->parentWidget(), page);
    QVERIFY2(page->rect().contains(control->geometry()),
             qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 on a page of %6x%7")
                            .arg(control->objectName())
                            .arg(control->x())
                            .arg(control->y())
                            .arg(control->width())
                            .arg(control->height())
                            .arg(page->width())
                            .arg(page->height())));
  }

  // A player who owns nothing sees the cash and an empty list, but no deed.
  void playerWithNothing_showsCashOnly() {
    PanelFixture f;
    QVERIFY(f.StartGame());
    QVERIFY(f.Show());
    QVERIFY(f.Shown("lblMoney") && f.Shown("lstProps"));
    QCOMPARE(f.Find<QLabel>("lblMoney")->text(), QStringLiteral("$1,500.00"));
    QVERIFY(f.Rows("lstProps").isEmpty());
    for (const char* deed : {"lblProp", "imgProp", "txtPropVals", "cmdMortgage", "cmdUnMortgage"}) {
      QVERIFY2(!f.Shown(deed), deed);
    }
  }

  // Picking a row shows that row's deed, not the first one's.
  void selectedRow_showsItsDeed() {
    PanelFixture f;
    QVERIFY(f.StartGame());
    f.OwnAll(1, {8, 1});
    QVERIFY(f.Show());
    f.panel->UpdateTabs();
    QCOMPARE(f.Find<QLabel>("lblProp")->text(), QStringLiteral("Electric Company"));

    f.ClickRow("lstProps", 1);
    QCOMPARE(f.Find<QLabel>("lblProp")->text(), QStringLiteral("Dovrel Avenue"));
    QCOMPARE(f.Find<QPlainTextEdit>("txtPropVals")->toPlainText(),
             QStringLiteral("Rent: $2\nWith 1 House: $10\nWith 2 Houses: $30\nWith 3 Houses: $90\n"
                            "With 4 Houses: $160\nWith HOTEL: $250\nHouses Cost $50\nHotels, $50. plus 4 houses"));
    QCOMPARE(f.Find<QAbstractButton>("cmdMortgage")->text(), QStringLiteral("Mortgage for $30"));
    QCOMPARE(f.Find<QAbstractButton>("cmdUnMortgage")->text(), QStringLiteral("Unmortgage for $33"));
    QVERIFY(f.Shown("cmdMortgage") && !f.Shown("cmdUnMortgage"));
    QVERIFY(f.Shown("imgProp") && f.Shown("txtPropVals"));
    QVERIFY(!f.Find<QLabel>("imgProp")->pixmap().isNull());
    // The card files beside the program are found: nothing is reported missing.
    QVERIFY2(f.Messages().find("Picture") == std::string::npos, f.Messages().c_str());
  }

  void deedMarks_data() {
    QTest::addColumn<QList<int>>("owned");
    QTest::addColumn<QList<int>>("ownedByBob");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("markedLine");

    QTest::newRow("second and fourth railroad, deed of the second")
        << QList<int>{11, 26} << QList<int>{} << 0 << "*If 2 RR are owned: $50";
    QTest::newRow("second and fourth railroad, deed of the fourth")
        << QList<int>{11, 26} << QList<int>{} << 1 << "*If 2 RR are owned: $50";
    QTest::newRow("all four railroads") << QList<int>{3, 11, 18, 26} << QList<int>{} << 2 << "*If 4 RR are owned: $200";
    QTest::newRow("another player's railroads do not count")
        << QList<int>{3} << QList<int>{11, 18} << 0 << "*Rent: $25";
    QTest::newRow("only the second utility")
        << QList<int>{21} << QList<int>{} << 0 << "*If one \"Utility\" is owned rent is 4 times amount shown on dice.";
    QTest::newRow("both utilities") << QList<int>{8, 21} << QList<int>{} << 1
                                    << "*If two \"Utilities\" are owned rent is 10 times amount shown on dice.";
    QTest::newRow("a street of a complete group is never marked")
        << QList<int>{1, 2} << QList<int>{} << 0 << QString();
  }

  // Exactly one line of a railroad or utility deed carries the mark: the rent that
  // applies now to the current player.
  void deedMarks() {
    QFETCH(QList<int>, owned);
    QFETCH(QList<int>, ownedByBob);
    QFETCH(int, row);
    QFETCH(QString, markedLine);
    PanelFixture f;
    QVERIFY(f.StartGame());
    f.OwnAll(1, owned);
    f.OwnAll(2, ownedByBob);
    QVERIFY(f.Show());
    f.panel->UpdateTabs();
    f.ClickRow("lstProps", row);

    const QStringList lines = f.Find<QPlainTextEdit>("txtPropVals")->toPlainText().split(QLatin1Char('\n'));
    QStringList marked;
    for (const QString& line : lines) {
      if (line.startsWith(QLatin1Char('*'))) marked << line;
    }
    QCOMPARE(marked, markedLine.isEmpty() ? QStringList() : QStringList{markedLine});
  }

  void mortgageAndRedeem_data() {
    QTest::addColumn<int>("prop");
    QTest::addColumn<int>("mortgageValue");
    QTest::addColumn<int>("redemption");

    QTest::newRow("price 60") << 1 << 30 << 33;
    QTest::newRow("price 150") << 8 << 75 << 82;
    QTest::newRow("price 200") << 3 << 100 << 110;
    QTest::newRow("price 350") << 27 << 175 << 192;
    QTest::newRow("price 400") << 28 << 200 << 220;
  }

  // The second row is mortgaged and redeemed: the cash moves through the bank, the row
  // keeps its selection, and the deed swaps its button.
  void mortgageAndRedeem() {
    QFETCH(int, prop);
    QFETCH(int, mortgageValue);
    QFETCH(int, redemption);
    PanelFixture f;
    QVERIFY(f.StartGame());
    f.OwnAll(1, {5, prop});
    QVERIFY(f.Show());
    f.panel->UpdateTabs();
    const auto& ann = f.game.Players(1);
    const QString name = QString::fromStdString(f.game.Props(prop).Name);
    const std::int64_t moneyInPlay = ann.Cash + f.game.Players(2).Cash + f.game.BankLedger + f.game.FreeParkingCash;
    f.ClickRow("lstProps", 1);

    f.Click("cmdMortgage");
    QCOMPARE(ann.Cash, 1500 + mortgageValue);
    QVERIFY(ann.Owned(2).Mortgaged);
    QCOMPARE(f.Rows("lstProps"), (QStringList{"Ebrin Avenue", "*" + name}));
    QCOMPARE(f.Find<QListWidget>("lstProps")->currentRow(), 1);
    QCOMPARE(f.Find<QLabel>("lblProp")->text(), name);
    QCOMPARE(f.Find<QLabel>("lblMoney")->text(), QLocale().toCurrencyString(1500.0 + mortgageValue, QString(), 2));
    QVERIFY(!f.Shown("cmdMortgage") && f.Shown("cmdUnMortgage"));
    QCOMPARE(f.Find<QAbstractButton>("cmdUnMortgage")->text(), QStringLiteral("Unmortgage for $%1").arg(redemption));

    f.Click("cmdUnMortgage");
    QCOMPARE(ann.Cash, 1500 + mortgageValue - redemption);
    QVERIFY(!ann.Owned(2).Mortgaged);
    QCOMPARE(f.Rows("lstProps"), (QStringList{"Ebrin Avenue", name}));
    QCOMPARE(f.Find<QListWidget>("lstProps")->currentRow(), 1);
    QVERIFY(f.Shown("cmdMortgage") && !f.Shown("cmdUnMortgage"));
    QCOMPARE(ann.Cash + f.game.Players(2).Cash + f.game.BankLedger + f.game.FreeParkingCash, moneyInPlay);
  }

  // A debt waiting in the raise-money window is covered by mortgaging here: the window
  // reads the raised cash at its next look.
  void mortgageWhileInDebt_raisesTheCashTheDebtSees() {
    PanelFixture f;
    QVERIFY(f.StartGame());
    f.Own(1, 8);
    QVERIFY(f.Show());
    f.panel->UpdateTabs();
    deedhold::testing::ArrangeDebt(f.game, 1, 1550, deedhold::kToBank);
    f.Settle();
    QVERIFY(!FindMoneyFigures(f.game).CanPay);

    f.Click("cmdMortgage");
    const deedhold::DebtFigures figures = FindMoneyFigures(f.game);
    QCOMPARE(figures.Cash, 1575);
    QCOMPARE(figures.Left, 0);
    QVERIFY(figures.CanPay);
  }

  void redemptionNeedsTheFullPrice_data() {
    QTest::addColumn<int>("cash");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("exactly the price") << 82 << true;
    QTest::newRow("one dollar less") << 81 << false;
  }

  // Redemption is offered exactly when the cash covers it, and may spend the last dollar.
  void redemptionNeedsTheFullPrice() {
    QFETCH(int, cash);
    QFETCH(bool, enabled);
    PanelFixture f;
    QVERIFY(f.StartGame());
    f.Own(1, 8);
    QVERIFY(f.Mortgage(1, 1));
    deedhold::testing::ArrangeCash(f.game, 1, cash);
    QVERIFY(f.Show());
    f.panel->UpdateTabs();

    QCOMPARE(f.Find<QAbstractButton>("cmdUnMortgage")->isEnabled(), enabled);
    f.Click("cmdUnMortgage");
    QCOMPARE(f.game.Players(1).Owned(1).Mortgaged, !enabled);
    QCOMPARE(f.game.Players(1).Cash, enabled ? 0 : cash);
  }

  void enterPressesTheDefaultButton_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("acts");

    QTest::newRow("Return on Inventory") << kInventoryTab << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter on Inventory") << kInventoryTab << int(Qt::Key_Enter) << true;
    QTest::newRow("Return on Improvements") << kImprovementsTab << int(Qt::Key_Return) << false;
    QTest::newRow("Return on Trade") << kTradeTab << int(Qt::Key_Return) << false;
  }

  // Enter presses the button of the last action's follow-up (mortgage, then redeem), and
  // only while the inventory is showing.
  void enterPressesTheDefaultButton() {
    QFETCH(int, tab);
    QFETCH(int, key);
    QFETCH(bool, acts);
    PanelFixture f;
    QVERIFY(f.StartGame());
    f.Own(1, 8);
    QVERIFY(f.Show());
    f.panel->UpdateTabs();
    f.ShowTab(tab);
    const auto& entry = f.game.Players(1).Owned(1);

    QTest::keyClick(f.tabs, static_cast<Qt::Key>(key));
    QCOMPARE(entry.Mortgaged, acts);
    QCOMPARE(f.game.Players(1).Cash, acts ? 1575 : 1500);
    QTest::keyClick(f.tabs, static_cast<Qt::Key>(key));
    QVERIFY(!entry.Mortgaged);
    QCOMPARE(f.game.Players(1).Cash, acts ? 1493 : 1500);
  }

  void enterPressesTheButtonThatShows_data() {
    QTest::addColumn<bool>("passTheTurn");
    QTest::addColumn<int>("owner");
    QTest::addColumn<int>("entry");

    QTest::newRow("another row picked") << false << 1 << 2;
    QTest::newRow("next player's turn") << true << 2 << 1;
  }

  // After a mortgage, Enter on a deed that shows "Mortgage" must mortgage it, not press
  // the hidden "Unmortgage" button and do nothing.
  void enterPressesTheButtonThatShows() {
    QFETCH(bool, passTheTurn);
    QFETCH(int, owner);
    QFETCH(int, entry);
    PanelFixture f;
    QVERIFY(f.StartGame());
    f.OwnAll(1, {8, 9});
    f.Own(2, 11);
    QVERIFY(f.Show());
    f.panel->UpdateTabs();
    QTest::keyClick(f.tabs, Qt::Key_Return);
    QVERIFY(f.game.Players(1).Owned(1).Mortgaged);

    if (passTheTurn) {
      f.game.EndTurn(false);
      f.Settle();
    } else {
      f.ClickRow("lstProps", 1);
    }
    QVERIFY(f.Shown("cmdMortgage"));
    QTest::keyClick(f.tabs, Qt::Key_Return);
    QVERIFY(f.game.Players(static_cast<Integer>(owner)).Owned(static_cast<Integer>(entry)).Mortgaged);
  }

  void deedsShowWholeInTheirBox_data() {
    QTest::addColumn<int>("prop");
    FakeTable table;
    ScriptedRandom random;
    modDeedhold game(table, random);
    game.InitBoard();
    for (int prop = 1; prop <= 28; ++prop) {
      QTest::newRow(game.Props(static_cast<Integer>(prop)).Name.c_str()) << prop;
    }
  }

  // A deed that wraps "With 4 Houses: $1100" or needs a scroll bar hides the dear rents;
  // only a utility's long sentences may wrap.
  void deedsShowWholeInTheirBox() {
    QFETCH(int, prop);
    PanelFixture f;
    QVERIFY(f.StartGame());
    f.Own(1, static_cast<Integer>(prop));
    QVERIFY(f.Show());
    f.panel->UpdateTabs();
    auto* box = f.Find<QPlainTextEdit>("txtPropVals");
    QCoreApplication::processEvents();

    QCOMPARE(QRect(box->mapTo(f.tabs, QPoint(0, 0)), box->size()), TwipsRect(2295, 3150, 1950, 1905));
    QVERIFY(box->isVisible());
    QCOMPARE(box->verticalScrollBar()->maximum(), 0);
    QVERIFY(!box->verticalScrollBar()->isVisible());
    const bool utility = f.game.Props(static_cast<Integer>(prop)).Group == deedhold::kUtilities;
    for (QTextBlock line = box->document()->begin(); line.isValid(); line = line.next()) {
      QVERIFY2(line.layout()->lineCount() >= 1, qPrintable(line.text()));
      if (!utility) QVERIFY2(line.layout()->lineCount() == 1, qPrintable(line.text()));
    }
  }

  // Enter typed into another window is that window's business.
  void enterInAnotherWindow_changesNothing() {
    PanelFixture f;
    QVERIFY(f.StartGame());
    f.Own(1, 8);
    QVERIFY(f.Show());
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    QTest::keyClick(&other, Qt::Key_Return);
    QVERIFY(!f.game.Players(1).Owned(1).Mortgaged);
    QCOMPARE(f.game.Players(1).Cash, 1500);
  }

  void panelFollowsTheTurn_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("list");

    QTest::newRow("Inventory") << kInventoryTab << "lstProps";
    QTest::newRow("Improvements") << kImprovementsTab << "lstImpProps";
  }

  // When the turn passes, the showing page speaks about the new current player.
  void panelFollowsTheTurn() {
    QFETCH(int, tab);
    QFETCH(QString, list);
    PanelFixture f;
    QVERIFY(f.StartGame());
    f.OwnAll(1, {1, 2});
    f.OwnAll(2, {27, 28});
    deedhold::testing::ArrangeCash(f.game, 2, 1234);
    QVERIFY(f.Show());
    f.panel->UpdateTabs();
    f.ShowTab(tab);
    QCOMPARE(f.Rows(list.toLatin1().constData()), (QStringList{"Dovrel Avenue", "Quenby Avenue"}));

    f.game.EndTurn(false);
    f.Settle();
    QCOMPARE(f.game.CurPlayer, Integer{2});
    QCOMPARE(f.Rows(list.toLatin1().constData()), (QStringList{"Quorrel Place", "CrownMere"}));
    if (tab == kInventoryTab) QCOMPARE(f.Find<QLabel>("lblMoney")->text(), QStringLiteral("$1,234.00"));
  }

  void improvableStreets_data() {
    QTest::addColumn<QList<int>>("owned");
    QTest::addColumn<int>("mortgagedEntry");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("noPropShown");
    QTest::addColumn<bool>("noDeedholdShown");

    QTest::newRow("owns nothing") << QList<int>{} << 0 << QStringList{} << true << true;
    QTest::newRow("one street of several groups") << QList<int>{1, 4, 7, 28} << 0 << QStringList{} << false << true;
    QTest::newRow("all railroads and utilities")
        << QList<int>{3, 11, 18, 26, 8, 21} << 0 << QStringList{} << false << true;
    QTest::newRow("group 1 in the order acquired, not the railroad")
        << QList<int>{2, 3, 1} << 0 << QStringList{"Quenby Avenue", "Dovrel Avenue"} << false << false;
    QTest::newRow("a mortgaged street of a complete group")
        << QList<int>{27, 28} << 2 << QStringList{"Quorrel Place", "*CrownMere"} << false << false;
  }

  // Only streets of complete colour groups are listed; the two notices and the preview
  // show by what the player owns.
  void improvableStreets() {
    QFETCH(QList<int>, owned);
    QFETCH(int, mortgagedEntry);
    QFETCH(QStringList, rows);
    QFETCH(bool, noPropShown);
    QFETCH(bool, noDeedholdShown);
    PanelFixture f;
    QVERIFY(f.StartGame());
    f.OwnAll(1, owned);
    if (mortgagedEntry != 0) QVERIFY(f.Mortgage(1, static_cast<Integer>(mortgagedEntry)));
    QVERIFY(f.Show());
    f.ShowTab(kImprovementsTab);

    QVERIFY(f.Shown("lstImpProps"));
    QCOMPARE(f.Rows("lstImpProps"), rows);
    QCOMPARE(f.Shown("lblNoProp"), noPropShown);
    QCOMPARE(f.Shown("lblNoDhld"), noDeedholdShown);
    for (const char* preview : {"cmdBuyHouse", "cmdSellHouse", "cmdChangeHotel", "lblEffects"}) {
      QVERIFY2(f.Shown(preview) == !rows.isEmpty(), preview);
    }
    if (!rows.isEmpty()) QCOMPARE(f.Find<QListWidget>("lstImpProps")->currentRow(), 0);
  }

  void rentPreview_data() {
    QTest::addColumn<QList<int>>("owned");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("houses");
    QTest::addColumn<QString>("rowText");
    QTest::addColumn<QString>("effects");
    QTest::addColumn<QString>("buyHouse");
    QTest::addColumn<bool>("buyEnabled");
    QTest::addColumn<QString>("sellHouse");
    QTest::addColumn<bool>("sellEnabled");
    QTest::addColumn<QString>("changeHotel");
    QTest::addColumn<bool>("hotelEnabled");

    QTest::newRow("Dovrel Avenue unbuilt")
        << QList<int>{1, 2} << 0 << 0 << "Dovrel Avenue"
        << "Rents on Dovrel Ave.\n>Rent: 4 (2x)\n1h: 10\n2h: 30\n3h: 90\n4h: 160\nHotel: 250"
        << "+1 House: -$50" << true << "-1 House: N/A" << false << "Buy Hotel: -$50" << false;
    QTest::newRow("Upper Wendel Avenue, second row")
        << QList<int>{23, 24, 25} << 1 << 0 << "Upper Wendel Avenue"
        << "Rents on Upper Wendel Ave.\n>Rent: 52 (2x)\n1h: 130\n2h: 390\n3h: 900\n4h: 1100\nHotel: 1275"
        << "+1 House: -$200" << true << "-1 House: N/A" << false << "Buy Hotel: -$200" << false;
    QTest::newRow("a name without Avenue")
        << QList<int>{7, 9, 10} << 0 << 0 << "St. Berrin Place"
        << "Rents on St. Berrin Place\n>Rent: 20 (2x)\n1h: 50\n2h: 150\n3h: 450\n4h: 625\nHotel: 750"
        << "+1 House: -$100" << true << "-1 House: N/A" << false << "Buy Hotel: -$100" << false;
    QTest::newRow("two houses") << QList<int>{1, 2} << 1 << 2 << "Quenby Avenue - **"
                                << "Rents on Quenby Ave.\nRent: 8 (2x)\n1h: 20\n>2h: 60\n3h: 180\n4h: 320\nHotel: 450"
                                << "+1 House: -$50" << true << "-1 House: +$25" << true << "Buy Hotel: -$50" << false;
    QTest::newRow("four houses") << QList<int>{4, 5, 6} << 2 << 4 << "Pradel Avenue - ****"
                                 << "Rents on Pradel Ave.\nRent: 16 (2x)\n1h: 40\n2h: 100\n3h: 300\n>4h: 450\nHotel: 600"
                                 << "+1 House: N/A" << false << "-1 House: +$25" << true << "Buy Hotel: -$50" << true;
    QTest::newRow("a hotel") << QList<int>{27, 28} << 1 << 5 << QString::fromUtf8("CrownMere - \u00A4")
                             << "Rents on CrownMere\nRent: 100 (2x)\n1h: 200\n2h: 600\n3h: 1400\n4h: 1700\n>Hotel: 2000"
                             << "+1 House: N/A" << false << "-1 House: N/A" << false << "Sell Hotel: +$100" << true;
  }

  // The selected street's building costs and rent table, with its level marked; every
  // street of the group carries the same buildings.
  void rentPreview() {
    QFETCH(QList<int>, owned);
    QFETCH(int, row);
    QFETCH(int, houses);
    QFETCH(QString, rowText);
    QFETCH(QString, effects);
    QFETCH(QString, buyHouse);
    QFETCH(bool, buyEnabled);
    QFETCH(QString, sellHouse);
    QFETCH(bool, sellEnabled);
    QFETCH(QString, changeHotel);
    QFETCH(bool, hotelEnabled);
    PanelFixture f;
    QVERIFY(f.StartGame());
    f.OwnAll(1, owned);
    for (OwnedRec& entry : f.game.Players(1).Owned) entry.Houses = static_cast<Integer>(houses);
    QVERIFY(f.Show());
    f.ShowTab(kImprovementsTab);
    f.ClickRow("lstImpProps", row);

    QCOMPARE(f.Rows("lstImpProps").value(row), rowText);
    QCOMPARE(f.Find<QLabel>("lblEffects")->text(), effects);
    auto* buy = f.Find<QAbstractButton>("cmdBuyHouse");
    auto* sell = f.Find<QAbstractButton>("cmdSellHouse");
    auto* hotel = f.Find<QAbstractButton>("cmdChangeHotel");
    QCOMPARE(buy->text(), buyHouse);
    QCOMPARE(buy->isEnabled(), buyEnabled);
    QCOMPARE(sell->text(), sellHouse);
    QCOMPARE(sell->isEnabled(), sellEnabled);
    QCOMPARE(hotel->text(), changeHotel);
    QCOMPARE(hotel->isEnabled(), hotelEnabled);
  }

  // Ann builds Dovrel and Quenby Avenue up to a hotel and back down by clicks alone: each
  // click moves the money and the buildings, the clicked street stays selected, and the
  // buttons follow even building. The deed's mortgage button waits until all is sold.
  void buildingButtons_clickThroughTheirStates() {
    PanelFixture f;
    QVERIFY(f.StartGame());
    f.OwnAll(1, {1, 2});
    QVERIFY(f.Show());
    f.ShowTab(kImprovementsTab);
    auto* buy = f.Find<QAbstractButton>("cmdBuyHouse");
    auto* sell = f.Find<QAbstractButton>("cmdSellHouse");
    auto* hotel = f.Find<QAbstractButton>("cmdChangeHotel");
    const auto& ann = f.game.Players(1);
    const std::int64_t moneyInPlay = ann.Cash + f.game.Players(2).Cash + f.game.BankLedger;
    struct Step {
      int row;
      const char* click;
      QString dovrel, quenby;  // the rows afterwards
      int cash;
      bool buyOn, sellOn, hotelOn;  // for the clicked row afterwards
      const char* hotelCaption;
    };
    const QString hotelMark = QString::fromUtf8(" - \u00A4");
    const Step steps[] = {
        {0, "cmdBuyHouse", "Dovrel Avenue - *", "Quenby Avenue", 1450, false, true, false, "Buy Hotel: -$50"},
        {0, "cmdBuyHouse", "Dovrel Avenue - *", "Quenby Avenue", 1450, false, true, false, "Buy Hotel: -$50"},
        {1, "cmdBuyHouse", "Dovrel Avenue - *", "Quenby Avenue - *", 1400, true, true, false, "Buy Hotel: -$50"},
        {1, "cmdBuyHouse", "Dovrel Avenue - *", "Quenby Avenue - **", 1350, false, true, false, "Buy Hotel: -$50"},
        {0, "cmdBuyHouse", "Dovrel Avenue - **", "Quenby Avenue - **", 1300, true, true, false, "Buy Hotel: -$50"},
        {0, "cmdBuyHouse", "Dovrel Avenue - ***", "Quenby Avenue - **", 1250, false, true, false, "Buy Hotel: -$50"},
        {1, "cmdBuyHouse", "Dovrel Avenue - ***", "Quenby Avenue - ***", 1200, true, true, false, "Buy Hotel: -$50"},
        {1, "cmdBuyHouse", "Dovrel Avenue - ***", "Quenby Avenue - ****", 1150, false, true, false, "Buy Hotel: -$50"},
        {1, "cmdChangeHotel", "Dovrel Avenue - ***", "Quenby Avenue - ****", 1150, false, true, false, "Buy Hotel: -$50"},
        {0, "cmdBuyHouse", "Dovrel Avenue - ****", "Quenby Avenue - ****", 1100, false, true, true, "Buy Hotel: -$50"},
        {0, "cmdChangeHotel", "Dovrel Avenue" + hotelMark, "Quenby Avenue - ****", 1050, false, false, true,
         "Sell Hotel: +$25"},
        {1, "cmdSellHouse", "Dovrel Avenue" + hotelMark, "Quenby Avenue - ****", 1050, false, false, true,
         "Buy Hotel: -$50"},
        {0, "cmdChangeHotel", "Dovrel Avenue - ****", "Quenby Avenue - ****", 1075, false, true, true,
         "Buy Hotel: -$50"},
        {0, "cmdSellHouse", "Dovrel Avenue - ***", "Quenby Avenue - ****", 1100, true, false, false,
         "Buy Hotel: -$50"},
        {0, "cmdSellHouse", "Dovrel Avenue - ***", "Quenby Avenue - ****", 1100, true, false, false,
         "Buy Hotel: -$50"},
    };
    for (const Step& step : steps) {
      f.ClickRow("lstImpProps", step.row);
      f.Click(step.click);
      const QString where = QStringLiteral("%1 on row %2, cash %3").arg(step.click).arg(step.row).arg(ann.Cash);
      QCOMPARE(f.Rows("lstImpProps"), (QStringList{step.dovrel, step.quenby}));
      QCOMPARE(f.Find<QListWidget>("lstImpProps")->currentRow(), step.row);
      QCOMPARE(ann.Cash, step.cash);
      QVERIFY2(buy->isEnabled() == step.buyOn, qPrintable(where));
      QVERIFY2(sell->isEnabled() == step.sellOn, qPrintable(where));
      QVERIFY2(hotel->isEnabled() == step.hotelOn, qPrintable(where));
      QCOMPARE(hotel->text(), QLatin1String(step.hotelCaption));
      QCOMPARE(ann.Cash + f.game.Players(2).Cash + f.game.BankLedger, moneyInPlay);
    }
    QVERIFY(QString::fromStdString(f.Messages()).endsWith(" | Ann sells a house on Dovrel Avenue for $25."));

    f.ShowTab(kInventoryTab);
    QVERIFY(!f.Find<QAbstractButton>("cmdMortgage")->isEnabled());
    f.Click("cmdMortgage");
    QVERIFY(!ann.Owned(1).Mortgaged);
    for (int house = 0; house < 7; ++house) {
      const auto entry = static_cast<Integer>(house % 2 == 0 ? 2 : 1);
      QCOMPARE(f.host.Apply(deedhold::BuildMove(deedhold::BuildingAction::SellHouse, 1, entry)), std::string());
    }
    QVERIFY(f.Find<QAbstractButton>("cmdMortgage")->isEnabled());
  }

  // The rules settle a roll at once, and the table shows it afterwards: the dice tumbling,
  // the token walking. A click on the panel meanwhile only hurries the showing and builds
  // nothing, although the rules already wait at the offer, where building is allowed; once
  // the showing has ended the panel acts again.
  void buildingButtons_restWhileTheDiceRoll() {
    ScriptedRandom random;
    deedhold::testing::HostedWindow window(&random);
    window.Host().SetTableOptions(true, true, true);
    QVERIFY(window.Host().NewGame({PlayerSetup{"Ann", 1, ""}, PlayerSetup{"Bob", 2, ""}}, std::vector<Integer>{1, 2}));
    for (Integer prop : {1, 2}) deedhold::testing::ArrangeOwner(window.Game(), 1, prop);
    deedhold::testing::Child<QTabWidget>(window, QStringLiteral("tabTurnOptions"))->setCurrentIndex(kImprovementsTab);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.UpdateTabs();
    auto* buy = deedhold::testing::Child<QAbstractButton>(window, QStringLiteral("cmdBuyHouse"));
    QVERIFY(buy->isEnabled());
    const auto offerShown = [] { return deedhold::testing::Shown<deedhold::ui::frmBuyProp>() != nullptr; };

    random.Roll(2, 4);  // onto Vintal Avenue, for sale
    QTest::mouseClick(deedhold::testing::Child(window, QStringLiteral("picDice_1")), Qt::LeftButton);
    QCOMPARE(window.Game().Waiting.Kind, deedhold::Decision::Offer);
    QVERIFY(!offerShown());  // still showing the roll
    QTest::mouseClick(buy, Qt::LeftButton);
    QCOMPARE(window.Game().Players(1).Owned(1).Houses, Integer{0});

    QVERIFY(QTest::qWaitFor(offerShown));  // hurried, the showing ends at the offer
    QVERIFY(buy->isEnabled());  // building is open while the offer waits
    QTest::mouseClick(buy, Qt::LeftButton);
    QCOMPARE(window.Game().Players(1).Owned(1).Houses, Integer{1});
  }

  // While a debt waits the debtor may sell but not buy, and the sale raises the cash
  // the raise-money window reads.
  void whileInDebt_onlySelling() {
    PanelFixture f;
    QVERIFY(f.StartGame());
    f.OwnAll(1, {1, 2});
    for (OwnedRec& entry : f.game.Players(1).Owned) entry.Houses = 1;
    QVERIFY(f.Show());
    f.ShowTab(kImprovementsTab);
    deedhold::testing::ArrangeDebt(f.game, 1, 1520, deedhold::kToBank);
    f.Settle();
    QVERIFY(!f.Find<QAbstractButton>("cmdBuyHouse")->isEnabled());
    QVERIFY(f.Find<QAbstractButton>("cmdSellHouse")->isEnabled());

    f.Click("cmdSellHouse");
    QCOMPARE(f.game.Players(1).Owned(1).Houses, Integer{0});
    QVERIFY(FindMoneyFigures(f.game).CanPay);
  }

  // While Bob owes in Ann's turn the panel is Bob's: its clicks sell Bob's houses and redeem
  // Bob's mortgages, and the deeds' railroad and utility marks count Bob's, never Ann's.
  void debtorWhoIsNotCurrent_actsOnTheDebtorsHoldings() {
    PanelFixture f;
    QVERIFY(f.StartGame());
    f.OwnAll(1, {1, 2, 11, 18, 26});      // Ann: the umber streets and three railroads
    f.OwnAll(2, {27, 28, 5, 3, 8, 21});  // Bob: the navy streets, Ebrin, a railroad, both utilities
    for (OwnedRec& entry : f.game.Players(1).Owned) entry.Houses = entry.PropNum <= 2 ? 1 : 0;
    for (OwnedRec& entry : f.game.Players(2).Owned) entry.Houses = entry.PropNum >= 27 ? 1 : 0;
    f.game.Players(2).Owned(3).Mortgaged = true;  // Ebrin Avenue
    QVERIFY(f.Show());
    deedhold::testing::ArrangeDebt(f.game, 2, 5000, 1);
    f.Settle();
    QCOMPARE(f.game.CurPlayer, Integer{1});
    const auto& ann = f.game.Players(1);
    const auto& bob = f.game.Players(2);
    const deedhold::Long annCash = ann.Cash;

    // The deeds' marks: Bob's one railroad and two utilities.
    f.ShowTab(kInventoryTab);
    const auto marked = [&f](int row) {
      f.ClickRow("lstProps", row);
      for (const QString& line : f.Find<QPlainTextEdit>("txtPropVals")->toPlainText().split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('*'))) return line;
      }
      return QString();
    };
    QCOMPARE(marked(3), QStringLiteral("*Rent: $25"));
    QCOMPARE(marked(4), QStringLiteral("*If two \"Utilities\" are owned rent is 10 times amount shown on dice."));

    // "Unmortgage" redeems Bob's Ebrin Avenue with Bob's cash.
    deedhold::Long bobCash = bob.Cash;
    f.ClickRow("lstProps", 2);
    f.Click("cmdUnMortgage");
    QVERIFY(!bob.Owned(3).Mortgaged);
    QCOMPARE(bob.Cash, bobCash - 55);

    // The building buttons sell Bob's houses.
    f.ShowTab(kImprovementsTab);
    QCOMPARE(f.Rows("lstImpProps"), (QStringList{"Quorrel Place - *", "CrownMere - *"}));
    bobCash = bob.Cash;
    f.ClickRow("lstImpProps", 1);
    f.Click("cmdSellHouse");
    QCOMPARE(bob.Owned(2).Houses, Integer{0});
    QCOMPARE(bob.Cash, bobCash + 100);
    QCOMPARE(ann.Owned(1).Houses, Integer{1});
    QCOMPARE(ann.Owned(2).Houses, Integer{1});
    QCOMPARE(ann.Cash, annCash);
  }

  // A card picture that cannot be read shows the placeholder and is named on the message
  // line once, however often its deed is shown.
  void missingCardPicture_isReportedOnce() {
    PanelFixture f;
    QVERIFY(f.StartGame());
    f.game.Props(1).Name = "Nowhere Lane";
    f.OwnAll(1, {1, 2});
    QVERIFY(f.Show());
    f.panel->UpdateTabs();
    f.ClickRow("lstProps", 1);
    f.ClickRow("lstProps", 0);

    QVERIFY(!f.Find<QLabel>("imgProp")->pixmap().isNull());
    const std::string& line = f.Messages();
    // One report, naming the file at every place it was looked for.
    const auto report = line.find("Picture not found: ");
    QVERIFY2(report != std::string::npos && line.find("Nowhe.gif", report) != std::string::npos, line.c_str());
    QVERIFY2(line.find("Picture not found: ", report + 1) == std::string::npos, line.c_str());
    QVERIFY2(line.find("Quenb.gif") == std::string::npos, line.c_str());
  }

  // The Trade tab lists what each side may give, and "Propose" lights exactly when the engine
  // would take the offer: something chosen, the dice waiting (or the panel's player in debt),
  // no answer waiting, the game not over. A new proposer starts afresh.
  void tradeTab_enablingThroughItsStates() {
    PanelFixture f;
    QVERIFY(f.StartGame());
    f.OwnAll(1, {1, 3});
    QVERIFY(f.Mortgage(1, 2));
    f.OwnAll(2, {2, 4, 5, 6});
    f.game.Players(2).Owned(2).Houses = 1;  // Vintal Avenue's group is built
    QVERIFY(f.Show());
    f.ShowTab(kTradeTab);
    auto* propose = f.Find<QAbstractButton>("cmdPropose");
    auto* line = f.Find<QLabel>("lblTradeLine");
    const auto expect = [&](bool enabled, const char* text) {
      QCOMPARE(propose->isEnabled(), enabled);
      QCOMPARE(line->text(), QLatin1String(text));
    };
    QCOMPARE(f.Find<QComboBox>("cboTradePartner")->currentText(), QStringLiteral("Bob"));
    QCOMPARE(f.Rows("lstTradeGive"), (QStringList{QStringLiteral("Dovrel Avenue"), QStringLiteral("*Tarrow Railroad")}));
    QCOMPARE(f.Rows("lstTradeGet"), QStringList{QStringLiteral("Quenby Avenue")});
    QCOMPARE(f.Find<QSpinBox>("spnTradeGiveCash")->maximum(), 1600);
    expect(false, "Check a property or enter cash to trade.");

    f.Find<QListWidget>("lstTradeGive")->item(1)->setCheckState(Qt::Checked);
    expect(true, "Ann offers Bob Tarrow Railroad (mortgaged) for nothing.");
    f.Find<QSpinBox>("spnTradeGetCash")->setValue(25);
    expect(true, "Ann offers Bob Tarrow Railroad (mortgaged) for $25.");
    // A refresh keeps what was chosen.
    f.panel->UpdateTabs();
    expect(true, "Ann offers Bob Tarrow Railroad (mortgaged) for $25.");

    QCOMPARE(f.host.Apply(deedhold::TradeMove({1, 2, {1}, {}, 0, 0})), std::string());
    expect(false, "Waiting for Bob's answer.");
    QCOMPARE(f.host.Apply(deedhold::Answer(MoveKind::DeclineTrade, 2)), std::string());
    expect(true, "Ann offers Bob Tarrow Railroad (mortgaged) for $25.");

    // While a window asks something (here the offer at the end of a roll), no trade.
    f.random.Roll(5, 6);  // onto St. Berrin Place, for sale
    QCOMPARE(f.host.Apply(deedhold::Answer(MoveKind::Roll, 1)), std::string());
    QCOMPARE(f.game.Waiting.Kind, deedhold::Decision::Offer);
    expect(false, "Trades wait until the dice are still and no window is open.");
    QCOMPARE(f.host.Apply(deedhold::Answer(MoveKind::Decline, 1)), std::string());
    QCOMPARE(f.game.CurPlayer, Integer{2});
    QCOMPARE(f.Find<QComboBox>("cboTradePartner")->currentText(), QStringLiteral("Ann"));
    QCOMPARE(f.Rows("lstTradeGive"), QStringList{QStringLiteral("Quenby Avenue")});
    expect(false, "Check a property or enter cash to trade.");

    // Ann, out of turn, raises money: the panel and the trade are hers.
    deedhold::testing::ArrangeDebt(f.game, 1, 2000, deedhold::kToBank);
    f.Settle();
    QCOMPARE(f.Find<QComboBox>("cboTradePartner")->currentText(), QStringLiteral("Bob"));
    f.Find<QSpinBox>("spnTradeGetCash")->setValue(300);
    expect(true, "Ann offers Bob nothing for $300.");

    QCOMPARE(f.host.Apply(deedhold::Answer(MoveKind::Bankruptcy, 1)), std::string());
    expect(false, "The game is over.");
  }
};

#include "tests/support/WidgetTests.h"
DEEDHOLD_WIDGET_TEST(PlayerPanelTest)
#include "PlayerPanelTest.moc"
