/*
 * The new-game dialog: a first page that sets up each seat (name, computer flag, token picture,
 * place in the turn order) and two list pages for resuming saved or recent games. Each seat's
 * choices live in per-seat stores indexed from 1, and the vertical bar picks which seat the player
 * frame edits. CurPlayerChanged loads a seat's stores into the controls, and each control's
 * handler writes back to the seat CurrentPlayer() names. Begin turns the first `count` seats into
 * setups for the host's new game; a resume request from either list goes to the host, and the
 * dialog closes only if it succeeds.
 */
#include "ui/setup/frmNewGame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "engine/Game.h"
#include "host/GameHost.h"
#include "engine/Texts.h"
#include "ui/common/ControlNames.h"
#include "ui/common/PasteGuard.h"
#include "ui/common/Pictures.h"
#include "ui/common/PlayerName.h"
#include "ui/common/PlainText.h"
#include "ui/main/Form1.h"
#include "ui/common/PlainMessage.h"
#include "ui/setup/SavedGamesPage.h"
#include "saves/GameKeeper.h"

namespace deedhold::ui {

namespace {

// Side in pixels of every token picture; the label scales its pixmap to fit.
constexpr int kIconSize = 16;
// The player count the dialog opens with; it also sets the current-player bar's first maximum and
// how many order places show at first.
constexpr int kFirstPlayers = 4;
constexpr int kMinPlayers = 2;

const char* const kPictureFilters =
    "Bitmaps (*.bmp);;Gif files (*.gif);;JPG files (*.jpg);;JPEG files (*.jpeg);;All Files (*)";

// Sets the object name and hands back the same pointer, so a widget can be made and named in one
// expression.
template <class Widget>
Widget* Named(Widget* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

// Tab reaches the bar and the arrow keys move it; a screen reader names it and speaks its value.
void ReachByKeyboard(QScrollBar* bar, const char* name) {
  bar->setFocusPolicy(Qt::StrongFocus);
  bar->setAccessibleName(QString::fromLatin1(name));
}

QLabel* IconPicture(const QString& name) {
  auto* picture = Named(new QLabel, name);
  picture->setFixedSize(kIconSize, kIconSize);
  picture->setScaledContents(true);
  return picture;
}

}  // namespace

// Seat n starts with default name n, built-in picture n and place n, so the places begin as the
// permutation 1..kSlots and each built-in picture has one holder.
frmNewGame::frmNewGame(GameHost& host, QWidget* parent) : QDialog(parent), host_(host), game_(host.Game()) {
  setObjectName(QStringLiteral("frmNewGame"));
  for (int slot = 1; slot <= kSlots; ++slot) {
    PlayerNames(slot) = QString::fromStdString(texts::DefaultPlayerName(slot));
    PlayerIcons(slot) = slot;
    PlayerOrder(slot) = static_cast<Integer>(slot);
  }

  // Tabs are added in the order new game, saved, recent, so gamePages_(n) sits at tab index n;
  // TabChanged relies on this.
  SSTab1_ = Named(new QTabWidget, QStringLiteral("SSTab1"));
  SSTab1_->addTab(BuildNewGamePage(), QStringLiteral("New Game"));
  gamePages_(1) = new SavedGamesPage(SavedGamesPage::Shelf::Saved, host_.Keeper());
  gamePages_(2) = new SavedGamesPage(SavedGamesPage::Shelf::Recent, host_.Keeper());
  SSTab1_->addTab(gamePages_(1), QStringLiteral("Load Game"));
  SSTab1_->addTab(gamePages_(2), QStringLiteral("Recent Games"));
  for (SavedGamesPage* page : gamePages_) connect(page, &SavedGamesPage::ResumeRequested, this, &frmNewGame::ResumeGame);
  connect(SSTab1_, &QTabWidget::currentChanged, this, &frmNewGame::TabChanged);

  auto* command1 = Named(new QPushButton(QStringLiteral("Command1")), QStringLiteral("Command1"));
  connect(command1, &QPushButton::clicked, this, &frmNewGame::ShowPropertyList);

  auto* window = new QVBoxLayout(this);
  window->addWidget(SSTab1_);
  window->addWidget(command1, 0, Qt::AlignLeft);
  // The dialog takes its layout's size and cannot be resized by the user.
  window->setSizeConstraint(QLayout::SetFixedSize);

  // A picture that fails to load is reported through the host, and its label still gets the pixmap
  // that came back.
  for (int choice = 1; choice <= kSlots; ++choice) {
    const LoadedPicture icon = LoadProgramPicture(QString::fromStdString(TokenFileName(choice)));
    if (!icon.ok()) host_.Post(icon.Error.toStdString());
    imgIcon_(choice)->setPixmap(icon.Pixmap);
  }
  // Runs after the built-in pictures are loaded, since it copies the current seat's picture from
  // its label.
  ShowChosenPicture();
  // Only a button that already belongs to the dialog becomes its lasting default; made
  // default before, the first button Tab reached would take the role, and Enter with it.
  TabChanged(SSTab1_->currentIndex());
  txtPlayerName_->setFocus();
}

QWidget* frmNewGame::BuildNewGamePage() {
  auto* page = new QWidget;
  auto* columns = new QHBoxLayout(page);
  columns->addWidget(BuildLeftColumn());
  columns->addWidget(BuildCurrentPlayerColumn());
  columns->addWidget(BuildPlayerFrame(), 1);
  return page;
}

QWidget* frmNewGame::BuildLeftColumn() {
  auto* column = new QWidget;
  auto* rows = new QVBoxLayout(column);
  rows->setContentsMargins(0, 0, 0, 0);

  auto* frame1 = Named(new QGroupBox(QStringLiteral("Number Of Players")), QStringLiteral("Frame1"));
  QFont bold = frame1->font();
  bold.setBold(true);
  frame1->setFont(bold);
  txtPlayers_ = Named(new QLineEdit(QString::number(kFirstPlayers)), QStringLiteral("txtPlayers"));
  // The count is changed only through the bar; NumPlayersChanged writes it here.
  txtPlayers_->setReadOnly(true);
  txtPlayers_->setFixedWidth(32);
  hscNumPlayers_ = Named(new QScrollBar(Qt::Horizontal), QStringLiteral("hscNumPlayers"));
  // A page step of 1 makes a click in the trough move the count by one, like an arrow.
  hscNumPlayers_->setRange(kMinPlayers, kSlots);
  hscNumPlayers_->setPageStep(1);
  hscNumPlayers_->setValue(kFirstPlayers);
  ReachByKeyboard(hscNumPlayers_, texts::kNumPlayersName);
  // The filter turns Left and Right into steps down and up; see eventFilter.
  hscNumPlayers_->installEventFilter(this);
  QFont normal = bold;  // the frame's title alone is bold
  normal.setBold(false);
  txtPlayers_->setFont(normal);
  auto* count = new QHBoxLayout(frame1);
  count->addWidget(txtPlayers_);
  count->addWidget(hscNumPlayers_, 1);
  // Connected after setValue: NumPlayersChanged uses the current-player bar and the order places,
  // which are built later.
  connect(hscNumPlayers_, &QScrollBar::valueChanged, this, &frmNewGame::NumPlayersChanged);
  rows->addWidget(frame1);

  auto* fraOptions = Named(new QGroupBox(QStringLiteral("Options")), QStringLiteral("fraOptions"));
  auto* options = new QVBoxLayout(fraOptions);
  // The handicaps are not part of the game: they stay off.
  for (const auto& [name, caption] : {std::pair{"chkHandCash", "Handicap ($)"},
                                      std::pair{"chkHandProp", "Handicap (Properties)"}}) {
    auto* handicap = Named(new QCheckBox(QString::fromLatin1(caption)), QString::fromLatin1(name));
    handicap->setEnabled(false);
    options->addWidget(handicap);
  }
  chkRandomFirst_ = Named(new QCheckBox(QStringLiteral("Randomly  Select Play Order")), QStringLiteral("chkRandomFirst"));
  // Ticked at first to match the order frame, which starts hidden.
  chkRandomFirst_->setChecked(true);
  connect(chkRandomFirst_, &QCheckBox::toggled, this, &frmNewGame::RandomOrderToggled);
  options->addWidget(chkRandomFirst_);
  rows->addWidget(fraOptions);

  cmdStart_ = Named(new QPushButton(QStringLiteral("&Begin")), QStringLiteral("cmdStart"));
  connect(cmdStart_, &QPushButton::clicked, this, &frmNewGame::BeginClicked);
  auto* cmdCancel = Named(new QPushButton(QStringLiteral("&Cancel")), QStringLiteral("cmdCancel"));
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);  // as Esc and the title bar do
  auto* cmdExit = Named(new QPushButton(QStringLiteral("E&xit Deedhold")), QStringLiteral("cmdExit"));
  // Closes with a result of its own, so the caller can tell Exit apart from Begin (accepted) and
  // Cancel (rejected).
  connect(cmdExit, &QPushButton::clicked, this, [this] { done(kExitProgram); });
  for (QPushButton* button : {cmdStart_, cmdCancel, cmdExit}) rows->addWidget(button);
  rows->addStretch();
  return column;
}

QWidget* frmNewGame::BuildCurrentPlayerColumn() {
  auto* frame3 = Named(new QGroupBox(QStringLiteral("#")), QStringLiteral("Frame3"));
  vscCurPlayer_ = Named(new QScrollBar(Qt::Vertical), QStringLiteral("vscCurPlayer"));
  // The maximum follows the player count: NumPlayersChanged keeps it equal, so only seats in play
  // can be edited.
  vscCurPlayer_->setRange(1, kFirstPlayers);
  vscCurPlayer_->setPageStep(1);
  ReachByKeyboard(vscCurPlayer_, texts::kCurPlayerName);
  // Connected after setRange: moving the value into range would otherwise run CurPlayerChanged
  // before the player frame's controls exist.
  connect(vscCurPlayer_, &QScrollBar::valueChanged, this, &frmNewGame::CurPlayerChanged);
  auto* column = new QVBoxLayout(frame3);
  column->addWidget(vscCurPlayer_, 0, Qt::AlignHCenter);
  return frame3;
}

QWidget* frmNewGame::BuildPlayerFrame() {
  fraPlayer_ = Named(new QGroupBox, QStringLiteral("fraPlayer"));
  txtPlayerName_ = Named(new QLineEdit(PlayerNames(1)), QStringLiteral("txtPlayerName"));
  connect(txtPlayerName_, &QLineEdit::textChanged, this, &frmNewGame::NameChanged);
  GuardPaste(txtPlayerName_);
  imgPlayerIcon_ = IconPicture(QStringLiteral("imgPlayerIcon"));
  ShowPlayerCaption(1, PlayerNames(1));

  auto* nameLine = new QHBoxLayout;
  nameLine->addWidget(txtPlayerName_, 1);
  nameLine->addWidget(imgPlayerIcon_);
  // A computer seat keeps its name: the players still tell the seats apart by it.
  chkComputer_ = Named(new QCheckBox(QStringLiteral("Co&mputer")), QStringLiteral("chkComputer"));
  connect(chkComputer_, &QCheckBox::toggled, this, &frmNewGame::ComputerToggled);
  auto* rows = new QVBoxLayout(fraPlayer_);
  rows->addLayout(nameLine);
  rows->addWidget(chkComputer_);
  rows->addWidget(BuildIconFrame());
  rows->addWidget(BuildOrderFrame());
  rows->addStretch();
  return fraPlayer_;
}

QWidget* frmNewGame::BuildIconFrame() {
  auto* fraIcon = Named(new QGroupBox(QStringLiteral("Choose Icon")), QStringLiteral("fraIcon"));
  auto* grid = new QGridLayout(fraIcon);
  icons_ = new QButtonGroup(this);
  for (int choice = 1; choice <= kCustomChoice; ++choice) {
    optIcon_(choice) = Named(new QRadioButton, Indexed("optIcon", choice));
    optIcon_(choice)->setAccessibleName(choice == kCustomChoice ? QString::fromLatin1(texts::kOwnPictureName)
                                                                 : QString::fromStdString(texts::TokenChoiceName(choice)));
    imgIcon_(choice) = IconPicture(Indexed("imgIcon", choice));
    icons_->addButton(optIcon_(choice), choice);
  }
  // Pictures 1 to 4 in a row, 5 to 8 in a second row, each above its button.
  for (int choice = 1; choice <= kSlots; ++choice) {
    // Two grid rows per four choices: choice 6 gives row (5 / 4) * 2 = 2 and column 5 % 4 = 1, its
    // button below it in row 3.
    const int row = (choice - 1) / 4 * 2;
    const int column = (choice - 1) % 4;
    grid->addWidget(imgIcon_(choice), row, column, Qt::AlignHCenter);
    grid->addWidget(optIcon_(choice), row + 1, column, Qt::AlignHCenter);
  }
  // Matches seat 1's starting picture.
  optIcon_(1)->setChecked(true);

  txtCustomIcon_ = Named(new QLineEdit, QStringLiteral("txtCustomIcon"));
  // Enabled only while the own-picture choice is ticked; EnableCustomPath keeps the path box and
  // the browse button in step.
  txtCustomIcon_->setEnabled(false);
  // Leaving the box loads its picture, as Enter does.
  txtCustomIcon_->installEventFilter(this);
  GuardPaste(txtCustomIcon_);
  // The box holds the current player's path at every moment, so the game begins with
  // what it shows however it begins and whatever changed the current player before.
  connect(txtCustomIcon_, &QLineEdit::textChanged, this, [this](const QString& path) {
    CustomIconPaths(CurrentPlayer()) = path;
  });
  connect(txtCustomIcon_, &QLineEdit::returnPressed, this, &frmNewGame::CustomPathEntered);
  cmdBrowseIcons_ = Named(new QPushButton(QStringLiteral("...")), QStringLiteral("cmdBrowseIcons"));
  cmdBrowseIcons_->setFixedWidth(28);
  connect(cmdBrowseIcons_, &QPushButton::clicked, this, &frmNewGame::BrowseClicked);
  auto* customLine = new QHBoxLayout;
  customLine->addWidget(optIcon_(kCustomChoice));
  customLine->addWidget(txtCustomIcon_, 1);
  customLine->addWidget(cmdBrowseIcons_);
  customLine->addWidget(imgIcon_(kCustomChoice));
  // The own-picture line spans all four columns in row 4, below the two picture-and-button pairs
  // of rows.
  grid->addLayout(customLine, 4, 0, 1, 4);

  // idClicked comes from user clicks, not from setChecked, so loading a seat in CurPlayerChanged
  // never reassigns pictures.
  connect(icons_, &QButtonGroup::idClicked, this, &frmNewGame::IconClicked);
  return fraIcon;
}

QWidget* frmNewGame::BuildOrderFrame() {
  fraOrder_ = Named(new QGroupBox(QStringLiteral("Order")), QStringLiteral("fraOrder"));
  auto* line = new QHBoxLayout(fraOrder_);
  places_ = new QButtonGroup(this);
  for (int place = 1; place <= kSlots; ++place) {
    optOrder_(place) = Named(new QRadioButton(QString::number(place)), Indexed("optOrder", place));
    // Places beyond the number of players hide without moving the others.
    QSizePolicy policy = optOrder_(place)->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    optOrder_(place)->setSizePolicy(policy);
    optOrder_(place)->setVisible(place <= kFirstPlayers);
    // Button ids are the place numbers, so OrderClicked receives the place directly.
    places_->addButton(optOrder_(place), place);
    line->addWidget(optOrder_(place));
  }
  optOrder_(1)->setChecked(true);
  connect(places_, &QButtonGroup::idClicked, this, &frmNewGame::OrderClicked);

  QSizePolicy policy = fraOrder_->sizePolicy();
  policy.setRetainSizeWhenHidden(true);  // the dialog keeps its size when the frame shows
  fraOrder_->setSizePolicy(policy);
  // Hidden while the order is drawn at random; RandomOrderToggled shows it.
  fraOrder_->hide();
  return fraOrder_;
}

// The seat being edited: 1 up to the player count.
int frmNewGame::CurrentPlayer() const { return vscCurPlayer_->value(); }

void frmNewGame::ShowPlayerCaption(int player, const QString& name) {
  fraPlayer_->setTitle(NoAccessKeys(QString::fromStdString(texts::PlayerFrameCaption(player, name.toStdString()))));
}

// With 4 players and seat 4 current, lowering the count to 3 first moves the current seat to 3,
// running CurPlayerChanged, and then lowers the bar's maximum. Seats beyond the count keep their
// stored choices.
void frmNewGame::NumPlayersChanged(int count) {
  txtPlayers_->setText(QString::number(count));
  if (CurrentPlayer() > count) vscCurPlayer_->setValue(count);
  vscCurPlayer_->setMaximum(count);
  for (int place = 1; place <= kSlots; ++place) optOrder_(place)->setVisible(place <= count);
}

void frmNewGame::CurPlayerChanged(int player) {
  // setText below emits textChanged only when the name differs, so the caption is set here for the
  // case where both seats share a name.
  ShowPlayerCaption(player, txtPlayerName_->text());
  txtPlayerName_->setText(PlayerNames(player));  // the name change completes the caption
  // setChecked does not emit idClicked, so no place or picture is swapped while loading a seat.
  optOrder_(PlayerOrder(player))->setChecked(true);
  optIcon_(PlayerIcons(player))->setChecked(true);
  // The computer flags are indexed by seat number. The toggled signal this emits writes the same
  // value back to the same seat.
  chkComputer_->setChecked(ComputerSeats.test(static_cast<std::size_t>(player)));
  EnableCustomPath();
  // The path box's textChanged handler stores the text under the current seat, which is already
  // this seat, so the store is unchanged.
  txtCustomIcon_->setText(CustomIconPaths(player));
  // Loaded before ShowChosenPicture, so a seat with its own picture shows its own file rather than
  // the previous seat's.
  LoadCustomPicture(CustomIconPaths(player));
  ShowChosenPicture();
}

void frmNewGame::NameChanged(const QString& text) {
  const QString fitted = FitName(text);
  if (fitted != text) {
    // Blanks stand in place of control characters, so the caret keeps its place unless
    // the name was cut; then it goes behind the last character.
    const int caret = fitted.size() < text.size() ? static_cast<int>(fitted.size()) : txtPlayerName_->cursorPosition();
    txtPlayerName_->setText(fitted);  // comes back here with the fitted name
    txtPlayerName_->setCursorPosition(caret);
    return;
  }
  // Only a fitted name is stored for the seat and shown in the caption.
  PlayerNames(CurrentPlayer()) = text;
  ShowPlayerCaption(CurrentPlayer(), text);
}

void frmNewGame::ComputerToggled(bool ticked) { ComputerSeats.set(static_cast<std::size_t>(CurrentPlayer()), ticked); }

void frmNewGame::IconClicked(int choice) {
  const int player = CurrentPlayer();
  // A built-in picture belongs to one player: its holder takes this player's old choice.
  if (choice != kCustomChoice) {
    // When seat 1 holds picture 1 and clicks picture 2, held by seat 2, seat 2 gets picture 1
    // before seat 1 takes picture 2. The own-picture choice is exempt, so any number of seats may
    // use it.
    for (Long& icon : PlayerIcons) {
      if (icon == choice) icon = PlayerIcons(player);
    }
  }
  PlayerIcons(player) = choice;
  EnableCustomPath();
  // The seat's path is loaded again, so choosing its own picture shows that seat's file.
  LoadCustomPicture(CustomIconPaths(player));
  ShowChosenPicture();
}

void frmNewGame::CustomPathEntered() {
  LoadCustomPicture(CustomIconPaths(CurrentPlayer()));
  ShowChosenPicture();
}

void frmNewGame::BrowseClicked() {
  const QString chosen = QFileDialog::getOpenFileName(this, QString(), ProgramFolder(), QString::fromLatin1(kPictureFilters));
  // Paths are stored with the platform's separators.
  if (!chosen.isEmpty()) lastBrowsedPath_ = QDir::toNativeSeparators(chosen);
  // Setting the text also stores it for the current seat through the box's textChanged handler.
  txtCustomIcon_->setText(lastBrowsedPath_);
  CustomPathEntered();
}

void frmNewGame::OrderClicked(int place) {
  const int player = CurrentPlayer();
  // Places stay a permutation: the holder of `place` takes this player's old place.
  const auto holder = std::find(PlayerOrder.begin(), PlayerOrder.end(), place);
  std::iter_swap(holder, PlayerOrder.begin() + (player - 1));
}

void frmNewGame::RandomOrderToggled(bool ticked) {
  fraOrder_->setVisible(!ticked);
  for (int place = hscNumPlayers_->value() + 1; place <= kSlots; ++place) optOrder_(place)->hide();
}

void frmNewGame::TabChanged(int index) {
  // The window title follows the tab now showing.
  setWindowTitle(QString::fromStdString(texts::WindowCaption(SSTab1_->tabText(index).toStdString())));
  // Enter begins a new game on the first page and resumes the chosen one on the others.
  cmdStart_->setDefault(index == kNewGamePage);
  // Opening a list tab reads the games folder again, so the list is current.
  for (int page = 1; page <= static_cast<int>(gamePages_.size()); ++page) {
    gamePages_(page)->ResumeButton()->setDefault(index == page);
    if (index == page) gamePages_(page)->Refresh();
  }
}

void frmNewGame::BeginClicked() {
  const auto count = static_cast<Integer>(hscNumPlayers_->value());
  std::vector<PlayerSetup> players;
  std::vector<Integer> places;
  // Places are gathered for every seat, the unused ones too, while setups are made only for the
  // first `count` seats.
  for (int slot = 1; slot <= kSlots; ++slot) {
    places.push_back(PlayerOrder(slot));
    if (slot > count) continue;
    // The setup takes the seat's name, its picture choice, no file and its computer flag.
    PlayerSetup player{PlayerNames(slot).toStdString(), PlayerIcons(slot), {},
                       ComputerSeats.test(static_cast<std::size_t>(slot))};
    if (PlayerIcons(slot) == kCustomChoice) {
      // A seat with its own picture carries the own-picture number and its file path instead.
      player.IconNum = kCustomIcon;
      player.IconFile = CustomIconPaths(slot).toStdString();
    }
    players.push_back(player);
  }
  // A drawn order comes from the new game's own dice.
  const std::optional<std::vector<Integer>> order =
      chkRandomFirst_->isChecked() ? std::nullopt : std::optional(FixedTurnOrder(places, count));
  // The dialog closes as accepted before the host starts the new game.
  accept();
  host_.NewGame(players, order);
}

void frmNewGame::ResumeGame(const QString& path) {
  // An empty result means the game resumed.
  const std::string problem = host_.Resume(path);
  if (!problem.empty()) {
    // The dialog stays open on its list, and the game in play, if any, goes on unchanged.
    ShowPlainMessage(this, QMessageBox::Warning, texts::kCannotResumeTitle, QString::fromStdString(problem));
    // Both lists are read again from the folder after the failure.
    for (SavedGamesPage* page : gamePages_) page->Refresh();
    return;
  }
  accept();
}

void frmNewGame::ShowPropertyList() {
  // Shows the property list for the host's game as a modal dialog over this one.
  Form1 list(game_, this);
  list.exec();
}

void frmNewGame::EnableCustomPath() {
  const bool custom = optIcon_(kCustomChoice)->isChecked();
  txtCustomIcon_->setEnabled(custom);
  cmdBrowseIcons_->setEnabled(custom);
}

void frmNewGame::LoadCustomPicture(const QString& path) {
  // A path that gives no picture leaves the last one showing; the path itself is kept.
  const LoadedPicture picture = LoadPicture(path);
  if (picture.ok()) imgIcon_(kCustomChoice)->setPixmap(picture.Pixmap);
}

void frmNewGame::ShowChosenPicture() {
  // The label shows a copy of the chosen choice's picture; for the own-picture choice that is the
  // last picture that loaded.
  imgPlayerIcon_->setPixmap(imgIcon_(PlayerIcons(CurrentPlayer()))->pixmap());
}

bool frmNewGame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtCustomIcon_ && event->type() == QEvent::FocusOut) CustomPathEntered();
  // A scroll bar's arrow keys run against its wheel: on this one Right means more players.
  if (watched == hscNumPlayers_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Right || key == Qt::Key_Left) {
      hscNumPlayers_->triggerAction(key == Qt::Key_Right ? QAbstractSlider::SliderSingleStepAdd
                                                         : QAbstractSlider::SliderSingleStepSub);
      // The key is swallowed, so the bar's own handling does not step it a second time; other keys
      // and events go on to the default filter.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace deedhold::ui

#include "moc_frmNewGame.cpp"
