#include "ui/dialogs/TitleDeedCard.h"

#include <QLabel>
#include <QPainter>

#include "engine/Texts.h"
#include "ui/common/Pictures.h"
#include "ui/common/Twips.h"

namespace deedhold::ui {

namespace {

constexpr int kPictureTop = 45;
// The heads of the card pictures, in the card's logical pixels, inside its printed frame:
// a street's colour band, or a railroad's or utility's symbol and name down to the rule
// beneath it.
constexpr QRect kStreetHead(10, 10, 397, 104);
constexpr QRect kOtherHead(10, 10, 397, 180);

// A figure label of the card. Its lines share the label's height evenly, as the rows
// printed beside them do, so they meet those rows whatever font stands in for Arial.
class CardLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStringList lines = text().split(QString::fromLatin1(texts::kLineBreak));
    if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();  // a closing line break
    const qreal slot = static_cast<qreal>(height()) / static_cast<qreal>(lines.size());
    const Qt::Alignment across = alignment() & Qt::AlignHorizontal_Mask;
    QPainter painter(this);
    for (qsizetype i = 0; i < lines.size(); ++i) {
      painter.drawText(QRectF(0, static_cast<qreal>(i) * slot, width(), slot), across | Qt::AlignVCenter, lines[i]);
    }
  }
};

QLabel* MakeCardLabel(QWidget* window, const char* name, Qt::Alignment alignment, QRect place) {
  auto* label = new CardLabel(window);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment);
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(15.75);
  font.setStretch(QFont::Unstretched);
  label->setFont(font);
  label->setGeometry(place);
  return label;
}

// Left edge that centres `width` in `outer`.
int CentredLeft(int outer, int width) {
  return qRound(static_cast<float>(outer) / 2.0f - static_cast<float>(width) / 2.0f);
}

}  // namespace

QPixmap CardHead(const QPixmap& card, const PropertyRec& prop) {
  const qreal ratio = card.devicePixelRatio();
  const QRect head = IsStreet(prop) ? kStreetHead : kOtherHead;
  QPixmap part = card.copy(QRectF(head.topLeft() * ratio, head.size() * ratio).toRect());
  part.setDevicePixelRatio(ratio);
  return part;
}

TitleDeedCard::TitleDeedCard(QWidget* window)
    : window_(window),
      imgProp_(new QLabel(window)),
      lblRENT_(MakeCardLabel(window, "lblRENT", Qt::AlignHCenter, TwipsRect(0, 1920, 5100, 360))),
      lblRents_(MakeCardLabel(window, "lblRents", Qt::AlignRight, TwipsRect(0, 2370, 1230, 1365))),
      lblHotels_(MakeCardLabel(window, "lblHotels", Qt::AlignHCenter, TwipsRect(0, 3840, 5100, 360))),
      lblBuilding_(MakeCardLabel(window, "lblBuilding", Qt::AlignHCenter, TwipsRect(0, 4290, 5100, 1275))) {
  imgProp_->setObjectName(QStringLiteral("imgProp"));
  imgProp_->move(0, Px(kPictureTop));
  // The picture lies under its labels.
  imgProp_->lower();
}

QString TitleDeedCard::Show(const PropertyRec& prop) {
  const LoadedPicture picture = LoadProgramPicture(
      QStringLiteral("%1/%2").arg(QString::fromLatin1(kCardFolder), QString::fromStdString(CardFileName(prop))));
  imgProp_->setPixmap(picture.Pixmap);
  imgProp_->setAccessibleName(QString::fromStdString(texts::CardPictureName(prop)));
  imgProp_->resize(picture.Pixmap.deviceIndependentSize().toSize());

  // Railroad and utility cards print all their numbers; only a street's are laid over.
  const bool street = IsStreet(prop);
  for (QLabel* label : {lblRENT_, lblRents_, lblHotels_, lblBuilding_}) label->setVisible(street);
  if (street) {
    const texts::CardLabels labels = texts::CardLabelsFor(prop);
    lblRENT_->setText(QString::fromStdString(labels.RENT));
    lblRents_->setText(QString::fromStdString(labels.Rents));
    lblHotels_->setText(QString::fromStdString(labels.Hotels));
    lblBuilding_->setText(QString::fromStdString(labels.Building));
    // Read as the deed's lines, each figure with its caption, not as bare numbers.
    const texts::CardLabels spoken = texts::CardLabelSpeech(prop);
    lblRENT_->setAccessibleName(QString::fromStdString(spoken.RENT));
    lblRents_->setAccessibleName(QString::fromStdString(spoken.Rents));
    lblHotels_->setAccessibleName(QString::fromStdString(spoken.Hotels));
    lblBuilding_->setAccessibleName(QString::fromStdString(spoken.Building));
  }
  ReCenter();
  return picture.Error;
}

void TitleDeedCard::ReCenter() {
  const int outer = window_->width();
  for (QLabel* centred : {imgProp_, lblRENT_, lblHotels_, lblBuilding_}) {
    centred->move(CentredLeft(outer, centred->width()), centred->y());
  }
  lblRents_->move(lblRENT_->x() + lblRENT_->width() - lblRents_->width(), lblRents_->y());
}

}  // namespace deedhold::ui
