#include "ui/main/BoardBuildings.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include "engine/Game.h"
#include "engine/Texts.h"
#include "ui/common/ControlNames.h"
#include "ui/common/Twips.h"
#include "ui/main/MainLayout.h"

namespace deedhold::ui {

namespace {

using layout::kBandDepth;
using layout::kBoardAt;
using layout::kBoardCorner;
using layout::kBoardSize;
using layout::kBoardStep;

// Marks are drawn as on a band of the bottom side, in logical pixels, with roofs towards the
// board's centre; the other sides turn that drawing with the board's printing.
constexpr qreal kBandLength = kBoardStep / kTwipsPerPixel;
constexpr qreal kHouseWidth = 9;
constexpr qreal kHouseGap = 3;
constexpr qreal kHotelWidth = 21;
constexpr qreal kMarkTop = 1;      // the roof's ridge
constexpr qreal kMarkBottom = 10;  // the band's inner edge line lies just below
constexpr qreal kHouseEaves = 5;
constexpr qreal kHotelEaves = 4;
const QColor kHouseColour(38, 150, 64);
const QColor kHotelColour(204, 30, 40);
// A light edge inside a dark one sets the marks apart from every band colour, the pale,
// the dark, the green and the red ones alike.
constexpr qreal kLightEdgeWidth = 1;
constexpr qreal kDarkEdgeWidth = 2.5;
const QColor kLightEdge(255, 255, 255);
const QColor kDarkEdge(28, 28, 30);

// The band of the street on `space` in the client area, and how far its side is turned
// clockwise from the bottom side, in quarter turns.
struct Band {
  QRect rect;
  int quarterTurns = 0;
};

Band BandOf(Integer space) {
  const int side = space / 10;
  const int along = space % 10;  // 1..9 from the side's first corner
  const int right = kBoardAt.left + kBoardSize - kBoardCorner;
  const int bottom = kBoardAt.top + kBoardSize - kBoardCorner;
  switch (side) {
    case 0: return {TwipsRect(right - kBoardStep * along, bottom, kBoardStep, kBandDepth), 0};
    case 1: return {TwipsRect(kBoardAt.left + kBoardCorner - kBandDepth, bottom - kBoardStep * along, kBandDepth,
                              kBoardStep), 1};
    case 2: return {TwipsRect(kBoardAt.left + kBoardCorner + kBoardStep * (along - 1), kBoardAt.top + kBoardCorner -
                              kBandDepth, kBoardStep, kBandDepth), 2};
    default: return {TwipsRect(right, kBoardAt.top + kBoardCorner + kBoardStep * (along - 1), kBandDepth, kBoardStep),
                     3};
  }
}

// A house-shaped outline `width` wide starting at `left`, its eaves at `eaves`.
QPainterPath HouseShape(qreal left, qreal width, qreal eaves) {
  QPainterPath shape;
  shape.moveTo(left, kMarkBottom);
  shape.lineTo(left, eaves);
  shape.lineTo(left + width / 2, kMarkTop);
  shape.lineTo(left + width, eaves);
  shape.lineTo(left + width, kMarkBottom);
  shape.closeSubpath();
  return shape;
}

}  // namespace

// The houses or the hotel of one street, drawn as vector shapes so that they stay sharp at
// every screen scale.
class StreetBuildings final : public QWidget {
 public:
  StreetBuildings(QWidget* parent, Integer space) : QWidget(parent) {
    const Band band = BandOf(space);
    quarterTurns_ = band.quarterTurns;
    setObjectName(Indexed("shpBuildings", space));
    setGeometry(band.rect);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }

  void Show(const std::string& street, Integer houses) {
    if (houses != houses_) update();
    houses_ = houses;
    setAccessibleName(QString::fromStdString(texts::BuildingsName(street, houses)));
    setVisible(houses > 0);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (quarterTurns_) {
      case 1: painter.translate(width(), 0); break;
      case 2: painter.translate(width(), height()); break;
      case 3: painter.translate(0, height()); break;
      default: break;
    }
    painter.rotate(90.0 * quarterTurns_);
    if (houses_ == kHotel) {
      DrawMark(painter, HouseShape((kBandLength - kHotelWidth) / 2, kHotelWidth, kHotelEaves), kHotelColour);
      return;
    }
    const qreal row = houses_ * kHouseWidth + (houses_ - 1) * kHouseGap;
    for (int house = 0; house < houses_; ++house) {
      DrawMark(painter,
               HouseShape((kBandLength - row) / 2 + house * (kHouseWidth + kHouseGap), kHouseWidth, kHouseEaves),
               kHouseColour);
    }
  }

 private:
  static void DrawMark(QPainter& painter, const QPainterPath& shape, const QColor& fill) {
    painter.strokePath(shape, QPen(kDarkEdge, kDarkEdgeWidth));
    painter.fillPath(shape, fill);
    painter.strokePath(shape, QPen(kLightEdge, kLightEdgeWidth));
  }

  int quarterTurns_ = 0;  // how far the band's side is turned from the bottom one
  Integer houses_ = 0;
};

BoardBuildings::BoardBuildings(const modDeedhold& game, QWidget* client) : QObject(client), game_(game) {
  for (Integer prop = 1; game_.Props.contains(prop); ++prop) {
    const PropertyRec& street = game_.Props(prop);
    if (IsStreet(street)) streets_.emplace_back(prop, new StreetBuildings(client, street.Pos));
  }
}

void BoardBuildings::Refresh() {
  for (const auto& [prop, marks] : streets_) marks->Show(game_.Props(prop).Name, BuildingsOn(game_, prop));
}

}  // namespace deedhold::ui
