#include <sys/stat.h>  // mkfifo

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QTest>

#include <map>
#include <optional>

#include "engine/Texts.h"
#include "tests/support/HostedWindow.h"
#include "tests/support/Arrange.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeTable.h"
#include "tests/support/ModalAnswer.h"
#include "ui/common/Pictures.h"
#include "ui/common/Twips.h"
#include "ui/main/frmDeedhold.h"
#include "ui/setup/frmNewGame.h"

using deedhold::testing::HostedWindow;
using deedhold::testing::Child;
using deedhold::Integer;
using deedhold::modDeedhold;
using deedhold::PlayerSetup;
using deedhold::testing::AnswerModal;
using deedhold::testing::ScriptedRandom;
using deedhold::ui::frmDeedhold;
using deedhold::ui::Px;
using deedhold::ui::TwipsRect;

namespace {

// Starts a game of `players` in the order 1..n.
bool Begin(frmDeedhold& window, const std::vector<PlayerSetup>& players) {
  std::vector<Integer> order;
  for (std::size_t i = 1; i <= players.size(); ++i) order.push_back(static_cast<Integer>(i));
  return window.Host().NewGame(players, order);
}

// Posts a message of the table's own and lets the line take it.
void Post(frmDeedhold& window, const std::string& message) {
  window.Host().Post(message);
  QCoreApplication::processEvents();
}

// The message line is driven tick by tick in these tests: the timer's own ticks are ignored
// (a new message wakes a stopped timer, so stopping it is not enough).
void StopMarqueeTimer(frmDeedhold& window) { Child<QTimer>(window, QStringLiteral("Timer1"))->blockSignals(true); }

QString MarqueeLine(const frmDeedhold& window) { return Child<QLabel>(window, QStringLiteral("lblMarquee"))->text(); }

QString Blanks(int count) { return QString(count, QLatin1Char(' ')); }

// What a player reads in a tool tip.
QString ShownToolTip(const QString& toolTip) {
  if (!Qt::mightBeRichText(toolTip)) return toolTip;
  QTextDocument document;
  document.setHtml(toolTip);
  return document.toPlainText();
}

// A file at `path` that exists but that this program may not read. Returns false when the
// test runs with rights that read everything and the system offers no such file.
bool MakeUnreadable(QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write("GIF89a") != 6) return false;
  file.close();
  file.setPermissions(QFileDevice::WriteOwner);
  if (!file.open(QIODevice::ReadOnly)) return true;
  path = QStringLiteral("/proc/sys/vm/drop_caches");  // writable only, even for the superuser
  QFile system(path);
  return system.exists() && !system.open(QIODevice::ReadOnly);
}

// A picture header that promises 30000 by 30000 pixels: 3.6 GB once decoded.
QByteArray HugeImageHeader() {
  QByteArray bytes("GIF89a");
  QDataStream out(&bytes, QIODevice::Append);
  out.setByteOrder(QDataStream::LittleEndian);
  out << quint16(30000) << quint16(30000) << quint8(0) << quint8(0) << quint8(0);  // the screen
  out << quint8(',') << quint16(0) << quint16(0) << quint16(30000) << quint16(30000) << quint8(0) << quint8(8);
  return bytes;
}

// The start of a real picture, cut off before its pixels.
QByteArray CutOffPicture() {
  QImage image(64, 64, QImage::Format_RGB32);
  image.fill(Qt::cyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.left(60);
}

// Whether `shown`, laid out left to right as the windows lay out their captions, reads as
// written around the last `name` in it: each character outside the name stands to the
// right of the one before, and the name's letters run the way its first letter reads.
bool ReadsAsWritten(const QString& shown, const QString& name) {
  QTextLayout layout(shown);
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  const qsizetype start = shown.lastIndexOf(name);
  const qsizetype end = start + name.size();
  const bool nameRightToLeft = !name.isEmpty() && name.isRightToLeft();
  // Pairs of neighbours inside one part only: where two runs meet a caret has two places.
  const auto runsRight = [&](qsizetype from, qsizetype to, bool rightward) {
    for (qsizetype at = from + 1; at + 1 < to; ++at) {
      const bool right = line.cursorToX(static_cast<int>(at + 1)) > line.cursorToX(static_cast<int>(at));
      if (right != rightward) return false;
    }
    return true;
  };
  return start >= 0 && runsRight(-1, start, true) && runsRight(start, end, !nameRightToLeft) &&
         runsRight(end, shown.size(), true);
}

// Calls `seen` with the top-level window of the given name the moment it is shown, before
// any window manager could move it.
class ShowWatcher : public QObject {
 public:
  ShowWatcher(QString name, std::function<void(QWidget*)> seen) : name_(std::move(name)), seen_(std::move(seen)) {
    qApp->installEventFilter(this);
  }
  bool Seen() const { return shown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && widget && widget->isWindow() && widget->objectName() == name_) {
      shown_ = true;
      seen_(widget);
    }
    return false;
  }

 private:
  QString name_;
  std::function<void(QWidget*)> seen_;
  bool shown_ = false;
};

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class frmDeedholdTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsStandWhereTheLayoutPutsThem_data();
  void controlsStandWhereTheLayoutPutsThem();
  void windowOnScreenBeforeItsContentsShowsThemAtItsSize();
  void textsBeforeTheFirstGame();
  void marqueeMovesOneCharacterPerTick_data();
  void marqueeMovesOneCharacterPerTick();
  void hiddenMarqueeDropsMessagesButKeepsScrolling();
  void marqueeTimerSleepsWhileTheLineIsBlank_data();
  void marqueeTimerSleepsWhileTheLineIsBlank();
  void optionCaptionsShowWhole_data();
  void optionCaptionsShowWhole();
  void optionBoxesSetTheirFlags();
  void freeParkingOffHidesThePotUntilTheNextTurn();
  void programFilesAreFoundBesideOrInstalled_data();
  void programFilesAreFoundBesideOrInstalled();
  void missingProgramPicturesNameEveryPlaceLookedIn();
  void tokenPicturesFallBackAndNamesShowAsTyped_data();
  void tokenPicturesFallBackAndNamesShowAsTyped();
  void unusedTokensStayHidden();
  void turnsPlayThroughTheWindow();
  void offerLeavesThePanelFreeAndStaysWhereMoved();
  void turnWindowsWaitWhileMinimised();
  void turnWindowsArePlacedOverTheBoardBeforeTheyShow_data();
  void turnWindowsArePlacedOverTheBoardBeforeTheyShow();
  void diceRollFromTheKeyboardAndSayTheirFaces_data();
  void diceRollFromTheKeyboardAndSayTheirFaces();
  void closingDuringAMoveEndsTheRollCleanly();
  void startRunsTheNewGameDialog_data();
  void startRunsTheNewGameDialog();
  void pastedNamesShowOnOneLine_data();
  void pastedNamesShowOnOneLine();
  void badOwnPicturesAreReportedByName_data();
  void badOwnPicturesAreReportedByName();
};

// A control placed at the wrong spot misplaces tokens against the board picture.
void frmDeedholdTest::controlsStandWhereTheLayoutPutsThem_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("expected");
  const struct {
    const char* name;
    int left, top, width, height;
  } rows[] = {
      {"imgBoard", 225, 45, 9765, 9765},       {"shpPos_0", 9090, 8775, 585, 675},
      {"shpPos_14", 450, 5355, 585, 675},      {"shpPos_20", 660, 375, 585, 675},
      {"shpPos_32", 9285, 2190, 585, 675},     {"shpPos_40", 810, 8640, 585, 675},
      {"shpContain", 14610, 90, 585, 675},     {"imgPlayer_1", 14775, 300, 240, 240},
      {"imgPlayer_2", 14610, 105, 240, 240},   {"imgPlayer_8", 14775, 525, 240, 240},
      {"lblFreeParkCash", 360, 1050, 750, 195}, {"lblMarquee", 225, 9900, 9795, 255},
      {"fraTurnOptions", 10215, 195, 4905, 8730}, {"imgPlayerIcon", 270, 225, 240, 240},
      {"fraDice", 810, 600, 3060, 1005},       {"imgDice_1", 165, 1395, 495, 495},
      {"imgDice_6", 2640, 1395, 495, 495},     {"tabTurnOptions", 135, 1965, 4650, 6630},
      {"picDice_2", 765, 300, 495, 495},       {"picDice_1", 1725, 300, 495, 495},
      {"imgStar_0", 90, 247, 600, 600},        {"imgStar_1", 2340, 247, 600, 600},
  };
  for (const auto& row : rows) {
    QTest::newRow(row.name) << QString::fromLatin1(row.name) << TwipsRect(row.left, row.top, row.width, row.height);
  }
}

void frmDeedholdTest::controlsStandWhereTheLayoutPutsThem() {
  QFETCH(QString, name);
  QFETCH(QRect, expected);
  HostedWindow window;
  QCOMPARE(window.centralWidget()->size(), QSize(Px(15270), Px(10290)));
  QCOMPARE(Child(window, name)->geometry(), expected);
}

// Which of a window's named controls show.
std::map<QString, bool> ShownControls(const QWidget& window) {
  std::map<QString, bool> shown;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->objectName().isEmpty()) shown[control->objectName()] = control->isVisible();
  }
  return shown;
}

// The program puts its window on screen before it builds what the window shows: the window
// neither grows nor shrinks as its contents come, and shows all of them, as one shown after
// it was built does.
void frmDeedholdTest::windowOnScreenBeforeItsContentsShowsThemAtItsSize() {
  HostedWindow built;
  built.show();
  QVERIFY(QTest::qWaitForWindowExposed(&built));

  HostedWindow window(nullptr, frmDeedhold::Opening::BeforeContents);
  QVERIFY(window.isVisible());
  QCOMPARE(window.size(), built.size());
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QTRY_VERIFY(Child(window, QStringLiteral("imgBoard"))->isVisible());
  QCOMPARE(window.size(), built.size());
  QVERIFY(window.menuBar()->isVisible());
  QCOMPARE(ShownControls(window), ShownControls(built));
}

// The caption a control shows, whatever its kind.
QString Caption(const QObject& control) {
  if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) return frame->title();
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (const auto* menu = qobject_cast<const QMenu*>(&control)) return menu->title();
  if (const auto* action = qobject_cast<const QAction*>(&control)) return action->text();
  return {};
}

// What the main window says before the first game, as it was designed: its title, the
// turn panel, the pot, the pages, the option boxes and the File menu ("&" marks access keys).
void frmDeedholdTest::textsBeforeTheFirstGame() {
  HostedWindow window;
  QCOMPARE(window.windowTitle(), QStringLiteral("Deedhold"));
  const auto* pages = Child<QTabWidget>(window, QStringLiteral("tabTurnOptions"));
  QCOMPARE((QStringList{pages->tabText(0), pages->tabText(1), pages->tabText(2), pages->tabText(3)}),
           (QStringList{"Inventory", "Improvements", "Trade", "Game Options"}));
  const std::map<QString, QString> designed{
      {QStringLiteral("fraTurnOptions"), QStringLiteral("Player 1's Turn")},
      {QStringLiteral("lblPosition"), QStringLiteral("on Go")},
      {QStringLiteral("lblFreeParkCash"), QStringLiteral("$500")},
      {QStringLiteral("chkDAni"), QStringLiteral("Dice Animation")},
      {QStringLiteral("chkDSounds"), QStringLiteral("Dice Sounds")},
      {QStringLiteral("chkMAni"), QStringLiteral("Move Animation")},
      {QStringLiteral("chkMsounds"), QStringLiteral("Move Sounds")},
      {QStringLiteral("chkFreeParkingMoney"), QStringLiteral("Free Parking Money")},
      {QStringLiteral("chkAuction"), QStringLiteral("Auction")},
      {QStringLiteral("chkShowMarquee"), QStringLiteral("Marquee")},
      {QStringLiteral("mnuFile"), QStringLiteral("&File")},
      {QStringLiteral("mnuNewGame"), QStringLiteral("&New Game")},
      {QStringLiteral("mnuExit"), QStringLiteral("E&xit")},
  };
  std::map<QString, QString> shown;
  for (const auto& [name, caption] : designed) shown[name] = Caption(*Child<QObject>(window, name));
  QCOMPARE(shown, designed);
}

// The line must scroll one character per tick, entering at the right edge.
void frmDeedholdTest::marqueeMovesOneCharacterPerTick_data() {
  QTest::addColumn<QStringList>("messages");
  QTest::addColumn<int>("ticks");
  QTest::addColumn<QString>("rightEnd");
  QTest::newRow("nothing queued") << QStringList{} << 3 << Blanks(81);
  QTest::newRow("one letter a tick") << QStringList{"Hello"} << 3 << QStringLiteral("Hel");
  QTest::newRow("blanks follow") << QStringList{"Hi"} << 4 << QStringLiteral("Hi  ");
  QTest::newRow("messages joined") << QStringList{"A", "B", "C"} << 9 << QStringLiteral("A | B | C");
  QTest::newRow("older text leaves at the left")
      << QStringList{QString(100, QLatin1Char('x'))} << 90 << QString(81, QLatin1Char('x'));
  // A queue longer than the line scrolls faster, so the line never falls far behind the game.
  QTest::newRow("a long queue, three a tick") << QStringList{QString(200, QLatin1Char('x'))} << 1
                                              << QString(3, QLatin1Char('x'));
  QTest::newRow("a shorter queue, two a tick")
      << QStringList{QString(100, QLatin1Char('x'))} << 2 << QString(4, QLatin1Char('x'));
}

void frmDeedholdTest::marqueeMovesOneCharacterPerTick() {
  QFETCH(QStringList, messages);
  QFETCH(int, ticks);
  QFETCH(QString, rightEnd);
  HostedWindow window;
  StopMarqueeTimer(window);
  QCOMPARE(MarqueeLine(window), Blanks(81));
  for (const QString& message : messages) Post(window, message.toStdString());
  for (int tick = 0; tick < ticks; ++tick) window.StepMarquee();
  const QString line = MarqueeLine(window);
  QCOMPARE(line.size(), 81);
  QVERIFY2(line.endsWith(rightEnd), qPrintable(line));
  QCOMPARE(line.trimmed(), rightEnd.trimmed());
}

// Off, the line hides and drops new messages; the timer still empties what was queued.
void frmDeedholdTest::hiddenMarqueeDropsMessagesButKeepsScrolling() {
  HostedWindow window;
  window.show();
  StopMarqueeTimer(window);
  auto* marquee = Child<QLabel>(window, QStringLiteral("lblMarquee"));
  Post(window, "AB");

  Child<QCheckBox>(window, QStringLiteral("chkShowMarquee"))->click();
  QVERIFY(!marquee->isVisible());
  QVERIFY(!window.Host().Table().MessageLine);
  Post(window, "lost");
  for (int tick = 0; tick < 3; ++tick) window.StepMarquee();

  Child<QCheckBox>(window, QStringLiteral("chkShowMarquee"))->click();
  QVERIFY(marquee->isVisible());
  QCOMPARE(MarqueeLine(window), Blanks(78) + QStringLiteral("AB "));
  QVERIFY(window.Host().Table().Messages.empty());
}

void frmDeedholdTest::marqueeTimerSleepsWhileTheLineIsBlank_data() {
  QTest::addColumn<QString>("message");
  QTest::newRow("plain") << QStringLiteral("Hi");
  // A name may begin with a blank: the line stays blank for a tick, yet the rest follows.
  QTest::newRow("begins with a blank") << QStringLiteral(" Hi");
}

// An idle game must not wake ten times a second, yet a message must start moving at once
// and scroll right off the line before the timer sleeps again.
void frmDeedholdTest::marqueeTimerSleepsWhileTheLineIsBlank() {
  QFETCH(QString, message);
  HostedWindow window;
  const auto* timer = Child<QTimer>(window, QStringLiteral("Timer1"));
  QVERIFY(!timer->isActive());
  Post(window, message.toStdString());
  QVERIFY(timer->isActive());
  // As many ticks as the message has letters bring it in; its last letter leaves the left
  // end on the 81st tick after that.
  for (int tick = 1; tick < message.size() + 81; ++tick) {
    window.StepMarquee();
    QVERIFY2(timer->isActive(), qPrintable(QStringLiteral("stopped after tick %1").arg(tick)));
    if (tick == message.size()) QVERIFY2(MarqueeLine(window).endsWith(message), qPrintable(MarqueeLine(window)));
  }
  window.StepMarquee();
  QCOMPARE(MarqueeLine(window), Blanks(81));
  QVERIFY(!timer->isActive());

  // A message that arrives while the line still moves joins it without a restart.
  Post(window, "A");
  window.StepMarquee();
  Post(window, "B");
  QVERIFY(timer->isActive());
  window.StepMarquee();
  QVERIFY(MarqueeLine(window).endsWith(QStringLiteral("AB")));
}

// Each box must drive its own option and no other.
void frmDeedholdTest::optionCaptionsShowWhole_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("design");
  QTest::addColumn<qreal>("desktopPoints");
  const struct {
    const char* name;
    int left, top, width;
  } boxes[] = {
      {"chkDAni", 150, 705, 1590},     {"chkDSounds", 150, 1092, 1590},          {"chkMAni", 150, 1479, 1590},
      {"chkMsounds", 150, 1866, 1590}, {"chkFreeParkingMoney", 150, 2253, 1995}, {"chkAuction", 150, 2640, 915},
      {"chkShowMarquee", 135, 3030, 1995},
  };
  for (const qreal points : {9.0, 12.0}) {
    for (const auto& box : boxes) {
      QTest::addRow("%s, desktop font %g pt", box.name, points)
          << QString::fromLatin1(box.name) << TwipsRect(box.left, box.top, box.width, 300) << points;
    }
  }
}

// A caption cut off ("Auctio") hides what the box switches; the boxes keep their places
// and grow only rightwards, within their page, whatever font the desktop uses.
void frmDeedholdTest::optionCaptionsShowWhole() {
  QFETCH(QString, name);
  QFETCH(QRect, design);
  QFETCH(qreal, desktopPoints);
  const QFont desktop = QApplication::font();
  QFont large = desktop;
  large.setPointSizeF(desktopPoints);
  QApplication::setFont(large);
  HostedWindow window;
  QApplication::setFont(desktop);

  auto* box = Child<QCheckBox>(window, name);
  QCOMPARE(box->pos(), design.topLeft());
  QCOMPARE(box->height(), design.height());
  QVERIFY(box->width() >= design.width());
  QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->text()));
  QVERIFY(box->geometry().right() < box->parentWidget()->width());
}

void frmDeedholdTest::optionBoxesSetTheirFlags() {
  // The flags in order: dice and move animation, the pot, the auction, the message line.
  const auto flags = [](const deedhold::GameHost& host) {
    return std::vector<bool>{host.Table().DiceAnimation, host.Table().MoveAnimation, host.Game().OptFreeParkingMoney,
                             host.Game().OptAuction, host.Table().MessageLine};
  };
  const struct {
    const char* box;
    int flag;  // its place in flags(), or -1 for a box that sets nothing
    bool initially;
  } rows[] = {
      {"chkDAni", 0, true},           {"chkDSounds", -1, false}, {"chkMAni", 1, true},
      {"chkMsounds", -1, false},      {"chkFreeParkingMoney", 2, true}, {"chkAuction", 3, false},
      {"chkShowMarquee", 4, true},
  };
  for (const auto& row : rows) {
    HostedWindow window;
    auto* box = Child<QCheckBox>(window, QString::fromLatin1(row.box));
    QCOMPARE(box->isChecked(), row.initially);
    const std::vector<bool> before = flags(window.Host());
    box->click();
    QCOMPARE(box->isChecked(), !row.initially);
    if (row.flag < 0) {
      QCOMPARE(flags(window.Host()), before);
      continue;
    }
    std::vector<bool> changed = before;
    changed[static_cast<std::size_t>(row.flag)] = !row.initially;
    QCOMPARE(flags(window.Host()), changed);
    box->click();
    QCOMPARE(flags(window.Host()), before);
  }
}

void frmDeedholdTest::freeParkingOffHidesThePotUntilTheNextTurn() {
  HostedWindow window;
  window.show();
  QVERIFY(Begin(window, {{"Ann", 1, ""}, {"Bob", 2, ""}}));
  auto* pot = Child<QLabel>(window, QStringLiteral("lblFreeParkCash"));
  auto* option = Child<QCheckBox>(window, QStringLiteral("chkFreeParkingMoney"));
  QVERIFY(pot->isVisible());
  QCOMPARE(pot->text(), QStringLiteral("$0"));

  option->click();
  QVERIFY(!pot->isVisible());
  option->click();
  QVERIFY(!pot->isVisible());
  window.Game().EndTurn(false);
  QCoreApplication::processEvents();  // the host settles the turn from a queued call
  QVERIFY(pot->isVisible());

  option->click();
  window.Game().EndTurn(false);
  QCoreApplication::processEvents();
  QVERIFY(!pot->isVisible());
}

// The pictures sit beside the program in a build folder and under share/deedhold once
// installed; the build folder's copy wins, and with neither the message names the file
// beside the program.
void frmDeedholdTest::programFilesAreFoundBesideOrInstalled_data() {
  QTest::addColumn<QStringList>("present");  // files below the temporary root
  QTest::addColumn<QString>("wanted");
  QTest::addColumn<QString>("found");
  QTest::newRow("beside") << QStringList{"bin/Icon1.gif"} << "Icon1.gif" << "bin/Icon1.gif";
  QTest::newRow("installed") << QStringList{"share/deedhold/Icon1.gif"} << "Icon1.gif" << "share/deedhold/Icon1.gif";
  QTest::newRow("beside wins")
      << QStringList{"bin/Icon1.gif", "share/deedhold/Icon1.gif"} << "Icon1.gif" << "bin/Icon1.gif";
  QTest::newRow("installed, any letter case")
      << QStringList{"share/deedhold/props/DOVRE.GIF"} << "Props/Dovre.gif" << "share/deedhold/props/DOVRE.GIF";
  QTest::newRow("neither") << QStringList{"share/other/Icon1.gif"} << "Icon1.gif" << "bin/Icon1.gif";
}

void frmDeedholdTest::programFilesAreFoundBesideOrInstalled() {
  QFETCH(QStringList, present);
  QFETCH(QString, wanted);
  QFETCH(QString, found);
  QTemporaryDir root;
  QVERIFY(root.isValid());
  QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
  for (const QString& file : present) {
    QVERIFY(QDir(root.path()).mkpath(QFileInfo(file).path()));
    QFile picture(root.filePath(file));
    QVERIFY(picture.open(QIODevice::WriteOnly));
  }
  QCOMPARE(deedhold::ui::FindProgramFile(root.filePath(QStringLiteral("bin")), wanted), root.filePath(found));
}

// A packager who reads where a shipped picture is missing must learn every place it may go.
void frmDeedholdTest::missingProgramPicturesNameEveryPlaceLookedIn() {
  const QString program = QCoreApplication::applicationDirPath();
  const QString installed = QDir::cleanPath(program + QStringLiteral("/../share/deedhold"));
  QCOMPARE(deedhold::ui::LoadProgramPicture(QStringLiteral("Props/Nowhere.gif")).Error,
           QStringLiteral("Picture not found: %1/Props/Nowhere.gif or %2/Props/Nowhere.gif").arg(program, installed));
}

// A token's picture never fails the game: a bad file gives way to a built-in picture and
// is named on the message line.
void frmDeedholdTest::tokenPicturesFallBackAndNamesShowAsTyped_data() {
  QTest::addColumn<int>("iconNum");
  QTest::addColumn<QString>("iconFile");  // "<own>" and "<text>" are made by the test
  QTest::addColumn<QString>("expectedPicture");
  QTest::addColumn<QString>("reported");
  QTest::newRow("built-in") << 3 << "" << "Icon3.gif" << "";
  QTest::newRow("own picture") << 99 << "<own>" << "<own>" << "";
  QTest::newRow("own picture missing") << 99 << "/no/such/Token.gif" << "Icon1.gif" << "Token.gif";
  QTest::newRow("own file not a picture") << 99 << "<text>" << "Icon1.gif" << "notes.gif";
  QTest::newRow("built-in file missing") << 42 << "" << "token1.png" << "Icon42.gif";
}

void frmDeedholdTest::tokenPicturesFallBackAndNamesShowAsTyped() {
  QFETCH(int, iconNum);
  QFETCH(QString, iconFile);
  QFETCH(QString, expectedPicture);
  QFETCH(QString, reported);
  QTemporaryDir folder;
  QImage own(20, 20, QImage::Format_RGB32);
  own.fill(Qt::magenta);
  QVERIFY(own.save(folder.filePath("own.png")));
  QFile text(folder.filePath("notes.gif"));
  QVERIFY(text.open(QIODevice::WriteOnly));
  text.write("not a picture");
  text.close();
  const auto resolve = [&](const QString& name) {
    if (name == "<own>") return folder.filePath("own.png");
    if (name == "<text>") return folder.filePath("notes.gif");
    return name;
  };
  const QString hostile = QStringLiteral("<b>Al & Bo</b>");

  HostedWindow window;
  StopMarqueeTimer(window);
  QVERIFY(Begin(window, {{hostile.toStdString(), iconNum, resolve(iconFile).toStdString()}, {"Bob", 2, ""}}));

  auto* token = Child<QLabel>(window, QStringLiteral("imgPlayer_1"));
  QImage expected;
  if (expectedPicture == "<own>") {
    expected = own;
  } else if (expectedPicture.startsWith("token")) {
    expected = deedhold::ui::BuiltInPicture(expectedPicture).toImage();
  } else {
    expected = deedhold::ui::LoadProgramPicture(expectedPicture).Pixmap.toImage();
  }
  QCOMPARE(token->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
           expected.convertToFormat(QImage::Format_RGB32));
  const QString messages = QString::fromStdString(window.Host().Table().Messages);
  QVERIFY2(reported.isEmpty() ? messages.isEmpty() : messages.contains(reported), qPrintable(messages));

  QCOMPARE(ShownToolTip(token->toolTip()), hostile);
  QCOMPARE(Child<QGroupBox>(window, QStringLiteral("fraTurnOptions"))->title(),
           QStringLiteral("<b>Al && Bo</b>'s Turn..."));  // "&" is shown, not an access key
  QCOMPARE(Child<QLabel>(window, QStringLiteral("imgPlayerIcon"))->pixmap().toImage(), token->pixmap().toImage());
}

void frmDeedholdTest::unusedTokensStayHidden() {
  HostedWindow window;
  window.show();
  QVERIFY(Begin(window, {{"Ann", 1, ""}, {"Bob", 2, ""}, {"Cy", 3, ""}}));
  for (int player = 1; player <= 8; ++player) {
    QCOMPARE(Child(window, QStringLiteral("imgPlayer_%1").arg(player))->isVisible(), player <= 3);
  }
}

// Whole turns through the real window: a click starts a roll, the token walks to its
// space, the Go salary is paid, and a click during the move starts nothing.
void frmDeedholdTest::diceRollFromTheKeyboardAndSayTheirFaces_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Space") << int(Qt::Key_Space);
  QTest::newRow("Return, not the mortgage shortcut") << int(Qt::Key_Return);
}

// A player without a mouse reaches the dice with Tab, left die first, and rolls with a key;
// a screen reader hears what each die shows.
void frmDeedholdTest::diceRollFromTheKeyboardAndSayTheirFaces() {
  QFETCH(int, key);
  ScriptedRandom random;
  HostedWindow window(&random);
  modDeedhold& game = window.Game();
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  StopMarqueeTimer(window);
  QVERIFY(Begin(window, {{"Ann", 1, ""}, {"Bob", 2, ""}}));
  window.Host().SetTableOptions(false, false, true);
  game.ShowTurn(1);
  deedhold::testing::ArrangeOwner(game, 1, 1);
  auto* die1 = Child(window, QStringLiteral("picDice_1"));
  auto* die2 = Child(window, QStringLiteral("picDice_2"));
  QCOMPARE(die1->accessibleName(), QStringLiteral("Die 1"));
  die2->setFocus();
  QTest::keyClick(die2, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), die1);

  die2->setFocus();
  random.Roll(2, 1);  // Ann: Go -> Quenby Avenue, whose offer waits without blocking
  QTest::keyClick(die2, static_cast<Qt::Key>(key));
  QCOMPARE(die1->accessibleDescription(), QStringLiteral("Die 1 shows 2"));
  QCOMPARE(die2->accessibleDescription(), QStringLiteral("Die 2 shows 1"));
  QVERIFY(random.Values.empty());
  QCOMPARE(game.Players(1).Pos, Integer{3});
  QVERIFY(!game.Players(1).Owned(1).Mortgaged);
}

// A minimised game keeps its turn windows back until it is restored, then opens the one
// its decision waits for.
void frmDeedholdTest::turnWindowsWaitWhileMinimised() {
  HostedWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QVERIFY(Begin(window, {{"Ann", 1, ""}, {"Bob", 2, ""}}));
  window.showMinimized();
  modDeedhold& game = window.Game();
  game.Players(1).Pos = 6;  // Pradel Avenue, for sale
  game.ResolveLanding();
  deedhold::testing::OpenAnnouncedWindows(game);
  QVERIFY(window.findChild<QDialog*>(QStringLiteral("frmBuyProp")) == nullptr);
  window.showNormal();
  deedhold::testing::OpenAnnouncedWindows(game);
  auto* offer = window.findChild<QDialog*>(QStringLiteral("frmBuyProp"));
  QVERIFY(offer != nullptr && offer->isVisible());
}

// An offer over the panel hides the options, the tabs and the property list that stay
// usable while it is open; moved aside, the next offer must not jump back.
void frmDeedholdTest::offerLeavesThePanelFreeAndStaysWhereMoved() {
  HostedWindow window;
  modDeedhold& game = window.Game();
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  StopMarqueeTimer(window);
  QVERIFY(Begin(window, {{"Ann", 1, ""}, {"Bob", 2, ""}}));
  const auto globalRect = [](const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
  const QRect panel = globalRect(Child(window, QStringLiteral("fraTurnOptions")));
  const QRect board = globalRect(Child(window, QStringLiteral("imgBoard")));
  const auto landOn = [&game](Integer space) {
    game.Players(game.CurPlayer).Pos = space;
    game.ResolveLanding();
    deedhold::testing::OpenAnnouncedWindows(game);  // the offer opens from a queued call
  };
  const auto shownOffer = [] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->objectName() == QLatin1String("frmBuyProp") && top->isVisible()) return top;
    }
    return static_cast<QWidget*>(nullptr);
  };

  landOn(6);
  QWidget* offer = shownOffer();
  QVERIFY(offer != nullptr);
  QVERIFY(!offer->frameGeometry().intersects(panel));
  QVERIFY(board.contains(offer->frameGeometry()));

  const QPoint movedTo = board.topLeft() + QPoint(5, 5);
  offer->move(movedTo);
  Child<QPushButton>(*offer, QStringLiteral("cmdDontBuy"))->click();
  QCOMPARE(game.CurPlayer, Integer{2});
  landOn(8);
  offer = shownOffer();
  QVERIFY(offer != nullptr);
  QCOMPARE(offer->pos(), movedTo);
}

// A window shown where the window manager chooses reports a wrong place to a screen
// magnifier until the manager answers; each turn window is placed over the board before it
// shows, so its first place is its real one.
void frmDeedholdTest::turnWindowsArePlacedOverTheBoardBeforeTheyShow_data() {
  QTest::addColumn<QString>("windowName");
  QTest::addColumn<int>("space");
  QTest::addColumn<int>("cash");
  QTest::newRow("income tax") << "frmIncomeTax" << 4 << 1500;
  QTest::newRow("raise money") << "frmFindMoney" << 38 << 50;  // Luxury Tax, $75 due
}

void frmDeedholdTest::turnWindowsArePlacedOverTheBoardBeforeTheyShow() {
  QFETCH(QString, windowName);
  QFETCH(int, space);
  QFETCH(int, cash);
  HostedWindow window;
  modDeedhold& game = window.Game();
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  StopMarqueeTimer(window);
  QVERIFY(Begin(window, {{"Ann", 1, ""}, {"Bob", 2, ""}}));
  const QWidget* board = Child(window, QStringLiteral("imgBoard"));
  const QPoint boardCentre = QRect(board->mapToGlobal(QPoint(0, 0)), board->size()).center();

  QPoint shownCentre;
  ShowWatcher watcher(windowName, [&](QWidget* shown) { shownCentre = shown->geometry().center(); });
  if (windowName == QLatin1String("frmIncomeTax")) {
    AnswerModal<QDialog>([](QDialog* tax) { Child<QPushButton>(*tax, QStringLiteral("cmd200"))->click(); });
  }
  deedhold::testing::ArrangeCash(game, 1, cash);
  game.Players(1).Pos = space;
  game.ResolveLanding();
  deedhold::testing::OpenAnnouncedWindows(game);
  QVERIFY(watcher.Seen());
  QVERIFY2((shownCentre - boardCentre).manhattanLength() <= 1,
           qPrintable(QStringLiteral("shown at %1,%2; the board's centre is %3,%4")
                          .arg(shownCentre.x()).arg(shownCentre.y()).arg(boardCentre.x()).arg(boardCentre.y())));
}

void frmDeedholdTest::turnsPlayThroughTheWindow() {
  ScriptedRandom random;
  HostedWindow window(&random);
  modDeedhold& game = window.Game();
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  StopMarqueeTimer(window);
  Child<QCheckBox>(window, QStringLiteral("chkDAni"))->click();
  QVERIFY(Begin(window, {{"Ann", 1, ""}, {"Bob", 2, ""}}));
  game.Players(1).Pos = 30;
  game.PlaceToken(1);
  auto* die1 = Child(window, QStringLiteral("picDice_1"));
  auto* die2 = Child(window, QStringLiteral("picDice_2"));

  random.Roll(4, 6);  // Ann: 30 -> 0, passing Go
  random.Roll(4, 6);  // Bob: 0 -> 10
  auto* token = Child(window, QStringLiteral("imgPlayer_1"));
  const QPoint onGo(Px(9090 + 165), Px(8775 + 210));
  QTest::mouseClick(die2, Qt::LeftButton);
  // The roll is decided at once, while the token still walks on the board.
  QCOMPARE(game.Players(1).Pos, Integer{0});
  QCOMPARE(game.Players(1).Cash, 1700);
  QVERIFY(window.Host().Table().Messages.find("Ann passed go, Ann collects $200") != std::string::npos);
  QVERIFY(token->pos() != onGo);
  // The position text follows Ann's walking token, though the turn has passed to Bob.
  QCOMPARE(Child<QLabel>(window, QStringLiteral("lblPosition"))->text(),
           QString::fromStdString(deedhold::texts::PositionOn(game, 31)));
  // A click during the walk hurries it, and rolls nothing.
  QTest::mouseClick(die1, Qt::LeftButton);
  QCOMPARE(random.Values.size(), std::size_t{2});  // Bob's roll is still unused
  QCOMPARE(token->pos(), onGo);
  QCOMPARE(game.CurPlayer, Integer{2});
  QCOMPARE(Child<QGroupBox>(window, QStringLiteral("fraTurnOptions"))->title(), QStringLiteral("Bob's Turn..."));

  Child<QCheckBox>(window, QStringLiteral("chkMAni"))->click();
  QTest::mouseClick(die1, Qt::LeftButton);
  QCOMPARE(game.Players(2).Pos, Integer{10});
  QCOMPARE(game.Players(2).Cash, 1500);
  QCOMPARE(Child(window, QStringLiteral("imgPlayer_2"))->pos(), QPoint(Px(270 + 0), Px(9135 + 15)));
  QCOMPARE(game.CurPlayer, Integer{1});
  QCOMPARE(game.Waiting.Kind, deedhold::Decision::Roll);
  auto* position = Child<QLabel>(window, QStringLiteral("lblPosition"));
  QCOMPARE(position->text(), QStringLiteral("on Go"));
  // The position text keeps its place and is never clipped.
  QCOMPARE(position->pos(), TwipsRect(810, 255, 435, 195).topLeft());
  QVERIFY(position->width() >= position->fontMetrics().horizontalAdvance(position->text()));
}

// Closing the window while a roll is shown closes it at once: the roll was settled before
// the showing began, and the showing stops.
void frmDeedholdTest::closingDuringAMoveEndsTheRollCleanly() {
  ScriptedRandom random;
  HostedWindow window(&random);
  modDeedhold& game = window.Game();
  QSignalSpy closing(&window, &frmDeedhold::Closing);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  Child<QCheckBox>(window, QStringLiteral("chkDAni"))->click();
  QVERIFY(Begin(window, {{"Ann", 1, ""}, {"Bob", 2, ""}}));

  random.Roll(4, 6);
  auto* token = Child(window, QStringLiteral("imgPlayer_1"));
  QTest::mouseClick(Child(window, QStringLiteral("picDice_1")), Qt::LeftButton);
  const QPoint walking = token->pos();
  window.close();

  QCOMPARE(closing.count(), 1);
  QVERIFY(!window.isVisible());
  QCOMPARE(game.Waiting.Kind, deedhold::Decision::Roll);  // Ann rolled, Bob's dice wait
  QCOMPARE(game.Players(1).Pos, Integer{10});
  QCOMPARE(game.CurPlayer, Integer{2});
  // Nothing walks on: no step of the showing is due any more.
  QVERIFY(!Child<QTimer>(window, QStringLiteral("tmrShowing"))->isActive());
  QCoreApplication::processEvents();
  QCOMPARE(token->pos(), walking);
}

// The program's start: the dialog's three ways out.
void frmDeedholdTest::startRunsTheNewGameDialog_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<bool>("goesOn");
  QTest::addColumn<int>("players");
  QTest::newRow("begin") << "cmdStart" << true << 4;
  QTest::newRow("cancel") << "cmdCancel" << true << 0;
  QTest::newRow("exit") << "cmdExit" << false << 0;
}

void frmDeedholdTest::startRunsTheNewGameDialog() {
  QFETCH(QString, button);
  QFETCH(bool, goesOn);
  QFETCH(int, players);
  HostedWindow window;
  AnswerModal<deedhold::ui::frmNewGame>([button](deedhold::ui::frmNewGame* dialog) {
    Child<QPushButton>(*dialog, button)->click();
  });
  QCOMPARE(window.Start(), goesOn);
  QVERIFY(window.isVisible());
  QCOMPARE(static_cast<int>(window.Game().NumPlayers), players);
  QCOMPARE(window.Game().Waiting.Kind, players > 0 ? deedhold::Decision::Roll : deedhold::Decision::NoGame);
}

// A name pasted with control characters would break the message line and the captions in
// two or turn them round; the limit of 15 characters must never split a letter from its accent.
void frmDeedholdTest::pastedNamesShowOnOneLine_data() {
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("name");
  QTest::newRow("line break") << "Ann\nBob" << "Ann Bob";
  QTest::newRow("tab, CR and LF") << "Ann\tBob\r\n" << "Ann Bob  ";
  QTest::newRow("C1 control") << QStringLiteral("Zo\u00EB\u0085Ray") << QStringLiteral("Zo\u00EB Ray");
  QTest::newRow("line separator") << QStringLiteral("Ann\u2028Bob") << "Ann Bob";
  // Invisible direction controls would turn the rest of each caption and line round.
  QTest::newRow("right-to-left override") << QStringLiteral("Ann\u202E") << "Ann ";
  QTest::newRow("embedding and pop") << QStringLiteral("Ann\u202BLee\u202C") << "Ann Lee ";
  QTest::newRow("isolate and marks") << QStringLiteral("Ann\u2067Lee\u200F\u061C\u2069")
                                     << "Ann Lee   ";
  // Right-to-left names read as typed, and so does the text around them.
  QTest::newRow("Hebrew") << QStringLiteral("\u05E9\u05E8\u05D4") << QStringLiteral("\u05E9\u05E8\u05D4");
  QTest::newRow("Arabic") << QStringLiteral("\u0644\u064A\u0644\u0649") << QStringLiteral("\u0644\u064A\u0644\u0649");
  QTest::newRow("accent on the 15th letter") << QStringLiteral("Bartholomew Abe\u0301rcrombie")
                                             << QStringLiteral("Bartholomew Abe\u0301");
}

void frmDeedholdTest::pastedNamesShowOnOneLine() {
  QFETCH(QString, pasted);
  QFETCH(QString, name);
  ScriptedRandom random;
  HostedWindow window(&random);
  StopMarqueeTimer(window);
  QString boxText, frameCaption;
  AnswerModal<deedhold::ui::frmNewGame>([&](deedhold::ui::frmNewGame* dialog) {
    auto* box = Child<QLineEdit>(*dialog, QStringLiteral("txtPlayerName"));
    box->selectAll();
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    boxText = box->text();
    frameCaption = Child<QGroupBox>(*dialog, QStringLiteral("fraPlayer"))->title();
    Child<QCheckBox>(*dialog, QStringLiteral("chkRandomFirst"))->setChecked(false);
    Child<QPushButton>(*dialog, QStringLiteral("cmdStart"))->click();
  });
  QVERIFY(window.Start());
  QCOMPARE(boxText, name);
  QCOMPARE(frameCaption, QStringLiteral("#1 (%1)").arg(name));
  QVERIFY2(ReadsAsWritten(frameCaption, name), qPrintable(frameCaption));
  const QString turnCaption = Child<QGroupBox>(window, QStringLiteral("fraTurnOptions"))->title();
  QCOMPARE(turnCaption, name + QStringLiteral("'s Turn..."));
  QVERIFY2(ReadsAsWritten(turnCaption, name), qPrintable(turnCaption));

  // Doubles onto the jail corner post a message with the name and end nowhere else.
  Child<QCheckBox>(window, QStringLiteral("chkDAni"))->click();
  Child<QCheckBox>(window, QStringLiteral("chkMAni"))->click();
  random.Roll(5, 5);
  QTest::mouseClick(Child(window, QStringLiteral("picDice_1")), Qt::LeftButton);
  while (!window.Host().Table().Messages.empty()) window.StepMarquee();
  const QString line = MarqueeLine(window);
  QVERIFY2(line.endsWith(name + QStringLiteral(" rolls doubles.")), qPrintable(line));
  QVERIFY2(!line.contains(QLatin1Char('\n')), qPrintable(line));
  QVERIFY2(ReadsAsWritten(line, name), qPrintable(line));
}

// Whatever stands at the path of a player's own picture, the game starts with the built-in
// token and the message line says which file failed and how.
void frmDeedholdTest::badOwnPicturesAreReportedByName_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("message");  // %1 is the path
  QTest::newRow("no path") << "none" << "No picture file chosen";
  QTest::newRow("nothing there") << "missing" << "Picture not found: %1";
  QTest::newRow("link to nothing") << "dangling link" << "Picture not found: %1";
  QTest::newRow("line break in the file name") << "line break" << "Picture not found: %1";
  QTest::newRow("folder") << "folder" << "Not a picture file: %1";
  QTest::newRow("device") << "device" << "Not a picture file: %1";
  QTest::newRow("named pipe") << "pipe" << "Not a picture file: %1";
  QTest::newRow("loop of links") << "loop" << "Not a picture file: %1";
  QTest::newRow("text") << "text" << "Not a picture file: %1";
  QTest::newRow("no right to read") << "unreadable" << "Picture file cannot be read: %1";
  QTest::newRow("too many bytes") << "big file" << "Picture too large to load: %1";
  QTest::newRow("too many pixels") << "big image" << "Picture too large to load: %1";
  QTest::newRow("cut off") << "cut off" << "Picture file is damaged: %1";
  // Looks regular, but some such files wait for ever for something to read (/proc/kmsg).
  QTest::newRow("a file of the kernel's") << "kernel" << "Picture file cannot be read: %1";
}

void frmDeedholdTest::badOwnPicturesAreReportedByName() {
  QFETCH(QString, kind);
  QFETCH(QString, message);
  QTemporaryDir folder;
  QString path = folder.filePath(QStringLiteral("token.gif"));
  if (kind == "none") path.clear();
  if (kind == "missing") path = QStringLiteral("/no/such/Token.gif");
  if (kind == "dangling link") QVERIFY(QFile::link(folder.filePath("gone.gif"), path));
  if (kind == "line break") path = folder.filePath(QStringLiteral("line\nbreak.gif"));
  if (kind == "folder") QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("token.gif")));
  if (kind == "device") path = QStringLiteral("/dev/null");
  if (kind == "pipe") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  if (kind == "loop") {
    QVERIFY(QFile::link(path, folder.filePath("other.gif")));
    QVERIFY(QFile::link(folder.filePath("other.gif"), path));
  }
  if (kind == "text") QVERIFY(WriteFile(path, "notes, not a picture"));
  if (kind == "unreadable" && !MakeUnreadable(path)) QSKIP("every file here is readable");
  if (kind == "big file") QVERIFY(WriteFile(path, QByteArray(9 * 1024 * 1024, 'x')));
  if (kind == "big image") QVERIFY(WriteFile(path, HugeImageHeader()));
  if (kind == "cut off") QVERIFY(WriteFile(path, CutOffPicture()));
  if (kind == "kernel") path = QStringLiteral("/proc/self/status");

  HostedWindow window;
  StopMarqueeTimer(window);
  QVERIFY(Begin(window, {{"Ann", deedhold::kCustomIcon, path.toStdString()}, {"Bob", 2, ""}}));
  const QString expected = message.contains("%1") ? message.arg(path).replace('\n', ' ') : message;
  QCOMPARE(QString::fromStdString(window.Host().Table().Messages), expected);
  QCOMPARE(Child<QLabel>(window, QStringLiteral("imgPlayer_1"))->pixmap().toImage(),
           deedhold::ui::LoadProgramPicture(QStringLiteral("Icon1.gif")).Pixmap.toImage());
}

#include "tests/support/WidgetTests.h"
DEEDHOLD_WIDGET_TEST(frmDeedholdTest)
#include "frmDeedholdTest.moc"
