// One whole game of three players through the real windows, from the new-game dialog to
// the winner, and a shorter one in which an owner builds a house and charges its rent. The
// dice are scripted; every decision is a click or a key on the window that asks for it,
// and the money and the owners are checked after every step.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/HostedWindow.h"
#include "tests/support/Arrange.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeTable.h"
#include "tests/support/ModalAnswer.h"
#include "ui/dialogs/frmAuction.h"
#include "ui/dialogs/frmBuyProp.h"
#include "ui/dialogs/frmFindMoney.h"
#include "ui/dialogs/frmIncomeTax.h"
#include "ui/dialogs/frmPayJail.h"
#include "ui/dialogs/frmTradeOffer.h"
#include "ui/main/frmDeedhold.h"
#include "ui/setup/frmNewGame.h"

using deedhold::testing::HostedWindow;
using deedhold::Integer;
using deedhold::Long;
using deedhold::modDeedhold;
using deedhold::testing::Shown;
using deedhold::testing::AnswerModal;
using deedhold::testing::ArrangeCash;
using deedhold::testing::ArrangeOwner;
using deedhold::testing::Child;
using deedhold::testing::FireTimer;
using deedhold::testing::OpenAnnouncedWindows;
using deedhold::testing::PressKey;
using deedhold::testing::ScriptedRandom;
using deedhold::ui::frmAuction;
using deedhold::ui::frmBuyProp;
using deedhold::ui::frmDeedhold;
using deedhold::ui::frmFindMoney;
using deedhold::ui::frmIncomeTax;
using deedhold::ui::frmNewGame;
using deedhold::ui::frmPayJail;
using deedhold::ui::frmTradeOffer;

namespace {

constexpr Integer kAnn = 1, kBen = 2, kCleo = 3;

// Key bids as a player makes them: digit `bidder` from the main row or the keypad.
void BidByKey(frmAuction& auction, int bidder, bool keypad) {
  PressKey(auction, static_cast<Qt::Key>(Qt::Key_0 + bidder), keypad ? Qt::KeypadModifier : Qt::NoModifier);
}

// The auction's countdown runs out: five one-second ticks of the host's clock.
void RunOutTheClock(deedhold::GameHost& host) {
  for (int tick = 0; tick < 5; ++tick) FireTimer(host, "tmrAuction");
}

}  // namespace

// Stops the test at the first failed check inside a step.
#define STEP(call)                            \
  do {                                        \
    call;                                     \
    if (QTest::currentTestFailed()) return;   \
  } while (false)

class GameThroughWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void threePlayersPlayToTheWinner();
  void ownerBuildsAHouseAndChargesItsRent();
  void auctionWinnerOutOfTurnRaisesTheMoneyFromThePanel();
  void currentPlayersBankruptcyShowsTheWinner();
  void tradeCompletesAGroupForBuilding();

 private:
  modDeedhold& Game() { return window_->Game(); }
  deedhold::GameHost& Host() { return window_->Host(); }

  // The current player's dice are clicked and come up (die1, die2).
  void Roll(int die1, int die2) {
    random_.Roll(die1, die2);
    QTest::mouseClick(Child(*window_, QStringLiteral("picDice_1")), Qt::LeftButton);
    OpenAnnouncedWindows(Game());
  }

  // The purchase offer on the screen, or a failed check.
  frmBuyProp* Offer() {
    frmBuyProp* offer = Shown<frmBuyProp>();
    if (offer == nullptr) QTest::qFail("no purchase offer is shown", __FILE__, __LINE__);
    return offer;
  }

  // Cash of Ann, Ben and Cleo, the pot, the owners, and every rule that ties them together.
  void Expect(Long ann, Long ben, Long cleo, Integer pot) {
    QCOMPARE(Game().Players(kAnn).Cash, ann);
    QCOMPARE(Game().Players(kBen).Cash, ben);
    QCOMPARE(Game().Players(kCleo).Cash, cleo);
    QCOMPARE(Game().FreeParkingCash, pot);
    QCOMPARE(Child<QLabel>(*window_, QStringLiteral("lblFreeParkCash"))->text(), QStringLiteral("$%1").arg(pot));
    for (const deedhold::PropertyRec& prop : Game().Props) {
      const auto owner = owners_.find(prop.Name);
      QVERIFY2(prop.Owner == (owner == owners_.end() ? 0 : owner->second), prop.Name.c_str());
    }
    QCOMPARE(QString::fromStdString(deedhold::CheckConsistency(Game())), QString());
    QVERIFY2(QString::fromStdString(Host().Table().Messages).endsWith(QString::fromStdString(latestMessage_)),
             Host().Table().Messages.c_str());
  }

  void ExpectTurn(Integer player) {
    QCOMPARE(Game().CurPlayer, player);
    QCOMPARE(Game().Waiting.Kind, deedhold::Decision::Roll);
    QCOMPARE(Child<QGroupBox>(*window_, QStringLiteral("fraTurnOptions"))->title(),
             QString::fromStdString(Game().Players(player).Name) + QStringLiteral("'s Turn..."));
  }

  // Opens the main window and starts a game of `names`, in that order, from the new-game
  // dialog.
  void StartThroughTheDialog(const QStringList& names);
  // A fresh window with a game of `names` in that order, animations off, the dice unscripted.
  void StartDirectly(const std::vector<std::string>& names);
  QStringList Rows(const char* list);

  void SetUpGame();
  void TaxesBothWays();
  void PurchaseAuctionAndRent();
  void DebtSettledByMortgaging();
  void PotThenFirstBankruptcy();
  void JailStayAndFee();
  void SecondBankruptcyAndWinner();

  ScriptedRandom random_;
  std::unique_ptr<HostedWindow> window_;
  std::map<std::string, Integer> owners_;
  std::string latestMessage_;
  int modalsAnswered_ = 0;
};

void GameThroughWindowsTest::threePlayersPlayToTheWinner() {
  window_ = std::make_unique<HostedWindow>(&random_);
  // The messages are read from the queue, so the line must not scroll them away meanwhile
  // (each new message wakes the timer, so its ticks are ignored rather than stopped).
  Child<QTimer>(*window_, QStringLiteral("Timer1"))->blockSignals(true);
  STEP(SetUpGame());
  STEP(TaxesBothWays());
  STEP(PurchaseAuctionAndRent());
  STEP(DebtSettledByMortgaging());
  STEP(PotThenFirstBankruptcy());
  STEP(JailStayAndFee());
  STEP(SecondBankruptcyAndWinner());

  // Every window the game opened is gone; the main window is the last to close.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCOMPARE(modalsAnswered_, 10);
  QVERIFY(window_->findChildren<frmBuyProp*>().isEmpty());
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    QVERIFY2(widget == window_.get() || !widget->isVisible(), qPrintable(widget->objectName()));
  }
  QVERIFY(window_->close());
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  for (QWidget* widget : QApplication::topLevelWidgets()) QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
}

void GameThroughWindowsTest::StartThroughTheDialog(const QStringList& names) {
  AnswerModal<frmNewGame>([this, names](frmNewGame* setup) {
    ++modalsAnswered_;
    Child<QScrollBar>(*setup, QStringLiteral("hscNumPlayers"))->setValue(static_cast<int>(names.size()));
    Child<QCheckBox>(*setup, QStringLiteral("chkRandomFirst"))->setChecked(false);
    for (int player = 1; player <= names.size(); ++player) {
      Child<QScrollBar>(*setup, QStringLiteral("vscCurPlayer"))->setValue(player);
      auto* name = Child<QLineEdit>(*setup, QStringLiteral("txtPlayerName"));
      name->selectAll();
      QTest::keyClicks(name, names[player - 1]);
    }
    QTest::mouseClick(Child<QPushButton>(*setup, QStringLiteral("cmdStart")), Qt::LeftButton);
  });
  QVERIFY(window_->Start());
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

// Three named players in a fixed order; the animations off and auctions on, from the
// option boxes.
void GameThroughWindowsTest::SetUpGame() {
  STEP(StartThroughTheDialog({"Ann", "Ben", "Cleo"}));
  QCOMPARE(Game().NumPlayers, Integer{3});
  QCOMPARE(Game().Players(kCleo).Name, std::string("Cleo"));
  QCOMPARE(std::vector<Integer>(Game().TurnOrder.begin(), Game().TurnOrder.end()),
           (std::vector<Integer>{kAnn, kBen, kCleo}));

  for (const char* option : {"chkDAni", "chkMAni", "chkAuction"}) {
    Child<QCheckBox>(*window_, QLatin1String(option))->click();
  }
  QVERIFY(!Host().Table().DiceAnimation && !Host().Table().MoveAnimation && Game().OptAuction);
  ExpectTurn(kAnn);
  Expect(1500, 1500, 1500, 0);
}

// Ann takes the ten percent from the keyboard; Ben clicks the flat $200.
void GameThroughWindowsTest::TaxesBothWays() {
  AnswerModal<frmIncomeTax>([this](frmIncomeTax* tax) {
    ++modalsAnswered_;
    QCOMPARE(tax->focusWidget(), Child(*tax, QStringLiteral("cmd10Per")));
    PressKey(*tax, Qt::Key_Space);  // the focused button, as a keyboard player presses it
  });
  Roll(1, 3);
  latestMessage_ = "Ann pays $150 Income Tax.";
  STEP(Expect(1350, 1500, 1500, 150));

  AnswerModal<frmIncomeTax>([this](frmIncomeTax* tax) {
    ++modalsAnswered_;
    QTest::mouseClick(Child<QPushButton>(*tax, QStringLiteral("cmd200")), Qt::LeftButton);
  });
  Roll(1, 3);
  latestMessage_ = "Ben pays $200 Income Tax.";
  STEP(Expect(1350, 1300, 1500, 350));
  ExpectTurn(kCleo);
}

// Cleo buys with Enter; Ann sends the next street to auction and wins it by key bids;
// Ben lands on it and pays Ann the rent.
void GameThroughWindowsTest::PurchaseAuctionAndRent() {
  Roll(1, 2);
  frmBuyProp* offer = Offer();
  QVERIFY(offer);
  PressKey(*offer, Qt::Key_Return);
  OpenAnnouncedWindows(Game());
  owners_["Quenby Avenue"] = kCleo;
  latestMessage_ = "Ben pays $200 Income Tax.";
  STEP(Expect(1350, 1300, 1440, 350));
  ExpectTurn(kAnn);

  Roll(2, 3);
  offer = Offer();
  QVERIFY(offer);
  QCOMPARE(Child<QLabel>(*window_, QStringLiteral("lblPosition"))->text(), QStringLiteral("on Pradel Avenue"));
  AnswerModal<frmAuction>([this](frmAuction* auction) {
    ++modalsAnswered_;
    PressKey(*auction, Qt::Key_Escape);  // "&Begin"
    BidByKey(*auction, kBen, false);
    BidByKey(*auction, kAnn, true);
    BidByKey(*auction, kCleo, false);
    BidByKey(*auction, kAnn, true);
    RunOutTheClock(Host());
  });
  PressKey(*offer, Qt::Key_Escape);  // "Auction"
  OpenAnnouncedWindows(Game());
  QVERIFY(!Shown<frmAuction>());
  owners_["Pradel Avenue"] = kAnn;
  latestMessage_ = "Ann pays $40 in auction to buy Pradel Avenue";
  STEP(Expect(1310, 1300, 1440, 350));
  ExpectTurn(kBen);

  Roll(2, 3);
  latestMessage_ = "Ben pays $8 rent to Ann on Pradel Avenue";
  STEP(Expect(1318, 1292, 1440, 350));
  ExpectTurn(kCleo);
}

// Cleo outbids Ben beyond her cash, mortgages her street from the panel while the
// raise-money window waits, and pays.
void GameThroughWindowsTest::DebtSettledByMortgaging() {
  Roll(4, 5);
  frmBuyProp* offer = Offer();
  QVERIFY(offer);
  AnswerModal<frmAuction>([this](frmAuction* auction) {
    ++modalsAnswered_;
    PressKey(*auction, Qt::Key_Escape);
    for (int round = 0; round < 73; ++round) {
      BidByKey(*auction, kBen, false);
      BidByKey(*auction, kCleo, false);
    }
    RunOutTheClock(Host());
  });
  PressKey(*offer, Qt::Key_Escape);
  OpenAnnouncedWindows(Game());

  auto* findMoney = Shown<frmFindMoney>();
  QVERIFY(findMoney);
  QCOMPARE(Child<QLabel>(*findMoney, QStringLiteral("lblNeeded"))->text(), QStringLiteral("$1460"));
  QCOMPARE(Child<QLabel>(*findMoney, QStringLiteral("lblLeft"))->text(), QStringLiteral("$20"));
  auto* pay = Child<QPushButton>(*findMoney, QStringLiteral("cmdPay"));
  QVERIFY(!pay->isEnabled());
  QCOMPARE(Game().Waiting.Kind, deedhold::Decision::RaiseMoney);
  STEP(Expect(1318, 1292, 1440, 350));

  Child<QTabWidget>(*window_, QStringLiteral("tabTurnOptions"))->setCurrentIndex(0);
  auto* list = Child<QListWidget>(*window_, QStringLiteral("lstProps"));
  // The window waits beside the panel, not over it.
  const QRect panel(Child(*window_, QStringLiteral("fraTurnOptions"))->mapToGlobal(QPoint(0, 0)),
                    Child(*window_, QStringLiteral("fraTurnOptions"))->size());
  QVERIFY(!findMoney->frameGeometry().intersects(panel));
  QCOMPARE(list->count(), 1);
  list->setCurrentRow(0);
  QTest::mouseClick(Child<QPushButton>(*window_, QStringLiteral("cmdMortgage")), Qt::LeftButton);
  QVERIFY(Game().Players(kCleo).Owned(1).Mortgaged);
  STEP(Expect(1318, 1292, 1470, 350));
  QTRY_VERIFY(pay->isEnabled());

  QTest::mouseClick(pay, Qt::LeftButton);
  OpenAnnouncedWindows(Game());
  QVERIFY(!findMoney->isVisible());
  owners_["Electric Company"] = kCleo;
  latestMessage_ = "Cleo pays $1460 in auction to buy Electric Company";
  STEP(Expect(1318, 1292, 10, 350));
  ExpectTurn(kAnn);
}

// Ann collects the pot; Ben buys a railroad; Cleo cannot pay its rent and gives up.
void GameThroughWindowsTest::PotThenFirstBankruptcy() {
  Roll(5, 6);
  latestMessage_ = "Ann gets free parking cash of $350.";
  STEP(Expect(1668, 1292, 10, 0));

  Roll(2, 4);
  frmBuyProp* offer = Offer();
  QVERIFY(offer);
  QTest::mouseClick(Child<QPushButton>(*offer, QStringLiteral("cmdBuy")), Qt::LeftButton);
  OpenAnnouncedWindows(Game());
  owners_["Ostley Railroad"] = kBen;
  STEP(Expect(1668, 1092, 10, 0));

  Roll(1, 2);
  auto* findMoney = Shown<frmFindMoney>();
  QVERIFY(findMoney);
  QCOMPARE(Child<QLabel>(*findMoney, QStringLiteral("lblPayment"))->text(), QStringLiteral("rent on Ostley Railroad"));
  QTest::mouseClick(Child<QPushButton>(*findMoney, QStringLiteral("cmdLose")), Qt::LeftButton);
  OpenAnnouncedWindows(Game());
  QVERIFY(!findMoney->isVisible());
  owners_.erase("Quenby Avenue");
  owners_.erase("Electric Company");
  latestMessage_ = "3 declares bankruptcy, all properties are returned to the bank.";
  STEP(Expect(1668, 1092, 10, 0));
  QVERIFY(Game().Players(kCleo).Owned.empty());
  ExpectTurn(kAnn);
}

// Ann is sent to jail, stays a turn trying for doubles, then pays the fee and rolls on.
void GameThroughWindowsTest::JailStayAndFee() {
  Roll(4, 6);
  QCOMPARE(Game().Players(kAnn).Pos, deedhold::kJailCell);
  latestMessage_ = "Ann sent to jail.";
  STEP(Expect(1668, 1092, 10, 0));
  ExpectTurn(kBen);

  Roll(1, 2);
  frmBuyProp* offer = Offer();
  QVERIFY(offer);
  AnswerModal<frmPayJail>([this](frmPayJail* jail) {
    ++modalsAnswered_;
    PressKey(*jail, Qt::Key_Escape);  // "Try to roll doubles"
  });
  QTest::mouseClick(Child<QPushButton>(*offer, QStringLiteral("cmdBuy")), Qt::LeftButton);
  OpenAnnouncedWindows(Game());
  owners_["Morrant Avenue"] = kBen;
  STEP(Expect(1668, 912, 10, 0));
  ExpectTurn(kAnn);

  Roll(1, 2);
  QCOMPARE(Game().Players(kAnn).Pos, deedhold::kJailCell);
  latestMessage_ = "Ann still in jail.";
  STEP(Expect(1668, 912, 10, 0));
  ExpectTurn(kBen);

  // Ben shuts the offer by its title bar: the auction that follows has no bidder.
  Roll(3, 4);
  offer = Offer();
  QVERIFY(offer);
  AnswerModal<frmAuction>([this](frmAuction* auction) {
    ++modalsAnswered_;
    PressKey(*auction, Qt::Key_Escape);
    RunOutTheClock(Host());
  });
  AnswerModal<frmPayJail>([this](frmPayJail* jail) {
    ++modalsAnswered_;
    QTest::mouseClick(Child<QPushButton>(*jail, QStringLiteral("cmdPay")), Qt::LeftButton);
  });
  offer->close();
  OpenAnnouncedWindows(Game());
  QVERIFY(Host().Table().Messages.find("No bid on K. & V. Railroad; it stays with the bank.") != std::string::npos);
  latestMessage_ = "Ann pays $50 to get out of jail.";
  STEP(Expect(1618, 912, 10, 50));
  QCOMPARE(Game().Players(kAnn).Pos, deedhold::kJailCorner);
  ExpectTurn(kAnn);
}

// Ben outbids his own means for Ann's street, cannot raise the money, and Ann wins:
// the message line, the turn caption and a box announce it.
void GameThroughWindowsTest::SecondBankruptcyAndWinner() {
  Roll(1, 2);
  frmBuyProp* offer = Offer();
  QVERIFY(offer);
  AnswerModal<frmAuction>([this](frmAuction* auction) {
    ++modalsAnswered_;
    PressKey(*auction, Qt::Key_Escape);
    for (int bid = 0; bid < 120; ++bid) BidByKey(*auction, kBen, bid % 2 == 0);
    RunOutTheClock(Host());
  });
  PressKey(*offer, Qt::Key_Escape);
  OpenAnnouncedWindows(Game());

  auto* findMoney = Shown<frmFindMoney>();
  QVERIFY(findMoney);
  QCOMPARE(Child<QLabel>(*findMoney, QStringLiteral("lblNeeded"))->text(), QStringLiteral("$1200"));
  QString announcement;
  AnswerModal<QMessageBox>([this, &announcement](QMessageBox* box) {
    ++modalsAnswered_;
    announcement = box->text();
    PressKey(*box, Qt::Key_Return);
  });
  QTest::mouseClick(Child<QPushButton>(*findMoney, QStringLiteral("cmdLose")), Qt::LeftButton);
  OpenAnnouncedWindows(Game());
  QCOMPARE(announcement, QStringLiteral("Ann wins the game!"));
  QCOMPARE(Child<QGroupBox>(*window_, QStringLiteral("fraTurnOptions"))->title(), announcement);
  QVERIFY(!findMoney->isVisible());
  owners_.erase("Ostley Railroad");
  owners_.erase("Morrant Avenue");
  latestMessage_ = "Ann wins the game!";
  STEP(Expect(1618, 912, 10, 50));
  QCOMPARE(Game().Winner, kAnn);
  QCOMPARE(Game().Waiting.Kind, deedhold::Decision::GameOver);

  // The dice stay still for good.
  Roll(1, 2);
  QCOMPARE(random_.Values.size(), std::size_t{2});
  STEP(Expect(1618, 912, 10, 50));
}

// Ann buys both streets of the first group on her first lap and puts a house on Quenby
// Avenue from the Improvements tab; Ben, passing Go, lands there and pays the rent of one
// house. Everything else either player lands on is declined or asks nothing.
void GameThroughWindowsTest::ownerBuildsAHouseAndChargesItsRent() {
  random_.Values.clear();  // faces the other game left unrolled
  window_ = std::make_unique<HostedWindow>(&random_);
  Child<QTimer>(*window_, QStringLiteral("Timer1"))->stop();
  STEP(StartThroughTheDialog({"Ann", "Ben"}));
  for (const char* option : {"chkDAni", "chkMAni"}) Child<QCheckBox>(*window_, QLatin1String(option))->click();
  const auto cash = [this](Long ann, Long ben) {
    QCOMPARE(Game().Players(kAnn).Cash, ann);
    QCOMPARE(Game().Players(kBen).Cash, ben);
    QCOMPARE(QString::fromStdString(deedhold::CheckConsistency(Game())), QString());
  };
  // Each roll either offers a street, which is bought or declined, or asks nothing.
  const auto roll = [this](int die1, int die2, const char* offerButton) {
    Roll(die1, die2);
    if (offerButton == nullptr) return;
    frmBuyProp* offer = Offer();
    QVERIFY(offer);
    QTest::mouseClick(Child<QPushButton>(*offer, QLatin1String(offerButton)), Qt::LeftButton);
  };
  const struct {
    int die1, die2;
    const char* offerButton;
  } firstLap[] = {
      {1, 2, "cmdBuy"},      // Ann: Quenby Avenue
      {2, 3, "cmdDontBuy"},  // Ben: Tarrow Railroad
      {5, 6, "cmdDontBuy"},  // Ann: Carrow Avenue
      {1, 4, nullptr},       // Ben: just visiting
      {5, 6, "cmdDontBuy"},  // Ann: K. & V. Railroad
      {4, 6, nullptr},       // Ben: Free Parking, an empty pot
      {4, 6, "cmdDontBuy"},  // Ann: Cinder Line
      {2, 3, "cmdDontBuy"},  // Ben: K. & V. Railroad
      {2, 4, "cmdBuy"},      // Ann: past Go onto Dovrel Avenue
      {4, 6, "cmdDontBuy"},  // Ben: Cinder Line
  };
  for (const auto& step : firstLap) STEP(roll(step.die1, step.die2, step.offerButton));
  ExpectTurn(kAnn);
  STEP(cash(1500 - 60 + 200 - 60, 1500));

  auto* tabs = Child<QTabWidget>(*window_, QStringLiteral("tabTurnOptions"));
  tabs->setCurrentIndex(1);
  auto* streets = Child<QListWidget>(*window_, QStringLiteral("lstImpProps"));
  QCOMPARE(streets->count(), 2);
  QCOMPARE(streets->currentItem()->text(), QStringLiteral("Quenby Avenue"));
  auto* buyHouse = Child<QPushButton>(*window_, QStringLiteral("cmdBuyHouse"));
  QCOMPARE(buyHouse->text(), QStringLiteral("+1 House: -$50"));
  QVERIFY(buyHouse->isEnabled());
  QTest::mouseClick(buyHouse, Qt::LeftButton);
  QCOMPARE(streets->currentItem()->text(), QStringLiteral("Quenby Avenue - *"));
  QVERIFY(!buyHouse->isEnabled());  // Dovrel Avenue first
  QVERIFY(Host().Table().Messages.ends_with("Ann buys a house on Quenby Avenue for $50."));
  STEP(cash(1530, 1500));
  // The deed of a street in a built group offers no mortgage.
  tabs->setCurrentIndex(0);
  QVERIFY(!Child<QPushButton>(*window_, QStringLiteral("cmdMortgage"))->isEnabled());

  STEP(roll(3, 6, nullptr));  // Ann: just visiting
  STEP(roll(2, 6, nullptr));  // Ben: past Go onto Quenby Avenue
  QVERIFY(Host().Table().Messages.ends_with("Ben pays $20 rent to Ann on Quenby Avenue"));
  STEP(cash(1550, 1500 + 200 - 20));
  ExpectTurn(kAnn);
  QVERIFY(window_->close());
}

void GameThroughWindowsTest::StartDirectly(const std::vector<std::string>& names) {
  random_.Values.clear();
  window_ = std::make_unique<HostedWindow>(&random_);
  Child<QTimer>(*window_, QStringLiteral("Timer1"))->blockSignals(true);  // a message would wake a stopped timer
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  std::vector<deedhold::PlayerSetup> setups;
  std::vector<Integer> order;
  for (const std::string& name : names) {
    setups.push_back({name, static_cast<Long>(setups.size() + 1), ""});
    order.push_back(static_cast<Integer>(order.size() + 1));
  }
  QVERIFY(Host().NewGame(setups, order));
  for (const char* option : {"chkDAni", "chkMAni"}) Child<QCheckBox>(*window_, QLatin1String(option))->click();
}

QStringList GameThroughWindowsTest::Rows(const char* list) {
  QStringList rows;
  auto* widget = Child<QListWidget>(*window_, QLatin1String(list));
  for (int i = 0; i < widget->count(); ++i) rows << widget->item(i)->text();
  return rows;
}

// Cleo wins Ann's auction beyond her cash. While the raise-money window waits, the player
// panel is Cleo's: her list, her streets to improve, her mortgage button. Mortgaging lights
// "Pay"; paying ends Ann's turn once and the panel returns to the player whose turn it is.
void GameThroughWindowsTest::auctionWinnerOutOfTurnRaisesTheMoneyFromThePanel() {
  STEP(StartDirectly({"Ann", "Ben", "Cleo"}));
  Child<QCheckBox>(*window_, QStringLiteral("chkAuction"))->click();
  ArrangeOwner(Game(), kCleo, 27);
  ArrangeOwner(Game(), kCleo, 28);  // Quorrel Place and CrownMere: a complete group, $375 of mortgages
  ArrangeCash(Game(), kCleo, 100);
  auto* tabs = Child<QTabWidget>(*window_, QStringLiteral("tabTurnOptions"));
  tabs->setCurrentIndex(0);
  QCOMPARE(Rows("lstProps"), QStringList());  // Ann's

  Roll(1, 2);
  frmBuyProp* offer = Offer();
  QVERIFY(offer);
  AnswerModal<frmAuction>([this](frmAuction* auction) {
    PressKey(*auction, Qt::Key_Escape);
    for (int bid = 0; bid < 30; ++bid) BidByKey(*auction, kCleo, false);
    RunOutTheClock(Host());
  });
  PressKey(*offer, Qt::Key_Escape);
  OpenAnnouncedWindows(Game());
  auto* findMoney = Shown<frmFindMoney>();
  QVERIFY(findMoney);
  QCOMPARE(Child<QLabel>(*findMoney, QStringLiteral("lblNeeded"))->text(), QStringLiteral("$300"));
  auto* pay = Child<QPushButton>(*findMoney, QStringLiteral("cmdPay"));
  QVERIFY(!pay->isEnabled());
  QCOMPARE(Game().CurPlayer, kAnn);

  QCOMPARE(Rows("lstProps"), (QStringList{QStringLiteral("Quorrel Place"), QStringLiteral("CrownMere")}));
  tabs->setCurrentIndex(1);
  QCOMPARE(Rows("lstImpProps"), (QStringList{QStringLiteral("Quorrel Place"), QStringLiteral("CrownMere")}));
  tabs->setCurrentIndex(0);
  auto* list = Child<QListWidget>(*window_, QStringLiteral("lstProps"));
  list->setCurrentRow(1);
  QTest::mouseClick(Child<QPushButton>(*window_, QStringLiteral("cmdMortgage")), Qt::LeftButton);
  QVERIFY(Game().Players(kCleo).Owned(2).Mortgaged);
  QCOMPARE(Game().Players(kCleo).Cash, Long{300});
  QCOMPARE(Game().Players(kAnn).Cash, Long{1500});
  QCOMPARE(Rows("lstProps"), (QStringList{QStringLiteral("Quorrel Place"), QStringLiteral("*CrownMere")}));
  QTRY_VERIFY(pay->isEnabled());

  const int rollsLeft = static_cast<int>(random_.Values.size());
  QTest::mouseClick(pay, Qt::LeftButton);
  OpenAnnouncedWindows(Game());
  QVERIFY(!findMoney->isVisible());
  QCOMPARE(Game().Props(2).Owner, kCleo);
  QCOMPARE(Game().Players(kCleo).Cash, Long{0});
  QCOMPARE(QString::fromStdString(deedhold::CheckConsistency(Game())), QString());
  // Ann's turn ended once: Ben's turn, not Cleo's, waits for the dice.
  ExpectTurn(kBen);
  QCOMPARE(static_cast<int>(random_.Values.size()), rollsLeft);
  QCOMPARE(Rows("lstProps"), QStringList());  // Ben's
  QVERIFY(window_->close());
}

// Ann cannot pay Bob's rent on her own turn and gives up: the turn panel shows Bob,
// the winner, with his token, his place and his inventory, and the dice no longer invite
// a roll. With DEEDHOLD_SHOT naming a file, the screen is saved there for a look.
void GameThroughWindowsTest::currentPlayersBankruptcyShowsTheWinner() {
  STEP(StartDirectly({"Ann", "Bob"}));
  ArrangeOwner(Game(), 2, 6);
  ArrangeCash(Game(), kAnn, 5);  // short of the $8 rent on Pradel Avenue
  Child<QTabWidget>(*window_, QStringLiteral("tabTurnOptions"))->setCurrentIndex(0);

  Roll(4, 5);
  auto* findMoney = Shown<frmFindMoney>();
  QVERIFY(findMoney);
  QString announcement;
  AnswerModal<QMessageBox>([&announcement](QMessageBox* box) {
    announcement = box->text();
    PressKey(*box, Qt::Key_Return);
  });
  QTest::mouseClick(Child<QPushButton>(*findMoney, QStringLiteral("cmdLose")), Qt::LeftButton);
  // The winner's box waits for nothing: it opens, and the test waits until it was answered.
  QTRY_COMPARE(announcement, QStringLiteral("Bob wins the game!"));

  QCOMPARE(Child<QGroupBox>(*window_, QStringLiteral("fraTurnOptions"))->title(), announcement);
  QCOMPARE(Child<QGroupBox>(*window_, QStringLiteral("fraDice"))->title(), QStringLiteral("Game Over"));
  QCOMPARE(Child<QLabel>(*window_, QStringLiteral("lblPosition"))->text(), QStringLiteral("on Go"));
  QCOMPARE(Child<QLabel>(*window_, QStringLiteral("imgPlayerIcon"))->pixmap().toImage(),
           Child<QLabel>(*window_, QStringLiteral("imgPlayer_2"))->pixmap().toImage());
  QCOMPARE(Rows("lstProps"), QStringList{QStringLiteral("Pradel Avenue")});
  QCOMPARE(Child<QLabel>(*window_, QStringLiteral("lblProp"))->text(), QStringLiteral("Pradel Avenue"));

  const QString shot = qEnvironmentVariable("DEEDHOLD_SHOT");
  if (!shot.isEmpty()) {
    QTest::qWait(300);
    QVERIFY(window_->screen()->grabWindow(0).save(shot));
  }
  QVERIFY(window_->close());
}

// Ann trades cash for the last street of a group from the Trade tab, Bob accepts in the
// offer's window, Ann builds on the street at once, and Bob pays the higher rent on it.
void GameThroughWindowsTest::tradeCompletesAGroupForBuilding() {
  constexpr Integer kBob = 2;
  STEP(StartDirectly({"Ann", "Bob"}));
  ArrangeOwner(Game(), kAnn, 1);  // Dovrel Avenue
  ArrangeOwner(Game(), kBob, 2);  // Quenby Avenue, space 3
  auto* tabs = Child<QTabWidget>(*window_, QStringLiteral("tabTurnOptions"));
  tabs->setCurrentIndex(2);
  QCOMPARE(Child<QComboBox>(*window_, QStringLiteral("cboTradePartner"))->currentText(), QStringLiteral("Bob"));
  QCOMPARE(Rows("lstTradeGive"), QStringList{QStringLiteral("Dovrel Avenue")});
  QCOMPARE(Rows("lstTradeGet"), QStringList{QStringLiteral("Quenby Avenue")});
  auto* propose = Child<QPushButton>(*window_, QStringLiteral("cmdPropose"));
  QVERIFY(!propose->isEnabled());

  // From the keyboard: Space checks Bob's street, digits enter Ann's cash.
  auto* get = Child<QListWidget>(*window_, QStringLiteral("lstTradeGet"));
  get->setFocus();
  PressKey(*window_, Qt::Key_Space);
  auto* cash = Child<QSpinBox>(*window_, QStringLiteral("spnTradeGiveCash"));
  cash->setFocus();
  cash->selectAll();
  QTest::keyClicks(cash, QStringLiteral("150"));
  QCOMPARE(Child<QLabel>(*window_, QStringLiteral("lblTradeLine"))->text(),
           QStringLiteral("Ann offers Bob $150 for Quenby Avenue."));
  QVERIFY(propose->isEnabled());
  QTest::mouseClick(propose, Qt::LeftButton);
  OpenAnnouncedWindows(Game());

  frmTradeOffer* offer = Shown<frmTradeOffer>();
  QVERIFY(offer);
  QCOMPARE(offer->windowModality(), Qt::ApplicationModal);
  QCOMPARE(Child<QLabel>(*offer, QStringLiteral("lblTradeOffer"))->text(),
           QStringLiteral("Bob, Ann offers you $150 for Quenby Avenue."));
  QVERIFY(!propose->isEnabled());
  QTest::mouseClick(Child<QPushButton>(*offer, QStringLiteral("cmdAccept")), Qt::LeftButton);
  OpenAnnouncedWindows(Game());
  QVERIFY(!Shown<frmTradeOffer>());
  QVERIFY(Host().Table().Messages.ends_with("Ann trades $150 to Bob for Quenby Avenue."));
  QCOMPARE(Game().Players(kAnn).Cash, 1500 - 150);
  QCOMPARE(Game().Players(kBob).Cash, 1500 + 150);
  QCOMPARE(Rows("lstTradeGive"), (QStringList{QStringLiteral("Dovrel Avenue"), QStringLiteral("Quenby Avenue")}));
  QCOMPARE(Rows("lstTradeGet"), QStringList());

  tabs->setCurrentIndex(1);
  auto* streets = Child<QListWidget>(*window_, QStringLiteral("lstImpProps"));
  streets->setCurrentRow(1);
  QCOMPARE(streets->currentItem()->text(), QStringLiteral("Quenby Avenue"));
  QTest::mouseClick(Child<QPushButton>(*window_, QStringLiteral("cmdBuyHouse")), Qt::LeftButton);
  QCOMPARE(streets->currentItem()->text(), QStringLiteral("Quenby Avenue - *"));
  QCOMPARE(Game().Players(kAnn).Cash, 1350 - 50);

  Roll(4, 6);  // Ann: just visiting
  Roll(1, 2);  // Bob: Quenby Avenue, one house
  QVERIFY(Host().Table().Messages.ends_with("Bob pays $20 rent to Ann on Quenby Avenue"));
  QCOMPARE(Game().Players(kAnn).Cash, 1300 + 20);
  QCOMPARE(Game().Players(kBob).Cash, 1650 - 20);
  QCOMPARE(QString::fromStdString(deedhold::CheckConsistency(Game())), QString());
  QVERIFY(window_->close());
}

#include "tests/support/WidgetTests.h"
DEEDHOLD_WIDGET_TEST(GameThroughWindowsTest)
#include "GameThroughWindowsTest.moc"
