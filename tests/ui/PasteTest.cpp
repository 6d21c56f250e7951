// Pastes into every editable text box of the program with the clipboard and the mouse
// selection empty or missing: nothing may change and nothing may crash. Run it under a
// fresh X server too (QT_QPA_PLATFORM=xcb), where nothing owns the clipboard at all.
#include <QAbstractScrollArea>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "tests/support/Controls.h"
#include "tests/support/HostedWindow.h"
#include "ui/main/Form1.h"
#include "ui/setup/frmNewGame.h"

using deedhold::testing::Child;

namespace {

enum class Way { CtrlV, ShiftInsert, CtrlShiftInsert, MiddleClick };
enum class Data { Missing, Empty, Text };

// Digits, which every box takes, the cash boxes included.
const QString kKept = QStringLiteral("17");
const QString kPasted = QStringLiteral("25");

// Every window of the program that holds a text box, over one game.
struct Windows {
  Windows() {
    Child<QRadioButton>(setup, QStringLiteral("optIcon_9"))->click();  // enables the path box
  }

  // Every box a player can type into, found rather than listed so a new box is never missed.
  std::vector<QWidget*> EditableBoxes() {
    std::vector<QWidget*> boxes;
    for (QWidget* window : std::initializer_list<QWidget*>{&main, &list, &setup}) {
      for (QLineEdit* line : window->findChildren<QLineEdit*>()) {
        if (!line->isReadOnly()) boxes.push_back(line);
      }
      for (QPlainTextEdit* text : window->findChildren<QPlainTextEdit*>()) {
        if (!text->isReadOnly()) boxes.push_back(text);
      }
    }
    return boxes;
  }

  deedhold::testing::HostedWindow main;
  deedhold::ui::Form1 list{main.Game()};
  deedhold::ui::frmNewGame setup{main.Host()};
};

QString TextOf(QWidget* box) {
  if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
  return static_cast<QPlainTextEdit*>(box)->toPlainText();
}

void FillAndSelectAll(QWidget* box, const QString& text) {
  if (auto* line = qobject_cast<QLineEdit*>(box)) {
    line->setText(text);
    line->selectAll();
  } else {
    auto* edit = static_cast<QPlainTextEdit*>(box);
    edit->setPlainText(text);
    edit->selectAll();
  }
}

void Put(Data data, QClipboard::Mode mode) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  switch (data) {
    case Data::Missing: clipboard->clear(mode); break;
    case Data::Empty: clipboard->setMimeData(new QMimeData, mode); break;
    case Data::Text: clipboard->setText(kPasted, mode); break;
  }
}

void Paste(QWidget* box, Way way) {
  switch (way) {
    case Way::CtrlV: QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); break;
    case Way::ShiftInsert: QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); break;
    case Way::CtrlShiftInsert: QTest::keyClick(box, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier); break;
    case Way::MiddleClick: {
      auto* area = qobject_cast<QAbstractScrollArea*>(box);
      QTest::mouseClick(area ? area->viewport() : box, Qt::MiddleButton, {}, QPoint(4, 4));
      break;
    }
  }
}

}  // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Data)

class PasteTest : public QObject {
  Q_OBJECT

 private slots:
  void pastingNothingChangesNoBox_data();
  void pastingNothingChangesNoBox();
};

// A paste of nothing must leave every box as it was; a paste of text still works, so the
// guard never blocks a real paste.
void PasteTest::pastingNothingChangesNoBox_data() {
  QTest::addColumn<Way>("way");
  QTest::addColumn<Data>("clipboard");
  QTest::addColumn<Data>("selection");
  QTest::addColumn<QString>("expected");
  const struct {
    const char* name;
    Way way;
    QKeyCombination key;
  } ways[] = {{"Ctrl+V", Way::CtrlV, Qt::CTRL | Qt::Key_V},
              {"Shift+Insert", Way::ShiftInsert, Qt::SHIFT | Qt::Key_Insert},
              {"Ctrl+Shift+Insert", Way::CtrlShiftInsert, Qt::CTRL | Qt::SHIFT | Qt::Key_Insert},
              {"middle click", Way::MiddleClick, {}}};
  for (const auto& way : ways) {
    QTest::addRow("%s, nothing owns the clipboard", way.name) << way.way << Data::Missing << Data::Missing << kKept;
    QTest::addRow("%s, empty clipboard data", way.name) << way.way << Data::Empty << Data::Empty << kKept;
    // Where a middle click pastes depends on the click's place; the keys replace the selection
    // where the desktop makes them paste keys (Ctrl+Shift+Insert only where it has a selection).
    if (way.way == Way::MiddleClick) continue;
    const bool pastes = QKeySequence::keyBindings(QKeySequence::Paste).contains(QKeySequence(way.key));
    QTest::addRow("%s, text", way.name) << way.way << Data::Text << Data::Text << (pastes ? kPasted : kKept);
  }
  // These two read the mouse selection, never the clipboard.
  QTest::addRow("Ctrl+Shift+Insert, text on the clipboard only")
      << Way::CtrlShiftInsert << Data::Text << Data::Missing << kKept;
  QTest::addRow("middle click, text on the clipboard only") << Way::MiddleClick << Data::Text << Data::Missing << kKept;
}

void PasteTest::pastingNothingChangesNoBox() {
  QFETCH(Way, way);
  QFETCH(Data, clipboard);
  QFETCH(Data, selection);
  QFETCH(QString, expected);
  Windows windows;
  const std::vector<QWidget*> boxes = windows.EditableBoxes();
  QCOMPARE(boxes.size(), std::size_t{5});  // the list's text box, the name, the path and the trade's cash
  for (QWidget* box : boxes) {
    QVERIFY2(box->isEnabled(), qPrintable(box->objectName()));
    FillAndSelectAll(box, kKept);
    Put(clipboard, QClipboard::Clipboard);
    Put(selection, QClipboard::Selection);
    Paste(box, way);
    QVERIFY2(TextOf(box) == expected, qPrintable(box->objectName() + QStringLiteral(": ") + TextOf(box)));
  }
}

#include "tests/support/WidgetTests.h"
DEEDHOLD_WIDGET_TEST(PasteTest)
#include "PasteTest.moc"
