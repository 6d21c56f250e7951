// Computer seats playing through the real windows beside a person: the person answers only
// their own windows, computers answer theirs after a pause and bid in auctions. The animations
// are off, so the computers' pauses are short.
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/HostedWindow.h"
#include "tests/support/Arrange.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeTable.h"
#include "tests/support/Properties.h"
#include "tests/support/RandomGame.h"
#include "ui/dialogs/frmAuction.h"
#include "ui/dialogs/frmBuyProp.h"
#include "ui/dialogs/frmFindMoney.h"
#include "ui/main/frmDeedhold.h"

using deedhold::Decision;
using deedhold::GameState;
using deedhold::Long;
using deedhold::modDeedhold;
using deedhold::PlayerIndex;
using deedhold::testing::Shown;
using deedhold::testing::ArrangeCash;
using deedhold::testing::Child;
using deedhold::testing::PressKey;
using deedhold::testing::kVintal;
using deedhold::ui::frmAuction;
using deedhold::ui::frmBuyProp;
using deedhold::ui::frmDeedhold;
using deedhold::ui::frmFindMoney;

namespace {

constexpr PlayerIndex kPerson = 1;  // Ann, the one person at a table of computers

// Seeded dice that count the rolls: the engine reseeds once before every roll.
class CountingDice : public deedhold::testing::SeededRandom {
 public:
  using SeededRandom::SeededRandom;
  void Reseed() override { ++Reseeds; }
  int Reseeds = 0;
};

// A person's click on a button, as a mouse makes it.
void Click(QWidget& window, const char* button) {
  QTest::mouseClick(Child<QPushButton>(window, QLatin1String(button)), Qt::LeftButton);
}

}  // namespace

class ComputerSeatsTest : public QObject {
  Q_OBJECT

 private slots:
  void personAnswersOnlyOwnWindowsForThirtyRolls();
  void auctionWithComputerAndPersonBidders();
  void computerDecliningStartsTheAuctionItself();
  void cleanup();

 private:
  // Opens the main window with the animations off and starts a game of `names`, in that
  // turn order; `computers[i]` makes seat i + 1 a computer.
  void Start(const std::vector<std::string>& names, const std::vector<bool>& computers,
             deedhold::RandomSource& dice, bool auctions);
  modDeedhold& Game() { return window_->Game(); }
  bool ComputerAsked() {
    const PlayerIndex asked = Game().Waiting.Player;
    return asked != 0 && Game().Players(asked).Computer;
  }
  // Answers, from a timer as a person at the table would, each window that asks Ann; the
  // computers' windows are left alone.
  void AnswerForAnn();

  std::unique_ptr<HostedWindow> window_;
  std::unique_ptr<QTimer> ann_;
};

void ComputerSeatsTest::Start(const std::vector<std::string>& names, const std::vector<bool>& computers,
                              deedhold::RandomSource& dice, bool auctions) {
  window_ = std::make_unique<HostedWindow>(&dice);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  for (const char* option : {"chkDAni", "chkMAni"}) Child<QCheckBox>(*window_, QLatin1String(option))->click();
  if (auctions) Child<QCheckBox>(*window_, QStringLiteral("chkAuction"))->click();
  std::vector<deedhold::PlayerSetup> setups;
  std::vector<deedhold::Integer> order;
  for (std::size_t i = 0; i < names.size(); ++i) {
    setups.push_back({names[i], static_cast<Long>(i + 1), "", computers[i]});
    order.push_back(static_cast<deedhold::Integer>(i + 1));
  }
  QVERIFY(Game().NewGame(setups, order));
}

void ComputerSeatsTest::cleanup() {
  ann_.reset();
  if (window_) window_->close();
  window_.reset();
}

void ComputerSeatsTest::AnswerForAnn() {
  ann_ = std::make_unique<QTimer>();
  ann_->setInterval(20);
  connect(ann_.get(), &QTimer::timeout, this, [this] {
    if (Game().Waiting.Player != kPerson || Game().Players(kPerson).Computer) return;
    QWidget* modal = QApplication::activeModalWidget();
    switch (Game().Waiting.Kind) {
      case Decision::Roll: QTest::mouseClick(Child<QWidget>(*window_, QStringLiteral("picDice_1")), Qt::LeftButton); break;
      case Decision::Offer:
        if (auto* offer = Shown<frmBuyProp>()) Click(*offer, "cmdBuy");
        break;
      case Decision::IncomeTax:
        if (modal != nullptr) Click(*modal, "cmd200");
        break;
      case Decision::JailChoice:
        if (modal != nullptr) Click(*modal, "cmdRoll");
        break;
      case Decision::Notice:
        if (auto* box = qobject_cast<QMessageBox*>(modal)) box->accept();
        break;
      case Decision::RaiseMoney:
        if (auto* findMoney = Shown<frmFindMoney>()) Click(*findMoney, "cmdLose");
        break;
      default: break;
    }
  });
  ann_->start();
}

// Ann plays beside three computers for thirty rolls, answering only the windows that ask
// her; the computers' dice, offers, taxes, jail choices, notices and debts answer
// themselves, and the rules' bookkeeping holds throughout.
void ComputerSeatsTest::personAnswersOnlyOwnWindowsForThirtyRolls() {
  CountingDice dice(7);
  Start({"Ann", "Bob", "Cid", "Dee"}, {false, true, true, true}, dice, false);
  AnswerForAnn();
  int computerDecisions = 0;
  std::string inconsistency;
  GameState last = Game().State();
  const bool played = QTest::qWaitFor(
      [&] {
        if (Game().Waiting != last.Waiting && deedhold::AtRest(Game().Waiting)) {
          if (ComputerAsked()) ++computerDecisions;
          if (inconsistency.empty()) inconsistency = deedhold::CheckConsistency(Game());
          last = Game().State();
        }
        return dice.Reseeds > 30 || Game().Waiting.Kind == Decision::GameOver;
      },
      120000);
  QVERIFY(played);
  QCOMPARE(inconsistency, std::string());
  QVERIFY(computerDecisions > 20);
  int computerProperties = 0;
  for (PlayerIndex p = 2; p <= 4; ++p) computerProperties += Game().Players(p).NumOwned;
  QVERIFY(computerProperties > 0);
}

// Ann declines an offer and begins the auction; the two computers bid against each other
// by their buttons, Ann bids with her key, her presses of a computer's key or button bid
// for nobody, and the count ends the sale in a computer's favour at its price.
void ComputerSeatsTest::auctionWithComputerAndPersonBidders() {
  deedhold::testing::ScriptedRandom dice;
  dice.Roll(2, 4);  // Ann onto Vintal Avenue, $100
  Start({"Ann", "Bob", "Cid"}, {false, true, true}, dice, true);
  QTest::mouseClick(Child<QWidget>(*window_, QStringLiteral("picDice_1")), Qt::LeftButton);
  QVERIFY(QTest::qWaitFor([] { return Shown<frmBuyProp>() != nullptr; }, 5000));

  bool annBid = false;
  bool othersRefused = true;
  QTimer bidder;
  bidder.setInterval(20);
  connect(&bidder, &QTimer::timeout, this, [&] {
    auto* auction = qobject_cast<frmAuction*>(QApplication::activeModalWidget());
    if (auction == nullptr) return;
    const deedhold::Auction& state = *Game().CurrentAuction;
    if (state.Phase == deedhold::AuctionPhase::Ready) {
      Click(*auction, "cmdPause");  // Ann begins it, as a person does
      return;
    }
    if (!annBid && state.CanBid(kPerson) && state.HighBidder != kPerson) {
      const deedhold::Integer before = state.LastBid[2];
      PressKey(*auction, Qt::Key_2);  // Bob's key
      QTest::mouseClick(Child<QPushButton>(*auction, QStringLiteral("cmdBid_2")), Qt::LeftButton);
      othersRefused = othersRefused && Game().CurrentAuction->LastBid[2] == before;
      PressKey(*auction, Qt::Key_1);
      annBid = Game().CurrentAuction->HighBidder == kPerson;
    }
  });
  bidder.start();
  Click(*Shown<frmBuyProp>(), "cmdDontBuy");
  QVERIFY(QTest::qWaitFor([&] { return Game().Waiting.Kind != Decision::Auction; }, 60000));
  bidder.stop();

  QVERIFY(annBid);
  QVERIFY(othersRefused);
  const PlayerIndex owner = Game().Props(kVintal).Owner;
  QVERIFY(owner == 2 || owner == 3);
  QVERIFY(Game().Players(owner).Cash < 1500);
  QVERIFY(Game().Players(owner).Cash >= 1500 - 110);  // within its worth to a computer
  QCOMPARE(Game().Players(kPerson).Cash, 1500);
}

// Bob, a computer short of cash, declines an offer with auctions on: the offer shows his
// choice with Ann unable to click it, the auction starts and runs to its end by itself, and
// Bob wins it below the price.
void ComputerSeatsTest::computerDecliningStartsTheAuctionItself() {
  deedhold::testing::ScriptedRandom dice;
  dice.Roll(2, 4);  // Bob onto Vintal Avenue
  Start({"Bob", "Ann"}, {true, false}, dice, true);
  ArrangeCash(Game(), 1, 120);
  QVERIFY(QTest::qWaitFor([] { return Shown<frmBuyProp>() != nullptr; }, 5000));
  Click(*Shown<frmBuyProp>(), "cmdBuy");  // Ann tries to buy for Bob
  QCOMPARE(Game().Waiting.Kind, Decision::Offer);
  QVERIFY(QTest::qWaitFor([&] { return Game().Waiting.Kind == Decision::Auction; }, 5000));
  QVERIFY(Host().Table().Messages.ends_with("Bob puts Vintal Avenue up for auction."));
  bool ranOnScreen = false;  // the count runs in the shown window, begun by nobody but Bob
  QTimer watcher;
  watcher.setInterval(20);
  connect(&watcher, &QTimer::timeout, this, [&] {
    const bool shown = qobject_cast<frmAuction*>(QApplication::activeModalWidget()) != nullptr;
    ranOnScreen = ranOnScreen || (shown && Game().CurrentAuction->Phase == deedhold::AuctionPhase::Running);
  });
  watcher.start();
  QVERIFY(QTest::qWaitFor([&] { return Game().Waiting.Kind != Decision::Auction; }, 30000));
  QVERIFY(ranOnScreen);
  // Bob bids below the price, within the cash above his reserve.
  QCOMPARE(Game().Props(kVintal).Owner, PlayerIndex{1});
  QVERIFY(Game().Players(1).Cash >= 50);
}

#include "tests/support/WidgetTests.h"
DEEDHOLD_WIDGET_TEST(ComputerSeatsTest)
#include "ComputerSeatsTest.moc"
