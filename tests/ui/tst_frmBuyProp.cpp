/*
 * Tests the buy-property offer through a DialogsGame: landing a player on a space opens
 * frmBuyProp, and each test reads its labels and buttons, answers it by key, click or close, then
 * checks the game (owner, cash, current player, waiting decision) and the table's counters. With
 * the auction option on, declining leads to frmAuction, which appears only after
 * game.OpenWindows(). Because cleanup expects no windows left, every test answers or closes the
 * offer or auction before it returns.
 */
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include "tests/ui/DialogsGame.h"

using deedhold::Integer;
using deedhold::testing::DialogsGame;
using deedhold::testing::ExpectNoWindowsLeft;
using deedhold::testing::PressKey;

namespace {

// A missing label yields a text naming it rather than a null dereference, so a failed QCOMPARE
// shows which child was not found.
QString LabelText(QWidget& window, const char* name) {
  auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
  return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

// Same as LabelText for push buttons: a missing button gives a "<no name>" text that any expected
// caption will fail against.
QString ButtonText(QWidget& window, const char* name) {
  auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
  return button ? button->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

// A missing label counts as not shown, so rows that expect hidden labels also pass when the label
// does not exist at all.
bool LabelShown(QWidget& window, const char* name) {
  auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
  return label && label->isVisible();
}

// The five ways the offer can be answered; each row of everyAnswerActsOnceAndDestroysTheOffer
// picks one.
enum class Answer { Enter, Esc, ClickBuy, ClickDontBuy, TitleBarClose };

}  // namespace

class TestBuyProp : public QObject {
  Q_OBJECT

 private slots:
  // Runs after every test function and data row, which is why each test ends by answering the
  // offer.
  void cleanup() { ExpectNoWindowsLeft(); }

  // The documented Dovrel Avenue offer, line by line.
  void showsTheDovrelAvenueDeed() {
    DialogsGame game;
    game.LandOn(game.SpaceOf("Dovrel Avenue"));
    QDialog* offer = game.Window("frmBuyProp");
    QVERIFY(offer);
    QVERIFY(offer->isVisible());
    QCOMPARE(offer->windowTitle(), QStringLiteral("Deedhold - Buy Property: Dovrel Avenue"));
    QCOMPARE(LabelText(*offer, "lblDisplay"), QStringLiteral("Would you like to purchase Dovrel Avenue for $60?"));
    QCOMPARE(LabelText(*offer, "lblRENT"), QStringLiteral("RENT $2."));
    // Four rent lines joined by CRLF, each ending in a full stop; only the first carries the
    // dollar sign.
    QCOMPARE(LabelText(*offer, "lblRents"), QStringLiteral("$ 10.\r\n30.\r\n90.\r\n160.\r\n"));
    QCOMPARE(LabelText(*offer, "lblHotels"), QStringLiteral("With HOTEL $250."));
    QCOMPARE(LabelText(*offer, "lblBuilding"),
             QStringLiteral("Mortgage Value $30.\r\nHouses cost $50. each\r\nHotels, $50. plus 4 houses"));
    QCOMPARE(ButtonText(*offer, "cmdBuy"), QStringLiteral("Buy"));
    QCOMPARE(ButtonText(*offer, "cmdDontBuy"), QStringLiteral("Don't Buy"));
    // The card picture was read (no placeholder, no message) and the labels lie over it.
    auto* picture = offer->findChild<QLabel*>(QStringLiteral("imgProp"));
    QVERIFY(picture && !picture->pixmap().isNull());
    // On failure QVERIFY2 prints the host's messages, so a card that could not be read shows its
    // file name in the test log.
    QVERIFY2(game.Host.Table().Messages.empty(), game.Host.Table().Messages.c_str());
    QVERIFY(picture->geometry().contains(offer->findChild<QLabel*>(QStringLiteral("lblBuilding"))->geometry()));
    // The rents end flush with the base rent line.
    QCOMPARE(offer->findChild<QLabel*>(QStringLiteral("lblRents"))->geometry().right(),
             offer->findChild<QLabel*>(QStringLiteral("lblRENT"))->geometry().right());
    // It is the main window's own dialog, so it stays in front of it.
    QCOMPARE(offer->windowHandle()->transientParent(), game.MainWindow.windowHandle());
    // Declining without the auction option closes the offer, leaving no window for cleanup to
    // find.
    offer->findChild<QPushButton*>(QStringLiteral("cmdDontBuy"))->click();
  }

  // The caption of the second button is fixed when the offer opens; the click follows the
  // option as it is at the click.
  void secondButtonCaptionIsFixedAtOpening() {
    DialogsGame game;
    game.AuctionOption(true);
    game.LandOn(game.SpaceOf("Dovrel Avenue"));
    QDialog* offer = game.Window("frmBuyProp");
    QVERIFY(offer);
    QCOMPARE(ButtonText(*offer, "cmdDontBuy"), QStringLiteral("Auction"));
    // The option is switched off after the offer opened: the caption must stay "Auction", yet the
    // click below must follow the option as it now is.
    game.AuctionOption(false);
    offer->activateWindow();
    // Lets any refresh that activation might trigger run before the caption is checked again.
    QCoreApplication::processEvents();
    QCOMPARE(ButtonText(*offer, "cmdDontBuy"), QStringLiteral("Auction"));
    offer->findChild<QPushButton*>(QStringLiteral("cmdDontBuy"))->click();
    // No auction ran, because the option was off at the click; the turn simply passed from player
    // 1 to player 2.
    QCOMPARE(game.Table.AuctionsRun, 0);
    QCOMPARE(game.Game.CurPlayer, Integer{2});
  }

  void onlyAStreetCardCarriesLabels_data() {
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("labelsShown");
    QTest::newRow("street") << QStringLiteral("St. Berrin Place") << true;
    QTest::newRow("railroad") << QStringLiteral("K. & V. Railroad") << false;
    QTest::newRow("utility") << QStringLiteral("Electric Company") << false;
  }
  void onlyAStreetCardCarriesLabels() {
    QFETCH(QString, property);
    QFETCH(bool, labelsShown);
    DialogsGame game;
    game.LandOn(game.SpaceOf(property.toStdString()));
    QDialog* offer = game.Window("frmBuyProp");
    QVERIFY(offer);
    // Each of the four card labels must match the row; the label name is the failure message.
    for (const char* name : {"lblRENT", "lblRents", "lblHotels", "lblBuilding"}) {
      QVERIFY2(LabelShown(*offer, name) == labelsShown, name);
    }
    QCOMPARE(offer->windowTitle(), QStringLiteral("Deedhold - Buy Property: ") + property);
    // Names with blanks and full stops still find their card ("St. B.gif", "RR_K..gif").
    QVERIFY2(game.Host.Table().Messages.empty(), game.Host.Table().Messages.c_str());
    offer->findChild<QPushButton*>(QStringLiteral("cmdDontBuy"))->click();
  }

  void everyAnswerActsOnceAndDestroysTheOffer_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("bought");
    QTest::newRow("Enter") << Answer::Enter << true;
    QTest::newRow("Esc") << Answer::Esc << false;
    QTest::newRow("click Buy") << Answer::ClickBuy << true;
    QTest::newRow("click Don't Buy") << Answer::ClickDontBuy << false;
    QTest::newRow("title bar close") << Answer::TitleBarClose << false;
  }
  void everyAnswerActsOnceAndDestroysTheOffer() {
    QFETCH(Answer, answer);
    QFETCH(bool, bought);
    DialogsGame game;
    const deedhold::PropIndex dovrel = game.PropNumber("Dovrel Avenue");
    game.LandOn(game.SpaceOf("Dovrel Avenue"));
    QPointer<QDialog> offer = game.Window("frmBuyProp");
    QVERIFY(offer);
    // The offer must be the active window, or the key presses below would not reach it.
    QVERIFY(QTest::qWaitForWindowActive(offer));
    // Baseline taken before answering, so the check below counts only the shows this answer
    // caused.
    const int turnsShown = game.Table.TurnPanelShows;
    switch (answer) {
      case Answer::Enter:
        PressKey(*offer, Qt::Key_Return);
        break;
      case Answer::Esc:
        PressKey(*offer, Qt::Key_Escape);
        break;
      case Answer::ClickBuy:
        QTest::mouseClick(offer->findChild<QPushButton*>(QStringLiteral("cmdBuy")), Qt::LeftButton);
        break;
      case Answer::ClickDontBuy:
        QTest::mouseClick(offer->findChild<QPushButton*>(QStringLiteral("cmdDontBuy")), Qt::LeftButton);
        break;
      case Answer::TitleBarClose:
        offer->close();
        break;
    }
    QVERIFY(offer && offer->isHidden());
    QCOMPARE(game.Game.Props(dovrel).Owner, Integer(bought ? 1 : 0));
    // Dovrel Avenue costs $60 (as the deed test shows), so buying leaves 1500 - 60 = 1440; every
    // other answer leaves the starting $1500.
    QCOMPARE(game.Game.Players(1).Cash, bought ? 1440 : 1500);
    // The turn passed to the next player exactly once.
    QCOMPARE(game.Table.TurnPanelShows, turnsShown + 1);
    QCOMPARE(game.Game.CurPlayer, Integer{2});
    QCOMPARE(game.Game.Waiting.Kind, deedhold::Decision::Roll);
    // Flushing deferred-deletion events lets the QPointer go null, which shows the offer was
    // destroyed, not just hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!offer);
  }

  // Declining with the auction option on opens the auction with the same card.
  void declineHandsTheSameCardToTheAuction_data() {
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("labelsShown");
    QTest::newRow("street") << QStringLiteral("Dovrel Avenue") << true;
    QTest::newRow("railroad") << QStringLiteral("Tarrow Railroad") << false;
  }
  void declineHandsTheSameCardToTheAuction() {
    QFETCH(QString, property);
    QFETCH(bool, labelsShown);
    DialogsGame game;
    game.AuctionOption(true);
    game.LandOn(game.SpaceOf(property.toStdString()));
    QPointer<QDialog> offer = game.Window("frmBuyProp");
    QVERIFY(offer);
    // Texts and picture size are taken from the offer before it is declined, to compare with what
    // the auction shows.
    const char* const cardLabels[] = {"lblRENT", "lblRents", "lblHotels", "lblBuilding"};
    QStringList offerTexts;
    for (const char* name : cardLabels) offerTexts << LabelText(*offer, name);
    const QSize offerPicture = offer->findChild<QLabel*>(QStringLiteral("imgProp"))->size();

    PressKey(*offer, Qt::Key_Escape);
    game.OpenWindows();
    QDialog* auction = game.Window("frmAuction");
    QVERIFY(auction);
    // The auction must be the active modal window, not covered by the offer it came from.
    QCOMPARE(QApplication::activeModalWidget(), auction);
    QVERIFY(!offer || offer->isHidden());  // the offer does not cover the auction
    QCOMPARE(auction->windowTitle(), QStringLiteral("Deedhold - Auction Property: ") + property);
    for (int i = 0; i < 4; ++i) {
      QVERIFY2(LabelShown(*auction, cardLabels[i]) == labelsShown, cardLabels[i]);
      if (labelsShown) QCOMPARE(LabelText(*auction, cardLabels[i]), offerTexts[i]);
    }
    // Same picture size in both windows, for the railroad row as well as the street.
    QCOMPARE(auction->findChild<QLabel*>(QStringLiteral("imgProp"))->size(), offerPicture);
    auction->close();  // before "&Begin": ends the auction with no bid
    // Closing before the auction begins still counts as one auction run; the property stays
    // unowned and the turn passes to player 2.
    QCOMPARE(game.Table.AuctionsRun, 1);
    QCOMPARE(game.Game.Props(game.PropNumber(property.toStdString())).Owner, Integer{0});
    QCOMPARE(game.Game.CurPlayer, Integer{2});
    QVERIFY(!game.Window("frmAuction"));
  }

  // A card picture that cannot be read shows a placeholder, says so, and the offer still works.
  void missingCardPictureStillOffers() {
    DialogsGame game;
    const deedhold::PropIndex dovrel = game.PropNumber("Dovrel Avenue");
    // Renaming Dovrel Avenue leaves a name with no card picture, while its price and rents stay
    // those of Dovrel Avenue.
    game.Game.Props(dovrel).Name = "Nowhere Lane";
    game.LandOn(game.SpaceOf("Nowhere Lane"));
    QDialog* offer = game.Window("frmBuyProp");
    QVERIFY(offer);
    // A placeholder picture is still a non-null pixmap; the host's messages must name the file
    // that was looked for.
    QVERIFY(!offer->findChild<QLabel*>(QStringLiteral("imgProp"))->pixmap().isNull());
    QVERIFY2(game.Host.Table().Messages.find("Nowhe.gif") != std::string::npos, game.Host.Table().Messages.c_str());
    offer->findChild<QPushButton*>(QStringLiteral("cmdBuy"))->click();
    // Buying still works after the failed picture read: player 1 now owns the property.
    QCOMPARE(game.Game.Props(dovrel).Owner, Integer{1});
  }
};

#include "tests/support/WidgetTests.h"
DEEDHOLD_WIDGET_TEST(TestBuyProp)
#include "tst_frmBuyProp.moc"
