#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "tests/support/Arrange.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeTable.h"
#include "tests/support/HostedWindow.h"
#include "ui/common/Pictures.h"
#include "ui/main/frmDeedhold.h"

using deedhold::Integer;
using deedhold::kHotel;
using deedhold::modDeedhold;
using deedhold::PlayerSetup;
using deedhold::testing::kImprovementsTab;
using deedhold::testing::Child;
using deedhold::testing::HostedWindow;
using deedhold::testing::ScriptedRandom;

namespace {

const QColor kHouseColour(38, 150, 64);
const QColor kHotelColour(204, 30, 40);

bool Near(QRgb pixel, const QColor& colour) {
  return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
             std::abs(qBlue(pixel) - colour.blue()) <
         60;
}

// The separate patches of `colour` in `image`: one per mark drawn in it.
int Patches(const QImage& image, const QColor& colour) {
  QImage seen(image.size(), QImage::Format_Mono);
  seen.fill(0);
  int patches = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (seen.pixelIndex(x, y) != 0 || !Near(image.pixel(x, y), colour)) continue;
      ++patches;
      std::vector<QPoint> open{{x, y}};
      seen.setPixel(x, y, 1);
      while (!open.empty()) {
        const QPoint at = open.back();
        open.pop_back();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint next = at + step;
          if (!image.rect().contains(next) || seen.pixelIndex(next) != 0 || !Near(image.pixel(next), colour)) continue;
          seen.setPixel(next, 1);
          open.push_back(next);
        }
      }
    }
  }
  return patches;
}

// What `marks` draws on a screen of `scale` device pixels per logical pixel.
QImage Drawn(QWidget* marks, qreal scale) {
  QImage image(marks->size() * scale, QImage::Format_ARGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  marks->render(&image);
  return image;
}

// A game of Ann and Bob on the main window, Ann's turn showing.
struct BoardFixture {
  BoardFixture() {
    window.Host().NewGame({PlayerSetup{"Ann", 1, ""}, PlayerSetup{"Bob", 2, ""}}, std::vector<Integer>{1, 2});
  }
  modDeedhold& game() { return window.Game(); }
  // Gives Ann every street of `group` with `houses` on each.
  void Build(deedhold::Long group, Integer houses) {
    for (Integer prop : deedhold::GroupMembers(game().Props, group)) {
      deedhold::testing::ArrangeOwner(game(), 1, prop);
      game().Players(1).Owned(game().Players(1).NumOwned).Houses = houses;
    }
  }
  QWidget* Marks(Integer prop) {
    return Child(window, QStringLiteral("shpBuildings_%1").arg(game().Props(prop).Pos));
  }

  ScriptedRandom random;
  HostedWindow window{&random};
};

}  // namespace

class BoardBuildingsTest : public QObject {
  Q_OBJECT

 private slots:
  void marksStandOnTheColourBand();
  void marksShowEveryBuildingLevel_data();
  void marksShowEveryBuildingLevel();
  void marksFollowBuyingAndSelling();
};

// Marks placed off the band would cover a street's name or price, or the ring's centre.
void BoardBuildingsTest::marksStandOnTheColourBand() {
  BoardFixture f;
  const QImage board = deedhold::ui::BuiltInPicture(QStringLiteral("board.png")).toImage();
  const QPoint boardAt = Child(f.window, QStringLiteral("imgBoard"))->pos();
  for (Integer prop = 1; prop <= deedhold::kNumProps; ++prop) {
    const deedhold::PropertyRec& street = f.game().Props(prop);
    if (!deedhold::IsStreet(street)) continue;
    // Inside the band's edge lines, every pixel of the board picture has the group's colour.
    const QRect band = f.Marks(prop)->geometry().translated(-boardAt).adjusted(1, 1, -1, -1);
    const QRgb colour = board.pixel(band.center());
    QVERIFY2(!Near(colour, QColor(232, 242, 226)), street.Name.c_str());  // not the space's pale ground
    int strays = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
      for (int x = band.left(); x <= band.right(); ++x) strays += board.pixel(x, y) != colour ? 1 : 0;
    }
    QVERIFY2(strays == 0, street.Name.c_str());
  }
}

void BoardBuildingsTest::marksShowEveryBuildingLevel_data() {
  QTest::addColumn<int>("group");
  QTest::addColumn<int>("houses");
  QTest::addColumn<QString>("named");  // after the street's name
  const char* names[] = {": 0 houses", ": 1 house", ": 2 houses", ": 3 houses", ": 4 houses", ": a hotel"};
  // A group on each side of the board, so that every turned side is drawn.
  const struct {
    const char* side;
    int group;
  } sides[] = {{"bottom", 1}, {"left", 3}, {"top", 5}, {"right", 8}};
  for (const auto& side : sides) {
    for (int houses = 0; houses <= kHotel; ++houses) {
      QTest::addRow("%s, %d", side.side, houses) << side.group << houses << QString::fromLatin1(names[houses]);
    }
  }
}

// Each street shows as many house marks as it has houses, or one hotel mark, at every screen
// scale, and a screen reader names them; a street without buildings shows nothing.
void BoardBuildingsTest::marksShowEveryBuildingLevel() {
  QFETCH(int, group);
  QFETCH(int, houses);
  QFETCH(QString, named);
  BoardFixture f;
  f.Build(group, static_cast<Integer>(houses));
  f.window.UpdateTabs();
  for (Integer prop : deedhold::GroupMembers(f.game().Props, group)) {
    QWidget* marks = f.Marks(prop);
    QCOMPARE(marks->isVisibleTo(&f.window), houses > 0);
    QCOMPARE(marks->accessibleName(), QString::fromStdString(f.game().Props(prop).Name) + named);
    if (houses == 0) continue;
    for (qreal scale : {1.0, 1.5, 2.0}) {
      const QImage drawn = Drawn(marks, scale);
      QCOMPARE(Patches(drawn, kHouseColour), houses == kHotel ? 0 : houses);
      QCOMPARE(Patches(drawn, kHotelColour), houses == kHotel ? 1 : 0);
    }
  }
}

// The Improvements page's clicks show on the board at once, without waiting for a turn.
void BoardBuildingsTest::marksFollowBuyingAndSelling() {
  BoardFixture f;
  f.Build(8, 0);
  deedhold::testing::ArrangeCash(f.game(), 1, 5000);
  Child<QTabWidget>(f.window, QStringLiteral("tabTurnOptions"))->setCurrentIndex(kImprovementsTab);
  f.window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f.window));
  const auto click = [&](const char* button) {
    QTest::mouseClick(Child<QPushButton>(f.window, QLatin1String(button)), Qt::LeftButton);
  };
  QWidget* quorrel = f.Marks(f.game().Players(1).Owned(1).PropNum);

  click("cmdBuyHouse");
  QVERIFY(quorrel->isVisible());
  QCOMPARE(quorrel->accessibleName(), QStringLiteral("Quorrel Place: 1 house"));
  click("cmdSellHouse");
  QVERIFY(!quorrel->isVisible());
}

#include "tests/support/WidgetTests.h"
DEEDHOLD_WIDGET_TEST(BoardBuildingsTest)
#include "BoardBuildingsTest.moc"
