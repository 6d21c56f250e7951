#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace deedhold {
class modDeedhold;
}

namespace deedhold::ui {

// A small window that lists the railroads' names into its own text box on "Print".
class Form1 final : public QDialog {
  Q_OBJECT
 public:
  Form1(const modDeedhold& game, QWidget* parent = nullptr);

 private:
  void PrintClicked();

  const modDeedhold& game_;
  QPlainTextEdit* txtProps_ = nullptr;
};

}  // namespace deedhold::ui
