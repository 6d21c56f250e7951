#pragma once

#include <QObject>
#include <QRect>
#include <utility>
#include <vector>

class QLabel;
class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace deedhold::ui {

// Creates the controls of one page of the tab control: hidden until the page's first
// refresh, named as documented, in the narrow font the documented boxes were made for. Their
// places are measured from the tab control's top-left corner while the page begins below
// the tab strip, so the placer puts them back at their places whenever the tab control
// lays its pages out.
class PagePlacer : public QObject {
 public:
  PagePlacer(QTabWidget* tabs, QWidget* page);

  // Labels show plain text, so a name is shown as typed.
  QLabel* Label(const char* name, QRect place);
  QPushButton* Button(const char* name, QRect place);
  // A single-selection list.
  QListWidget* List(const char* name, QRect place);
  // A read-only multi-line text box.
  QPlainTextEdit* TextBox(const char* name, QRect place);
  // A drop-down list to choose from, not to type in.
  QComboBox* ComboBox(const char* name, QRect place);
  QSpinBox* SpinBox(const char* name, QRect place);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  template <class Control>
  Control* Place(const char* name, QRect place);
  void PlaceAll();

  QTabWidget* tabs_;
  QWidget* page_;
  std::vector<std::pair<QWidget*, QRect>> places_;
};

}  // namespace deedhold::ui
