#pragma once

#include <QLabel>

namespace deedhold::ui {

// A picture that reports a click of the left button released over it, as the dice do.
class ClickablePicture : public QLabel {
  Q_OBJECT
 public:
  explicit ClickablePicture(QWidget* parent);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace deedhold::ui
