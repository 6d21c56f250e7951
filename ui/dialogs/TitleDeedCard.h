#pragma once

#include <QPixmap>
#include <QString>

class QLabel;
class QWidget;

namespace deedhold {
struct PropertyRec;
}

namespace deedhold::ui {

// The head of a card picture: a street's colour band with its name, a railroad's or a
// utility's symbol with its name. It stays legible where the whole card would be too small.
QPixmap CardHead(const QPixmap& card, const PropertyRec& prop);

// The title-deed card shown by the purchase offer and the auction: the card picture, and
// for a street its numbers laid over the places the printed words leave for them.
class TitleDeedCard {
 public:
  // Creates imgProp, lblRENT, lblRents, lblHotels and lblBuilding on `window`.
  explicit TitleDeedCard(QWidget* window);

  // Shows the card of `prop` and centres it. Returns why the picture could not be read
  // (a placeholder stands in), or an empty text when it was read.
  QString Show(const PropertyRec& prop);

  // Centres the picture and the labels in the window's width, the rents flush right
  // under the base rent line.
  void ReCenter();

 private:
  QWidget* window_;
  QLabel* imgProp_;
  QLabel* lblRENT_;
  QLabel* lblRents_;
  QLabel* lblHotels_;
  QLabel* lblBuilding_;
};

}  // namespace deedhold::ui
