#pragma once

#include <QLabel>

namespace deedhold::ui {

// A picture that acts like a button, as the dice do: a click of the left button released
// over it, or Space or Enter while it has the keyboard focus, reports a click.
class ClickablePicture : public QLabel {
  Q_OBJECT
 public:
  explicit ClickablePicture(QWidget* parent);

 signals:
  void clicked();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace deedhold::ui
