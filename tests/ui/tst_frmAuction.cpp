#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>

#include "tests/ui/DialogsGame.h"
#include "ui/common/Twips.h"
#include "ui/dialogs/frmAuction.h"

using deedhold::Auction;
using deedhold::Integer;
using deedhold::Pacing;
using deedhold::testing::DialogsGame;
using deedhold::testing::ExpectNoWindowsLeft;
using deedhold::testing::FireTimer;
using deedhold::testing::PressKey;
using deedhold::testing::TestPacing;
using deedhold::ui::frmAuction;
using deedhold::ui::Px;

namespace {

std::vector<std::string> Names(int count) {
  const std::vector<std::string> all = {"Ann", "Ben", "Cleo", "Dov", "Eve", "Fay", "Gus", "Hal"};
  return {all.begin(), all.begin() + count};
}

// The host's auction clock runs as in play, but with a second no test outlasts: the tests
// tick it themselves.
Pacing SlowClock() {
  Pacing pacing = TestPacing();
  pacing.AuctionSecond = 24 * 60 * 60 * 1000;
  return pacing;
}

// Ann declines Dovrel Avenue with the auction option on: its auction opens over the main
// window, and a test drives it step by step.
struct OpenAuction {
  explicit OpenAuction(const std::vector<std::string>& names) : game(names) {
    game.AuctionOption(true);
    game.LandOn(game.SpaceOf("Dovrel Avenue"));
    QVERIFY(game.Window("frmBuyProp"));
    Button(*game.Window("frmBuyProp"), QStringLiteral("cmdDontBuy"))->click();
    game.OpenWindows();
    window = qobject_cast<frmAuction*>(game.Window("frmAuction"));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
  }

  const Auction& auction() { return *game.Game.CurrentAuction; }
  // The engine has settled the sale: the auction is over.
  bool Settled() const { return !game.Game.CurrentAuction; }
  static QPushButton* Button(QWidget& in, const QString& name) { return in.findChild<QPushButton*>(name); }
  QPushButton* Button(const QString& name) { return Button(*window, name); }
  QPushButton* Bid(int player) { return Button(QStringLiteral("cmdBid_%1").arg(player)); }
  QWidget* Bar(int player) { return window->findChild<QWidget*>(QStringLiteral("shpCash_%1").arg(player)); }
  QWidget* Line(const char* name) { return window->findChild<QWidget*>(QString::fromLatin1(name)); }
  QLabel* Label(const char* name) { return window->findChild<QLabel*>(QString::fromLatin1(name)); }
  // The auction's count is the host's clock.
  QTimer* Clock() { return game.Host.findChild<QTimer*>(QStringLiteral("tmrAuction")); }
  void Tick() { FireTimer(game.Host, "tmrAuction"); }
  void Begin() { Button(QStringLiteral("cmdPause"))->click(); }

  DialogsGame game;
  QPointer<frmAuction> window;
};

}  // namespace

class TestAuction : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { ExpectNoWindowsLeft(); }

  // Digit keys bid for the player of that number while the auction runs, whichever control
  // has the focus, and only where that player's button is enabled and shown.
  void digitKeysBid_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("begun");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("bidder");
    QTest::newRow("main row 3") << 3 << true << int(Qt::Key_3) << Qt::KeyboardModifiers() << 3;
    QTest::newRow("keypad 3") << 3 << true << int(Qt::Key_3) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 3;
    QTest::newRow("keypad 8 of eight") << 8 << true << int(Qt::Key_8) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 8;
    QTest::newRow("ctrl ignored") << 3 << true << int(Qt::Key_2) << Qt::KeyboardModifiers(Qt::ControlModifier) << 2;
    QTest::newRow("main row 3 of two") << 2 << true << int(Qt::Key_3) << Qt::KeyboardModifiers() << 0;
    QTest::newRow("keypad 3 of two") << 2 << true << int(Qt::Key_3) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0;
    QTest::newRow("before Begin") << 3 << false << int(Qt::Key_1) << Qt::KeyboardModifiers() << 0;
    QTest::newRow("9 is nobody") << 8 << true << int(Qt::Key_9) << Qt::KeyboardModifiers() << 0;
    QTest::newRow("0 is nobody") << 8 << true << int(Qt::Key_0) << Qt::KeyboardModifiers() << 0;
  }
  void digitKeysBid() {
    QFETCH(int, players);
    QFETCH(bool, begun);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, bidder);
    OpenAuction open(Names(players));
    if (begun) open.Begin();
    // A bid button has the focus: the window must see the key before it does.
    open.Bid(1)->setFocus();
    QVERIFY(open.window->focusWidget() != open.window.data());
    PressKey(*open.window, static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(open.auction().HighBidder, Integer(bidder));
    QCOMPARE(open.auction().CurBid, Integer(bidder == 0 ? 0 : 10));
    if (!begun) QCOMPARE(open.auction().AuctionCount, Integer{5});
  }

  // Only the players in the turn order get a bar and a button.
  void onlyPlayersInTheTurnOrderTakePart() {
    OpenAuction open(Names(3));
    for (int player = 1; player <= 8; ++player) {
      QCOMPARE(open.Bid(player)->isVisible(), player <= 3);
      QCOMPARE(open.Bar(player)->isVisible(), player <= 3);
      QCOMPARE(open.Bid(player)->text(), QStringLiteral("Bid &%1").arg(player));
    }
  }

  // Pause and resume each restart the count at 5; the clock runs only while the auction
  // does; while paused nothing bids; Esc works the pause button and never closes the window.
  void pauseAndResume() {
    OpenAuction open(Names(3));
    open.game.Host.SetPacing(SlowClock());
    QPushButton* pause = open.Button(QStringLiteral("cmdPause"));
    QCOMPARE(pause->text(), QStringLiteral("&Begin"));
    QVERIFY(!open.Clock()->isActive());
    QVERIFY(!open.Bid(1)->isEnabled());

    PressKey(*open.window, Qt::Key_Escape);
    QCOMPARE(pause->text(), QStringLiteral("&Pause"));
    QVERIFY(open.Clock()->isActive());
    QCOMPARE(open.Clock()->interval(), SlowClock().AuctionSecond);
    QVERIFY(open.Bid(1)->isEnabled() && open.Bid(3)->isEnabled());
    open.Tick();
    open.Tick();
    QCOMPARE(open.Label("lblCount")->text(), QStringLiteral("3"));

    PressKey(*open.window, Qt::Key_Escape);
    QVERIFY(open.window->isVisible());
    QCOMPARE(pause->text(), QStringLiteral("Un&pause"));
    QVERIFY(!open.Clock()->isActive());
    QCOMPARE(open.Label("lblCount")->text(), QStringLiteral("5"));
    QCOMPARE(open.Label("lblAuctionDisp")->text(), QStringLiteral("No bid on Dovrel Avenue going in..."));
    PressKey(*open.window, Qt::Key_1);
    QTest::mouseClick(open.Bid(2), Qt::LeftButton);
    QCOMPARE(open.auction().CurBid, Integer{0});

    open.Tick();  // a tick that was already queued
    QCOMPARE(open.Label("lblCount")->text(), QStringLiteral("5"));

    PressKey(*open.window, Qt::Key_Escape);
    QCOMPARE(pause->text(), QStringLiteral("&Pause"));
    QVERIFY(open.Clock()->isActive());
    PressKey(*open.window, Qt::Key_1);
    QCOMPARE(open.auction().HighBidder, Integer{1});
  }

  // In play the count goes down once a second, from the moment the auction begins.
  void theCountIsOneSecondInPlay() {
    OpenAuction open(Names(2));
    open.game.Host.SetPacing(Pacing{});
    QVERIFY(!open.Clock()->isActive());
    open.Begin();
    QVERIFY(open.Clock()->isActive());
    QCOMPARE(open.Clock()->interval(), 1000);
    open.Begin();
    QVERIFY(!open.Clock()->isActive());
  }

  // Bars stand on one baseline at 6 twips a dollar; the lines mark the price and the lead.
  void barsAndLinesFollowTheBids() {
    OpenAuction open(Names(3));
    const Integer price = open.game.Game.Props(open.auction().Prop).Price;
    QCOMPARE(open.Line("linInit")->y(), Px(Auction::BarTop(price)));
    QCOMPARE(open.Line("linHigh")->y(), Px(7260));
    QCOMPARE(open.Line("linInit")->width(), open.window->width());
    QCOMPARE(open.Bar(2)->height(), 0);
    open.Begin();

    struct Step {
      int height, top;
      const char* nextBid;
      const char* status;
    };
    const Step steps[] = {{75, 7200, "Next bid at $20", "$10 bid on Dovrel Avenue by Ben going in..."},
                          {135, 7140, "Next bid at $30", "$20 bid on Dovrel Avenue by Ben going in..."}};
    for (const Step& step : steps) {
      QTest::mouseClick(open.Bid(2), Qt::LeftButton);
      QCOMPARE(open.Bar(2)->height(), Px(step.height));
      QCOMPARE(open.Bar(2)->y(), Px(step.top));
      QCOMPARE(open.Line("linHigh")->y(), Px(step.top));
      QCOMPARE(open.Label("lblNextBid")->text(), QString::fromLatin1(step.nextBid));
      QCOMPARE(open.Label("lblAuctionDisp")->text(), QString::fromLatin1(step.status));
      // The count stays 50 twips right of the status line however long that grows.
      QCOMPARE(open.Label("lblCount")->x(), open.Label("lblAuctionDisp")->geometry().right() + 1 + Px(50));
    }
    // Each bar stands above its own button; another player's bar stays empty.
    QCOMPARE(open.Bar(2)->geometry().center().x(), open.Bid(2)->geometry().center().x());
    QCOMPARE(open.Bar(1)->height(), 0);

    // A bid at the printed price brings the lead line onto the price line.
    while (open.auction().CurBid < price) QTest::mouseClick(open.Bid(3), Qt::LeftButton);
    QCOMPARE(open.Line("linHigh")->y(), open.Line("linInit")->y());
  }

  // Tool tips show the player's name as typed, markup and ampersands included.
  void bidderTipsArePlainText_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("markup") << QStringLiteral("<img src=x>");
    QTest::newRow("ampersand") << QStringLiteral("Tom & Jerry");
    QTest::newRow("entity") << QStringLiteral("&lt;b&gt;");
  }
  void bidderTipsArePlainText() {
    QFETCH(QString, name);
    OpenAuction open({"Ann", name.toStdString()});
    const QString tip = open.Bid(2)->toolTip();
    QVERIFY(Qt::mightBeRichText(tip));
    QTextDocument shown;
    shown.setHtml(tip);
    QCOMPARE(shown.toPlainText(), name + QStringLiteral(" has $1500 cash."));
  }

  // The title bar's close is refused while the auction runs, and otherwise ends it as it stands.
  void titleBarClose_data() {
    QTest::addColumn<int>("pausePresses");
    QTest::addColumn<bool>("closes");
    QTest::newRow("ready") << 0 << true;
    QTest::newRow("running") << 1 << false;
    QTest::newRow("paused") << 2 << true;
  }
  void titleBarClose() {
    QFETCH(int, pausePresses);
    QFETCH(bool, closes);
    OpenAuction open(Names(2));
    open.game.Host.SetPacing(SlowClock());
    for (int i = 0; i < pausePresses; ++i) open.Begin();
    open.window->close();
    QCOMPARE(open.window->isVisible(), !closes);
    QCOMPARE(open.Settled(), closes);
    QCOMPARE(open.Clock()->isActive(), !closes);
  }

  // The whole path: the offer declined, a key bid, the countdown runs out, the window
  // closes, the clock stops and the winner owns the property.
  void countdownEndClosesAndTheEngineSells() {
    DialogsGame game;
    game.Host.SetPacing(SlowClock());
    game.AuctionOption(true);
    const deedhold::PropIndex dovrel = game.PropNumber("Dovrel Avenue");
    game.LandOn(game.SpaceOf("Dovrel Avenue"));
    QDialog* offer = game.Window("frmBuyProp");
    QVERIFY(offer);
    offer->findChild<QPushButton*>(QStringLiteral("cmdDontBuy"))->click();
    game.OpenWindows();
    QPointer<QDialog> auction = game.Window("frmAuction");
    QVERIFY(auction);
    PressKey(*auction, Qt::Key_Escape);  // "&Begin"
    PressKey(*auction, Qt::Key_2, Qt::KeypadModifier);
    for (int tick = 1; tick < 5; ++tick) FireTimer(game.Host, "tmrAuction");
    QVERIFY(auction->isVisible());
    QCOMPARE(auction->findChild<QLabel*>(QStringLiteral("lblCount"))->text(), QStringLiteral("1"));
    FireTimer(game.Host, "tmrAuction");
    QVERIFY(!auction || !auction->isVisible());
    QVERIFY(!game.Host.findChild<QTimer*>(QStringLiteral("tmrAuction"))->isActive());
    QCOMPARE(game.Game.Props(dovrel).Owner, Integer{2});
    QCOMPARE(game.Game.Players(2).Cash, 1490);
    QCOMPARE(game.Game.CurPlayer, Integer{2});
    QVERIFY(!game.Window("frmAuction"));
  }
};

#include "tests/support/WidgetTests.h"
DEEDHOLD_WIDGET_TEST(TestAuction)
#include "tst_frmAuction.moc"
