#include "ui/main/frmDeedhold.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "engine/Texts.h"
#include "ui/common/Announcer.h"
#include "ui/common/ControlNames.h"
#include "ui/common/Pictures.h"
#include "ui/common/PlainText.h"
#include "ui/common/Twips.h"
#include "ui/dialogs/DesignFont.h"
#include "ui/dialogs/TurnDialogs.h"
#include "ui/main/BoardBuildings.h"
#include "ui/main/ClickablePicture.h"
#include "ui/main/MainLayout.h"
#include "ui/main/PlayerPanel.h"
#include "ui/main/Showing.h"
#include "ui/setup/frmNewGame.h"

namespace deedhold::ui {

namespace {

constexpr int kMarqueeTickMs = 100;
constexpr int kOptionsTab = 3;
constexpr double kTabCaptionPoints = 8.25;
constexpr int kTabCaptionMargin = 10;

// What an option box sets: the table's way of showing the game, or a rule.
enum class Option { None, DiceAnimation, MoveAnimation, FreeParkingMoney, Auction, MessageLine };

struct OptionBox {
  const char* name;
  const char* caption;
  int left, top, width;  // twips on the "Game Options" page; every box is 300 high
  Option option;         // None: the box changes nothing (the game makes no sound)
};

constexpr std::array<OptionBox, 7> kOptionBoxes{{
    {"chkDAni", texts::kDiceAnimationCaption, 150, 705, 1590, Option::DiceAnimation},
    {"chkDSounds", texts::kDiceSoundsCaption, 150, 1092, 1590, Option::None},
    {"chkMAni", texts::kMoveAnimationCaption, 150, 1479, 1590, Option::MoveAnimation},
    {"chkMsounds", texts::kMoveSoundsCaption, 150, 1866, 1590, Option::None},
    {"chkFreeParkingMoney", texts::kFreeParkingMoneyCaption, 150, 2253, 1995, Option::FreeParkingMoney},
    {"chkAuction", texts::kAuctionOptionCaption, 150, 2640, 915, Option::Auction},
    {"chkShowMarquee", texts::kMarqueeOptionCaption, 135, 3030, 1995, Option::MessageLine},
}};

bool IsOn(const GameHost& host, Option option) {
  switch (option) {
    case Option::DiceAnimation: return host.Table().DiceAnimation;
    case Option::MoveAnimation: return host.Table().MoveAnimation;
    case Option::FreeParkingMoney: return host.Game().OptFreeParkingMoney;
    case Option::Auction: return host.Game().OptAuction;
    case Option::MessageLine: return host.Table().MessageLine;
    case Option::None: break;
  }
  return false;
}

// Tabs with narrower margins round their captions.
class NarrowTabs final : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    return metric == PM_TabBarTabHSpace ? kTabCaptionMargin : QProxyStyle::pixelMetric(metric, option, widget);
  }
};

template <class Widget>
Widget* Place(QWidget* parent, const QString& name, const QRect& geometry) {
  auto* widget = new Widget(parent);
  widget->setObjectName(name);
  widget->setGeometry(geometry);
  return widget;
}

QLabel* PlacePicture(QWidget* parent, const QString& name, const QRect& geometry, const QPixmap& picture) {
  auto* label = Place<QLabel>(parent, name, geometry);
  label->setScaledContents(true);
  label->setPixmap(picture);
  return label;
}

QLabel* PlaceText(QWidget* parent, const QString& name, const QRect& geometry, const QString& text) {
  auto* label = Place<QLabel>(parent, name, geometry);
  label->setTextFormat(Qt::PlainText);  // names are shown as typed
  label->setText(text);
  return label;
}

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

// The tabs sit on the black turn panel but keep the desktop's usual look.
void KeepDesktopColours(QWidget* widget) {
  const QPalette desktop = QApplication::palette();
  SetColour(widget, QPalette::Window, desktop.color(QPalette::Window));
  SetColour(widget, QPalette::WindowText, desktop.color(QPalette::WindowText));
}

QString FromEngine(const std::string& text) { return QString::fromStdString(text); }

// A frame's title is also its name to a screen reader, which would otherwise take the title
// of the frame around it.
void ShowFrameTitle(QGroupBox* frame, const QString& title) {
  frame->setTitle(NoAccessKeys(title));
  frame->setAccessibleName(title);
}

}  // namespace

frmDeedhold::frmDeedhold(GameHost& host, Opening opening)
    : host_(host), game_(host.Game()), marqueeLine_(static_cast<std::size_t>(texts::kMarqueeWidth), ' ') {
  setObjectName(QStringLiteral("frmDeedhold"));
  setWindowTitle(QString::fromLatin1(texts::kGameTitle));
  BuildMenu();
  if (opening == Opening::BeforeContents) ShowEmpty();

  QWidget* client = BlankClientArea();
  BuildBoard(client);
  BuildMessageLine(client);
  BuildTurnPanel(client);
  setCentralWidget(client);
  // On screen already, the window shows its contents at once rather than after the next
  // events, so that its size is never worked out without them.
  if (isVisible()) client->show();
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  panel_ = new PlayerPanel(host_, tabTurnOptions_);
  dialogs_ = new TurnDialogs(host_, this);
  news_ = Announcer::Of(this);
  showing_ = new Showing(this);
  showing_->SetAnimations(host_.Table().DiceAnimation, host_.Table().MoveAnimation);
  connect(showing_, &Showing::Tumble, this, [this](int face1, int face2) {
    ShowDieFace(1, face1);
    ShowDieFace(2, face2);
  });
  connect(showing_, &Showing::Show, this, &frmDeedhold::Show);
  connect(showing_, &Showing::Done, this, &frmDeedhold::ShowingDone);
  connect(&host_, &GameHost::Happened, showing_, &Showing::Add);
  // Sees every click and key of the program first, to hurry a showing.
  qApp->installEventFilter(this);
  connect(&host_, &GameHost::Changed, this, &frmDeedhold::Refresh);
  connect(&host_, &GameHost::GameBegan, this, &frmDeedhold::BeginShowing);
  host_.SetShowsMoves(true);
}

frmDeedhold::~frmDeedhold() {
  // The panel and the dialogs read the game while they are torn down, so they go while it
  // still exists rather than after it, with the rest of the window.
  closing_ = true;
  host_.SetShowsMoves(false);
  qApp->removeEventFilter(this);
  Timer1_->stop();
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) delete child;
  }
  tabTurnOptions_->blockSignals(true);
  delete takeCentralWidget();
}

QWidget* frmDeedhold::BlankClientArea() {
  auto* client = new QWidget(this);
  client->setFixedSize(Px(layout::kClientWidth), Px(layout::kClientHeight));
  client->setAutoFillBackground(true);
  SetColour(client, QPalette::Window, Qt::black);
  return client;
}

void frmDeedhold::ShowEmpty() {
  // A blank client area of the final size, which the contents replace: the window keeps
  // its size as they come.
  setCentralWidget(BlankClientArea());
  const QSize size = sizeHint();
  // Showing any control first asks for the accessibility bridge, which waits for a session
  // bus to start where none runs; so the window goes on screen before its parts are shown.
  const std::array<QWidget*, 2> parts{menuBar(), centralWidget()};
  for (QWidget* part : parts) part->hide();
  setFixedSize(size);
  show();
  for (QWidget* part : parts) part->show();
}

bool frmDeedhold::Start() {
  show();
  return RunNewGameDialog() != frmNewGame::kExitProgram;
}

void frmDeedhold::NewGameFromMenu() {
  if (RunNewGameDialog() == frmNewGame::kExitProgram) close();
}

int frmDeedhold::RunNewGameDialog() {
  frmNewGame dialog(host_, this);
  const int result = dialog.exec();
  if (result == QDialog::Accepted) ShowOptions();
  return result;
}

void frmDeedhold::ShowOptions() {
  for (const OptionBox& option : kOptionBoxes) {
    if (option.option == Option::None) continue;
    auto* box = findChild<QCheckBox*>(QString::fromLatin1(option.name));
    if (box->isChecked() == IsOn(host_, option.option)) continue;
    const QSignalBlocker quiet(box);  // the game already holds what the box will show
    box->setChecked(IsOn(host_, option.option));
  }
  if (lblMarquee_->isVisible() != host_.Table().MessageLine) lblMarquee_->setVisible(host_.Table().MessageLine);
  showing_->SetAnimations(host_.Table().DiceAnimation, host_.Table().MoveAnimation);
}

void frmDeedhold::BuildBoard(QWidget* client) {
  PlacePicture(client, QStringLiteral("imgBoard"),
               TwipsRect(layout::kBoardAt.left, layout::kBoardAt.top, layout::kBoardSize, layout::kBoardSize),
               BuiltInPicture(QStringLiteral("board.png")))
      ->setAccessibleName(QString::fromLatin1(texts::kBoardName));
  buildings_ = new BoardBuildings(game_, client);
  for (std::size_t space = 0; space < shpPos_.size(); ++space) {
    const layout::TwipsPoint at = layout::kSpaceMarkers[space];
    shpPos_[space] = Place<QWidget>(client, Indexed("shpPos", static_cast<int>(space)),
                                    TwipsRect(at.left, at.top, layout::kMarkerWidth, layout::kMarkerHeight));
    shpPos_[space]->hide();
  }
  Place<QWidget>(client, QStringLiteral("shpContain"),
                 TwipsRect(layout::kTokenBox.left, layout::kTokenBox.top, layout::kMarkerWidth, layout::kMarkerHeight))
      ->hide();
  for (int player = 1; player <= kMaxPlayers; ++player) {
    const layout::TwipsPoint at = layout::kTokenStarts[static_cast<std::size_t>(player - 1)];
    imgPlayer_(player) = PlacePicture(client, Indexed("imgPlayer", player),
                                      TwipsRect(at.left, at.top, layout::kTokenSize, layout::kTokenSize),
                                      BuiltInPicture(QStringLiteral("token%1.png").arg(player)));
    imgPlayer_(player)->hide();
  }
  lblFreeParkCash_ = PlaceText(client, QStringLiteral("lblFreeParkCash"), TwipsRect(360, 1050, 750, 195),
                               QString::fromLatin1(texts::kFirstPot));
  QFont bold(QStringLiteral("Sans Serif"));
  bold.setStyleHint(QFont::SansSerif);
  bold.setPointSizeF(8.25);
  bold.setBold(true);
  lblFreeParkCash_->setFont(bold);
  lblFreeParkCash_->setAccessibleName(QString::fromLatin1(texts::kPotName));
}

void frmDeedhold::BuildMessageLine(QWidget* client) {
  lblMarquee_ = PlaceText(client, QStringLiteral("lblMarquee"), TwipsRect(225, 9900, 9795, 255),
                          FromEngine(marqueeLine_));
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSizeF(9.75);
  lblMarquee_->setFont(fixed);
  lblMarquee_->setAccessibleName(QString::fromLatin1(texts::kMessageLineName));
  SetColour(lblMarquee_, QPalette::WindowText, Qt::white);

  Timer1_ = new QTimer(this);
  Timer1_->setObjectName(QStringLiteral("Timer1"));
  Timer1_->setInterval(kMarqueeTickMs);
  connect(Timer1_, &QTimer::timeout, this, &frmDeedhold::StepMarquee);
  // The line starts blank with nothing waiting, so the timer sleeps until the first message.
}

void frmDeedhold::BuildTurnPanel(QWidget* client) {
  fraTurnOptions_ = Place<QGroupBox>(client, QStringLiteral("fraTurnOptions"), TwipsRect(10215, 195, 4905, 8730));
  ShowFrameTitle(fraTurnOptions_, QString::fromLatin1(texts::kFirstTurnCaption));
  SetColour(fraTurnOptions_, QPalette::WindowText, Qt::white);

  imgPlayerIcon_ = PlacePicture(fraTurnOptions_, QStringLiteral("imgPlayerIcon"), TwipsRect(270, 225, 240, 240),
                                BuiltInPicture(QStringLiteral("token1.png")));
  lblPosition_ = PlaceText(fraTurnOptions_, QStringLiteral("lblPosition"), TwipsRect(810, 255, 435, 195), {});
  ShowPosition(QString::fromLatin1(texts::kFirstPosition));
  BuildDice(fraTurnOptions_);

  tabTurnOptions_ = Place<QTabWidget>(fraTurnOptions_, QStringLiteral("tabTurnOptions"),
                                      TwipsRect(135, 1965, 4650, 6630));
  KeepDesktopColours(tabTurnOptions_);
  // The four captions share the panel's width; should a large desktop font still not fit,
  // they are shortened rather than scrolled out of sight.
  QFont small = tabTurnOptions_->tabBar()->font();
  small.setPointSizeF(kTabCaptionPoints);
  tabTurnOptions_->tabBar()->setFont(small);
  auto* narrowTabs = new NarrowTabs;
  narrowTabs->setParent(this);  // outlives the tab bar, which does not own its style
  tabTurnOptions_->tabBar()->setStyle(narrowTabs);
  tabTurnOptions_->setUsesScrollButtons(false);
  tabTurnOptions_->setElideMode(Qt::ElideRight);
  for (const char* caption : texts::kTurnPanelPages) {
    tabTurnOptions_->addTab(new QWidget, QString::fromLatin1(caption));
  }
  BuildOptions(tabTurnOptions_->widget(kOptionsTab));
}

void frmDeedhold::BuildDice(QWidget* turnPanel) {
  for (int face = 1; face <= 6; ++face) {
    imgDice_(face) = PlacePicture(turnPanel, Indexed("imgDice", face), TwipsRect(165 + 495 * (face - 1), 1395, 495, 495),
                                  BuiltInPicture(QStringLiteral("die%1.png").arg(face)));
    imgDice_(face)->hide();
  }

  fraDice_ = Place<QGroupBox>(turnPanel, QStringLiteral("fraDice"), TwipsRect(810, 600, 3060, 1005));
  ShowFrameTitle(fraDice_, FromEngine(texts::DiceCaption(game_)));
  const std::array<int, 2> dieLefts{1725, 765};  // die 1 stands right of die 2
  // Made from left to right, so that the keyboard meets them in the order the eye does.
  for (int die : {2, 1}) {
    picDice_(die) = Place<ClickablePicture>(fraDice_, Indexed("picDice", die),
                                            TwipsRect(dieLefts[static_cast<std::size_t>(die - 1)], 300, 495, 495));
    picDice_(die)->setScaledContents(true);
    picDice_(die)->setAccessibleName(FromEngine(texts::DieName(die)));
    ShowDieFace(die, die);
    connect(picDice_(die), &ClickablePicture::clicked, this, [this] {
      // The dice are the current player's; a computer's seat refuses a person's click.
      const std::string refusal = host_.Apply(Answer(MoveKind::Roll, game_.Waiting.Player));
      if (!refusal.empty() && game_.Waiting.Kind != Decision::NoGame) news_->Say(FromEngine(texts::Refused(refusal)));
    });
  }
  const std::array<int, 2> starLefts{90, 2340};
  for (std::size_t star = 0; star < imgStar_.size(); ++star) {
    imgStar_[star] = PlacePicture(fraDice_, Indexed("imgStar", static_cast<int>(star)),
                                  TwipsRect(starLefts[star], 247, 600, 600), BuiltInPicture(QStringLiteral("star.png")));
    imgStar_[star]->setAccessibleName(QString::fromLatin1(texts::kDoublesName));
    imgStar_[star]->hide();
  }
}

void frmDeedhold::BuildOptions(QWidget* page) {
  for (const OptionBox& option : kOptionBoxes) {
    auto* box = Place<QCheckBox>(page, QString::fromLatin1(option.name),
                                 TwipsRect(option.left, option.top, option.width, 300));
    box->setText(QString::fromLatin1(option.caption));
    // The narrow font the boxes were drawn for; should the caption still be wider than its
    // box, the box grows rightwards so that no caption is cut off.
    UseDesignFont(box);
    box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
    box->setChecked(IsOn(host_, option.option));
    connect(box, &QCheckBox::toggled, this, [this, which = static_cast<int>(option.option)](bool on) {
      ApplyOption(which, on);
    });
  }
}

void frmDeedhold::ApplyOption(int box, bool on) {
  const auto option = static_cast<Option>(box);
  const TableState& table = host_.Table();
  RulesOptions rules{game_.OptFreeParkingMoney, game_.OptAuction};
  switch (option) {
    case Option::DiceAnimation: host_.SetTableOptions(on, table.MoveAnimation, table.MessageLine); break;
    case Option::MoveAnimation: host_.SetTableOptions(table.DiceAnimation, on, table.MessageLine); break;
    case Option::MessageLine: host_.SetTableOptions(table.DiceAnimation, table.MoveAnimation, on); break;
    case Option::FreeParkingMoney:
      rules.FreeParkingMoney = on;
      host_.Apply(OptionsMove(rules));
      lblFreeParkCash_->hide();  // shown again, if still on, when the next turn begins
      break;
    case Option::Auction:
      rules.Auction = on;
      host_.Apply(OptionsMove(rules));
      break;
    case Option::None: break;
  }
  ShowOptions();
}

void frmDeedhold::BuildMenu() {
  QMenu* file = menuBar()->addMenu(QString::fromLatin1(texts::kFileMenuCaption));
  file->setObjectName(QStringLiteral("mnuFile"));
  // Neither asks whether to go on: the game in play is already saved.
  QAction* newGame = file->addAction(QString::fromLatin1(texts::kNewGameMenuCaption));
  newGame->setObjectName(QStringLiteral("mnuNewGame"));
  newGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  connect(newGame, &QAction::triggered, this, &frmDeedhold::NewGameFromMenu);
  file->addSeparator()->setObjectName(QStringLiteral("mnuSeparator"));
  QAction* exit = file->addAction(QString::fromLatin1(texts::kExitMenuCaption));
  exit->setObjectName(QStringLiteral("mnuExit"));
  exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(exit, &QAction::triggered, this, &QWidget::close);
}

void frmDeedhold::UpdateTabs() {
  buildings_->Refresh();
  panel_->UpdateTabs();
}

void frmDeedhold::Refresh() {
  ShowOptions();
  if (showing_->Busy()) {
    stale_ = true;  // the board and panels catch up as the showing ends
    return;
  }
  UpdateTabs();
}

void frmDeedhold::BeginShowing() {
  // Nothing of the old game is shown in the new one.
  showing_->Cut();
  stale_ = false;
  marqueeLine_.assign(static_cast<std::size_t>(texts::kMarqueeWidth), ' ');
  lblMarquee_->setText(FromEngine(marqueeLine_));
  released_ = host_.Table().Messages.size();  // a resumed game's own messages still to come
  if (released_ > 0 && !Timer1_->isActive()) Timer1_->start();
  toldTurn_.clear();
  ShowDoublesStars(false);
  dialogs_->Reset();
}

void frmDeedhold::Show(const Happening& event) {
  std::visit(
      [this](const auto& what) {
        using Event = std::decay_t<decltype(what)>;
        if constexpr (std::is_same_v<Event, shown::Dice>) {
          ShowDieFace(1, what.Die1);
          ShowDieFace(2, what.Die2);
          news_->Say(FromEngine(texts::RollAnnouncement(game_.Players(what.Player).Name, what.Die1, what.Die2)));
        } else if constexpr (std::is_same_v<Event, shown::Stars>) {
          ShowDoublesStars(what.Shown);
        } else if constexpr (std::is_same_v<Event, shown::TokenShown>) {
          SetUpToken(what.Player, what.Shown);
        } else if constexpr (std::is_same_v<Event, shown::Token>) {
          MoveToken(what.Player, what.Space);
        } else if constexpr (std::is_same_v<Event, shown::TurnPanel>) {
          ShowTurnPanel();
        } else if constexpr (std::is_same_v<Event, shown::Message>) {
          ShowMessage(what);
        } else {
          // What the panel's buttons may do has changed: the player it acts for, building allowed again.
          UpdateTabs();
          // While the window closes, no new window opens: the program is ending.
          if (!closing_) dialogs_->DecisionWaiting(what.Waiting);
        }
      },
      event);
}

void frmDeedhold::ShowingDone() {
  if (stale_) {
    stale_ = false;
    UpdateTabs();
  }
  host_.ShowingDone();
}

bool frmDeedhold::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool press = type == QEvent::MouseButtonPress || type == QEvent::KeyPress;
  const bool release = type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease;
  if (!press && !release) return false;
  if (release && hurried_) {
    hurried_ = false;  // the rest of the click or key that hurried the showing
    return true;
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  if (press && widget != nullptr && widget->window() == this && showing_->Busy()) {
    hurried_ = true;
    showing_->Hurry();
    return true;
  }
  return false;
}

void frmDeedhold::StepMarquee() {
  // The line scrolls only as far as the showing has reached; the host keeps the rest queued.
  const std::string& queue = host_.Table().Messages;
  std::string reached = queue.substr(0, std::min(released_, queue.size()));
  const std::size_t before = reached.size();
  // A long queue scrolls faster, a character more for each line's width waiting, so that
  // the line never falls far behind the game, however fast the computers play.
  const std::size_t steps = 1 + before / static_cast<std::size_t>(texts::kMarqueeWidth);
  for (std::size_t step = 0; step < steps; ++step) marqueeLine_ = texts::MarqueeStep(marqueeLine_, reached);
  const std::size_t shown = before - reached.size();
  released_ -= shown;
  host_.MessagesShown(shown);
  lblMarquee_->setText(FromEngine(marqueeLine_));
  // Further ticks would only scroll blanks into blanks; an idle game should not wake ten
  // times a second for that.
  const bool blank = marqueeLine_.find_first_not_of(' ') == std::string::npos;
  if (blank && released_ == 0) Timer1_->stop();
}

void frmDeedhold::ShowMessage(const shown::Message& message) {
  released_ += message.Queued;
  if (!Timer1_->isActive()) Timer1_->start();  // restarting a running timer would delay its tick
  // A screen reader hears the new message at once and whole, not as it scrolls by.
  lblMarquee_->setAccessibleName(FromEngine(texts::MessageLineName(message.Text)));
  news_->Say(FromEngine(texts::Spoken(message.Text)));
}

void frmDeedhold::ShowDieFace(int die, int face) {
  picDice_(die)->setPixmap(imgDice_(face)->pixmap());
  picDice_(die)->setAccessibleDescription(FromEngine(texts::DieDescription(die, face)));
}

void frmDeedhold::ShowDoublesStars(bool shown) {
  for (QLabel* star : imgStar_) {
    if (star->isVisible() != shown) star->setVisible(shown);
  }
}

void frmDeedhold::SetUpToken(PlayerIndex player, bool shown) {
  QLabel* token = imgPlayer_(player);
  token->setVisible(shown);
  if (!shown) return;
  token->setPixmap(TokenPicture(player));
  SetPlainToolTip(token, FromEngine(game_.Players(player).Name));
  token->setAccessibleName(FromEngine(texts::TokenPlaceName(game_, player)));
}

QPixmap frmDeedhold::TokenPicture(Integer player) {
  const PlayerRec& record = game_.Players(player);
  if (record.IconNum != kCustomIcon) return BuiltInTokenPicture(player, record.IconNum);
  const LoadedPicture own = LoadPicture(FromEngine(record.IconFile));
  if (own.ok()) return own.Pixmap;
  // A player's own picture that cannot be read gives way to the built-in one of the same number.
  host_.Post(own.Error.toStdString());
  return BuiltInTokenPicture(player, player);
}

QPixmap frmDeedhold::BuiltInTokenPicture(Integer player, Long iconNum) {
  const LoadedPicture file = LoadProgramPicture(FromEngine(TokenFileName(iconNum)));
  if (file.ok()) return file.Pixmap;
  host_.Post(file.Error.toStdString());
  return BuiltInPicture(QStringLiteral("token%1.png").arg(player));
}

void frmDeedhold::MoveToken(PlayerIndex player, SpaceIndex space) {
  // Each token keeps its own place within a space, as it stood at the start.
  const layout::TwipsPoint start = layout::kTokenStarts.at(static_cast<std::size_t>(player - 1));
  const QPoint offset(Px(start.left - layout::kTokenBox.left), Px(start.top - layout::kTokenBox.top));
  const QWidget* marker = shpPos_.at(static_cast<std::size_t>(space));
  imgPlayer_(player)->move(marker->pos() + offset);
  imgPlayer_(player)->setAccessibleName(FromEngine(texts::TokenPlaceName(game_, player, space)));
  // The position text follows the moving token, so an offer or a payment never shows
  // beside the name of the space the player has left.
  if (player == turnShown_) ShowPosition(FromEngine(texts::PositionOn(game_, space)));
}

void frmDeedhold::ShowPosition(const QString& text) {
  if (lblPosition_->text() == text) return;
  lblPosition_->setText(text);
  // The label grows and shrinks with its text, as long place names need.
  lblPosition_->resize(lblPosition_->sizeHint().width(), lblPosition_->height());
}

void frmDeedhold::ShowTurnPanel() {
  ShowFrameTitle(fraTurnOptions_, FromEngine(texts::TurnCaption(game_)));
  fraTurnOptions_->show();
  ShowFrameTitle(fraDice_, FromEngine(texts::DiceCaption(game_)));
  const Integer player = game_.CurPlayer;
  turnShown_ = player;
  if (game_.Players.contains(player)) {
    imgPlayerIcon_->setPixmap(imgPlayer_(player)->pixmap());
    imgPlayerIcon_->setAccessibleName(imgPlayer_(player)->accessibleName());
    ShowPosition(FromEngine(texts::PositionText(game_, player)));
  }
  lblFreeParkCash_->setText(FromEngine(texts::PotText(game_)));
  lblFreeParkCash_->setAccessibleName(FromEngine(texts::PotName(game_)));
  lblFreeParkCash_->setAccessibleDescription(FromEngine(texts::PotDescription(game_)));
  lblFreeParkCash_->setVisible(game_.OptFreeParkingMoney);
  UpdateTabs();
  const std::string turn = texts::TurnAnnouncement(game_);
  if (turn != toldTurn_) news_->Say(FromEngine(turn));
  toldTurn_ = turn;
}

void frmDeedhold::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && !isMinimized() && !showing_->Busy() && !closing_) {
    dialogs_->DecisionWaiting(game_.Waiting);
  }
}

void frmDeedhold::closeEvent(QCloseEvent* event) {
  host_.Close();
  closing_ = true;
  showing_->Cut();
  emit Closing();
  QMainWindow::closeEvent(event);
}

}  // namespace deedhold::ui

#include "moc_frmDeedhold.cpp"
