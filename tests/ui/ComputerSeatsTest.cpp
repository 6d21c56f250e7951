// Computer seats playing through the real windows beside a person: the person answers only
// their own windows, computers answer theirs and bid in auctions. The animations are off and
// the computers act at once; the person acts as the game changes and windows show, and the
// auction's count runs only when the test ticks it, so nothing waits on the clock.
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/Arrange.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeTable.h"
#include "tests/support/HostedWindow.h"
#include "tests/support/Properties.h"
#include "tests/support/RandomGame.h"
#include "tests/support/RunUntil.h"
#include "ui/dialogs/frmAuction.h"
#include "ui/dialogs/frmBuyProp.h"
#include "ui/dialogs/frmFindMoney.h"
#include "ui/dialogs/frmTradeOffer.h"
#include "ui/main/frmDeedhold.h"

using deedhold::Decision;
using deedhold::GameHost;
using deedhold::Happening;
using deedhold::Long;
using deedhold::modDeedhold;
using deedhold::Move;
using deedhold::MoveKind;
using deedhold::PlayerIndex;
using deedhold::testing::ArrangeCash;
using deedhold::testing::Child;
using deedhold::testing::FireTimer;
using deedhold::testing::HostedWindow;
using deedhold::testing::kVintal;
using deedhold::testing::PressKey;
using deedhold::testing::RunUntil;
using deedhold::testing::Shown;
using deedhold::ui::frmAuction;
using deedhold::ui::frmBuyProp;
using deedhold::ui::frmFindMoney;
using deedhold::ui::frmTradeOffer;

namespace {

constexpr PlayerIndex kPerson = 1;  // Ann, the one person at a table of computers

// A person's click on a button, as a mouse makes it.
void Click(QWidget& window, const char* button) {
  QTest::mouseClick(Child<QPushButton>(window, QLatin1String(button)), Qt::LeftButton);
}

// A person at the table: `act` runs from the event loop at once, and after the game changes
// or a window shows or becomes active, as a person looks up at what changed and acts on it.
class AtTheTable : public QObject {
 public:
  AtTheTable(GameHost& host, std::function<void()> act) : act_(std::move(act)) {
    connect(&host, &GameHost::Changed, this, &AtTheTable::Look);
    qApp->installEventFilter(this);
    Look();  // at what the table shows as the person sits down
  }
  ~AtTheTable() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool window = watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow();
    if (window && (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)) Look();
    return false;
  }

 private:
  // Once for several changes together, after the code that made them has returned.
  void Look() {
    if (looking_) return;
    looking_ = true;
    QTimer::singleShot(0, this, [this] {
      looking_ = false;
      act_();
    });
  }

  std::function<void()> act_;
  bool looking_ = false;
};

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
  GameHost& Host() { return window_->Host(); }
  modDeedhold& Game() { return window_->Game(); }
  bool ComputerAsked() {
    const PlayerIndex asked = Game().Waiting.Player;
    return asked != 0 && Game().Players(asked).Computer;
  }
  // Answers the window that asks Ann, once it shows, and rolls when the dice wait for her;
  // the computers' windows are left alone.
  void AnswerForAnn();

  std::unique_ptr<HostedWindow> window_;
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
  QVERIFY(Host().NewGame(setups, order));
  QCOMPARE(Game().OptAuction, auctions);
}

void ComputerSeatsTest::cleanup() {
  if (window_) window_->close();
  window_.reset();
}

void ComputerSeatsTest::AnswerForAnn() {
  if (Game().Waiting.Player != kPerson || Game().Players(kPerson).Computer) return;
  QWidget* modal = QApplication::activeModalWidget();
  switch (Game().Waiting.Kind) {
    case Decision::Roll: QTest::mouseClick(Child(*window_, QStringLiteral("picDice_1")), Qt::LeftButton); break;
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
    case Decision::TradeAnswer:
      if (auto* offer = Shown<frmTradeOffer>()) Click(*offer, "cmdDecline");
      break;
    default: break;
  }
}

// Ann plays beside three computers for thirty rolls, answering only the windows that ask
// her; the computers' dice, offers, taxes, jail choices, notices, trades and debts answer
// themselves, and the rules' bookkeeping holds at every rest.
void ComputerSeatsTest::personAnswersOnlyOwnWindowsForThirtyRolls() {
  deedhold::testing::SeededRandom dice(7);
  Start({"Ann", "Bob", "Cid", "Dee"}, {false, true, true, true}, dice, false);
  int rolls = 0;
  QObject counting;
  connect(&Host(), &GameHost::Happened, &counting, [&rolls](const std::vector<Happening>& events) {
    for (const Happening& event : events) rolls += std::holds_alternative<deedhold::shown::Dice>(event) ? 1 : 0;
  });
  AtTheTable ann(Host(), [this] { AnswerForAnn(); });
  int computerDecisions = 0;
  std::string inconsistency;
  deedhold::Pending last = Game().Waiting;
  QVERIFY(RunUntil(Host(), [&] {
    if (Game().Waiting != last && deedhold::AtRest(Game().Waiting)) {
      if (ComputerAsked()) ++computerDecisions;
      if (inconsistency.empty()) inconsistency = deedhold::CheckConsistency(Game());
      last = Game().Waiting;
    }
    return rolls > 30 || Game().Waiting.Kind == Decision::GameOver;
  }));
  QCOMPARE(inconsistency, std::string());
  QVERIFY(computerDecisions > 20);
  int computerProperties = 0;
  for (PlayerIndex p = 2; p <= 4; ++p) computerProperties += Game().Players(p).NumOwned;
  QVERIFY(computerProperties > 0);
}

// Ann declines an offer and begins the auction; the two computers bid against each other,
// Ann bids with her key, her presses of a computer's key or button bid for nobody, and the
// count ends the sale in a computer's favour at its price.
void ComputerSeatsTest::auctionWithComputerAndPersonBidders() {
  deedhold::testing::ScriptedRandom dice;
  dice.Roll(2, 4);  // Ann onto Vintal Avenue, $100
  Start({"Ann", "Bob", "Cid"}, {false, true, true}, dice, true);
  QTest::mouseClick(Child<QWidget>(*window_, QStringLiteral("picDice_1")), Qt::LeftButton);
  QVERIFY(QTest::qWaitFor([] { return Shown<frmBuyProp>() != nullptr; }));

  bool annBid = false;
  bool othersRefused = true;
  AtTheTable ann(Host(), [&] {
    auto* auction = qobject_cast<frmAuction*>(QApplication::activeModalWidget());
    // Keys reach the auction's window once it is the active one.
    if (auction == nullptr || QApplication::activeWindow() != auction) return;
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
      return;
    }
    // Outbid, Ann lets the count run: a second at each change, so that the computers look
    // again between any two.
    if (annBid && state.HighBidder != kPerson) FireTimer(Host(), "tmrAuction");
  });
  Click(*Shown<frmBuyProp>(), "cmdDontBuy");
  QVERIFY(RunUntil(Host(), [&] { return Game().Waiting.Kind != Decision::Auction; }));

  QVERIFY(annBid);
  QVERIFY(othersRefused);
  const PlayerIndex owner = Game().Props(kVintal).Owner;
  QVERIFY(owner == 2 || owner == 3);
  QVERIFY(Game().Players(owner).Cash < 1500);
  QVERIFY(Game().Players(owner).Cash >= 1500 - 110);  // within its worth to a computer
  QCOMPARE(Game().Players(kPerson).Cash, 1500);
}

// Bob, a computer short of cash, declines an offer with auctions on: the offer shows his
// choice with Ann unable to click it, the auction starts by itself and runs in its window
// to its end, and Bob wins it below the price.
void ComputerSeatsTest::computerDecliningStartsTheAuctionItself() {
  deedhold::testing::ScriptedRandom dice;
  dice.Roll(2, 4);  // Bob onto Vintal Avenue
  Start({"Bob", "Ann"}, {true, false}, dice, true);
  ArrangeCash(Game(), 1, 120);  // before Bob's first move, which the event loop runs

  bool choiceShown = false;   // Bob's "Auction" pressed on the offer, Ann's click refused
  bool announced = false;     // the message line's queue ends with Bob's decline as the auction waits
  bool ranOnScreen = false;   // the count runs in the shown window, begun by nobody but Bob
  QObject watching;
  connect(&Host(), &GameHost::ComputerChoosing, &watching, [&](const Move& move) {
    auto* offer = Shown<frmBuyProp>();
    if (move.Kind != MoveKind::Decline || offer == nullptr) return;
    Click(*offer, "cmdBuy");  // Ann tries to buy for Bob
    choiceShown = Child<QPushButton>(*offer, QStringLiteral("cmdDontBuy"))->isDown() &&
                  Game().Waiting.Kind == Decision::Offer && Game().Props(kVintal).Owner == 0;
  });
  connect(&Host(), &GameHost::Happened, &watching, [&](const std::vector<Happening>& events) {
    const auto* decision = std::get_if<deedhold::shown::Decision>(&events.back());
    if (decision != nullptr && decision->Waiting.Kind == Decision::Auction && !announced) {
      announced = Host().Table().Messages.ends_with("Bob puts Vintal Avenue up for auction.");
    }
  });
  AtTheTable table(Host(), [&] {
    const bool shown = qobject_cast<frmAuction*>(QApplication::activeModalWidget()) != nullptr;
    if (!shown || Game().Waiting.Kind != Decision::Auction) return;
    const deedhold::Auction& auction = *Game().CurrentAuction;
    if (auction.Phase != deedhold::AuctionPhase::Running) return;
    ranOnScreen = true;
    // Once Bob has bid, the count runs: a second at each change.
    if (auction.HighBidder != 0) FireTimer(Host(), "tmrAuction");
  });
  // Bob's turn is over once the dice wait for Ann.
  QVERIFY(RunUntil(Host(), [&] { return Game().Waiting == deedhold::Pending{Decision::Roll, 2}; }));
  QVERIFY(choiceShown);
  QVERIFY(announced);
  QVERIFY(ranOnScreen);
  // Bob bids below the price, within the cash above his reserve.
  QCOMPARE(Game().Props(kVintal).Owner, PlayerIndex{1});
  QVERIFY(Game().Players(1).Cash >= 50);
}

#include "tests/support/WidgetTests.h"
DEEDHOLD_WIDGET_TEST(ComputerSeatsTest)
#include "ComputerSeatsTest.moc"
