// The partner's answer to a trade: the question names both players and both sides as typed;
// Accept carries the trade out; Decline, Esc and the close control change nothing; and the
// first answer is the only one.
#include <QLabel>
#include <QPushButton>

#include "tests/ui/DialogsGame.h"

using deedhold::Decision;
using deedhold::Pending;
using deedhold::TradeOffer;
using deedhold::testing::DialogsGame;
using deedhold::testing::ExpectNoWindowsLeft;
using deedhold::testing::PressKey;

namespace {

// The five ways the partner can answer; each row of answers_data pairs one of them with whether
// the trade should go through.
enum class TradeAnswer { ClickAccept, ClickDecline, Esc, Enter, TitleBarClose };

}  // namespace

// Registers TradeAnswer with Qt's meta-type system, so QTest can hold it in a data column and
// QFETCH can read it back.
Q_DECLARE_METATYPE(TradeAnswer)

class TestTradeOffer : public QObject {
  Q_OBJECT

 private slots:
  // Runs after each row, so a dialog left open by one answer fails that row and does not spill
  // into the next.
  void cleanup() { ExpectNoWindowsLeft(); }

  void answers_data() {
    QTest::addColumn<TradeAnswer>("answer");
    QTest::addColumn<bool>("accepted");
    // Only a click on Accept accepts; every other answer leaves ownership and cash as they were.
    QTest::newRow("Accept clicked") << TradeAnswer::ClickAccept << true;
    QTest::newRow("Decline clicked") << TradeAnswer::ClickDecline << false;
    QTest::newRow("Esc") << TradeAnswer::Esc << false;
    // The focus starts on Decline, so a stray Enter never accepts for the partner.
    QTest::newRow("Enter") << TradeAnswer::Enter << false;
    QTest::newRow("closed from the title bar") << TradeAnswer::TitleBarClose << false;
  }

  void answers() {
    QFETCH(TradeAnswer, answer);
    QFETCH(bool, accepted);
    // The second name looks like markup and holds "&", so every text checked below must show it as
    // typed rather than as bold text or an access key.
    DialogsGame game({"Ann", "<b>Bo & Al</b>"});
    QVERIFY(game.Started);
    game.Own(1, 1);
    game.Own(2, 2);
    // Player 1 offers property 1 and $10 to player 2 for property 2, so an accepted trade takes
    // Ann from 1500 to 1490 and gives property 2 to player 1.
    QVERIFY(game.Game.ProposeTrade(TradeOffer{1, 2, {1}, {2}, 10, 0}));
    game.OpenWindows();
    QDialog* offer = game.Window("frmTradeOffer");
    QVERIFY(offer && offer->isVisible());
    QCOMPARE(offer->windowTitle(), QStringLiteral("Deedhold - Trade Offer"));
    // No other window of the program takes input until the partner answers.
    QCOMPARE(offer->windowModality(), Qt::ApplicationModal);
    auto* question = offer->findChild<QLabel*>(QStringLiteral("lblTradeOffer"));
    // With plain text the name's tags show as typed instead of being rendered.
    QCOMPARE(question->textFormat(), Qt::PlainText);
    QCOMPARE(question->text(), QStringLiteral("<b>Bo & Al</b>, Ann offers you Dovrel Avenue and $10 for Quenby Avenue."));
    auto* accept = offer->findChild<QPushButton*>(QStringLiteral("cmdAccept"));
    auto* decline = offer->findChild<QPushButton*>(QStringLiteral("cmdDecline"));
    QCOMPARE(accept->text(), QStringLiteral("&Accept"));
    QCOMPARE(decline->text(), QStringLiteral("&Decline"));
    // Both buttons lie inside the dialog and below the question, so neither is cut off or covers
    // the question.
    QVERIFY(accept->geometry().bottom() < offer->height() && question->geometry().bottom() < accept->y());

    switch (answer) {
      case TradeAnswer::ClickAccept: QTest::mouseClick(accept, Qt::LeftButton); break;
      case TradeAnswer::ClickDecline: QTest::mouseClick(decline, Qt::LeftButton); break;
      case TradeAnswer::Esc: PressKey(*offer, Qt::Key_Escape); break;
      case TradeAnswer::Enter: PressKey(*offer, Qt::Key_Return); break;
      case TradeAnswer::TitleBarClose: offer->close(); break;
    }
    // Every kind of answer, the close control included, hides the dialog at once.
    QVERIFY(!offer->isVisible());
    // A second answer before the window is gone changes nothing.
    (accepted ? decline : accept)->click();

    // Whatever the answer, the game goes back to waiting for player 1 to roll.
    QCOMPARE(game.Game.Waiting, (Pending{Decision::Roll, 1}));
    QCOMPARE(game.Game.Props(2).Owner, accepted ? deedhold::PlayerIndex{1} : deedhold::PlayerIndex{2});
    // 1500 less the $10 of the offer gives 1490.
    QCOMPARE(game.Game.Players(1).Cash, accepted ? 1490 : 1500);
    const std::string line = game.Host.Table().Messages;
    QCOMPARE(line, accepted ? std::string("Ann trades Dovrel Avenue and $10 to <b>Bo & Al</b> for Quenby Avenue.")
                            : std::string("<b>Bo & Al</b> declines Ann's trade."));
  }
};

#include "tests/support/WidgetTests.h"
DEEDHOLD_WIDGET_TEST(TestTradeOffer)
#include "tst_frmTradeOffer.moc"
