#pragma once

#include <QStringList>
#include <QWidget>

namespace deedhold::ui {

// Tells a screen reader what just happened in the game: an invisible notification whose
// name is the news, shown anew to assistive technology for each piece of news. Sentences
// that arrive together are joined and told once the game waits for events again, so that
// one does not cut the previous one short.
class Announcer : public QWidget {
  Q_OBJECT
 public:
  // The announcer of `mainWindow`, made on first use. Dialogs tell their news through their
  // main window's: a screen reader speaks a dialog's own notification only after reading the
  // whole dialog out again.
  static Announcer* Of(QWidget* mainWindow);

  void Say(const QString& sentence);

 private:
  explicit Announcer(QWidget* parent);
  void Tell();

  QStringList waiting_;
};

}  // namespace deedhold::ui
