#include "ui/setup/SavedGamesPage.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "engine/Texts.h"
#include "ui/common/PlainMessage.h"
#include "ui/common/PlainText.h"

namespace deedhold::ui {

namespace {

constexpr std::size_t kRecentGames = 10;
constexpr int kListWidth = 420;

QPushButton* Button(const QString& caption, const QString& name) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

// Whether the shelf lists the game: the saved games are those that can still be played on
// (and the damaged files, so that none goes unseen); the recent ones are the sound games.
bool OnShelf(SavedGamesPage::Shelf shelf, const saves::GameListing& game) {
  const bool damaged = !game.Damage.empty();
  return shelf == SavedGamesPage::Shelf::Saved ? !game.Finished : !damaged;
}

QTreeWidgetItem* RowOf(const saves::GameListing& game) {
  const bool damaged = !game.Damage.empty();
  // A damaged file has no players to show: its name stands in their place, and its tool tip
  // says what is wrong with it.
  const QString players = damaged ? QFileInfo(game.Path).fileName() : QString::fromStdString(texts::PlayerList(game.Players));
  const QString state = QString::fromStdString(damaged ? std::string(texts::kDamaged) : game.Waiting);
  const QString when = QLocale().toString(game.LastPlayed.toLocalTime(), QLocale::ShortFormat);
  auto* row = new QTreeWidgetItem(QStringList{players, state, when});
  // Item texts show as typed; a tool tip would read markup, so it is escaped.
  const QString tip = damaged ? QString::fromStdString(game.Damage) : players;
  for (int column = 0; column < row->columnCount(); ++column) row->setToolTip(column, PlainToolTip(tip));
  return row;
}

}  // namespace

SavedGamesPage::SavedGamesPage(Shelf shelf, saves::GameKeeper& keeper, QWidget* parent)
    : QWidget(parent), shelf_(shelf), keeper_(keeper) {
  const bool saved = shelf == Shelf::Saved;
  setObjectName(saved ? QStringLiteral("pagLoadGame") : QStringLiteral("pagRecentGames"));
  list_ = new QTreeWidget;
  list_->setObjectName(saved ? QStringLiteral("lstSavedGames") : QStringLiteral("lstRecentGames"));
  list_->setAccessibleName(QString::fromLatin1(saved ? texts::kSavedGamesName : texts::kRecentGamesName));
  list_->setHeaderLabels({QString::fromLatin1(texts::kPlayersColumn), QString::fromLatin1(texts::kStateColumn),
                          QString::fromLatin1(texts::kLastPlayedColumn)});
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setMinimumWidth(kListWidth);
  list_->header()->setStretchLastSection(true);
  connect(list_, &QTreeWidget::currentItemChanged, this, &SavedGamesPage::SelectionChanged);
  // Enter presses the page's default button; a double click does the same.
  connect(list_, &QTreeWidget::itemDoubleClicked, this, &SavedGamesPage::ResumeSelected);

  cmdResume_ = Button(QStringLiteral("&Resume"), saved ? QStringLiteral("cmdResume") : QStringLiteral("cmdResumeRecent"));
  connect(cmdResume_, &QPushButton::clicked, this, &SavedGamesPage::ResumeSelected);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdResume_);
  if (saved) {
    cmdDelete_ = Button(QStringLiteral("&Delete"), QStringLiteral("cmdDelete"));
    connect(cmdDelete_, &QPushButton::clicked, this, &SavedGamesPage::DeleteSelected);
    buttons->addWidget(cmdDelete_);
    buttons->addStretch();
    QPushButton* open = Button(QStringLiteral("&Open File..."), QStringLiteral("cmdOpenFile"));
    connect(open, &QPushButton::clicked, this, &SavedGamesPage::OpenFile);
    buttons->addWidget(open);
  } else {
    buttons->addStretch();
  }
  auto* rows = new QVBoxLayout(this);
  rows->addWidget(list_, 1);
  rows->addLayout(buttons);
  Refresh();
}

void SavedGamesPage::Refresh() {
  games_.clear();
  for (saves::GameListing& game : keeper_.List()) {
    if (!OnShelf(shelf_, game)) continue;
    if (shelf_ == Shelf::Recent && games_.size() == kRecentGames) break;
    games_.push_back(std::move(game));
  }
  list_->clear();
  for (const saves::GameListing& game : games_) list_->addTopLevelItem(RowOf(game));
  for (int column = 0; column + 1 < list_->columnCount(); ++column) list_->resizeColumnToContents(column);
  list_->setCurrentItem(list_->topLevelItem(0));
  SelectionChanged();
}

const saves::GameListing* SavedGamesPage::Selected() const {
  const int row = list_->indexOfTopLevelItem(list_->currentItem());
  return row < 0 ? nullptr : &games_.at(static_cast<std::size_t>(row));
}

void SavedGamesPage::SelectionChanged() {
  const saves::GameListing* game = Selected();
  // A finished game stays on the recent list to show its winner; it cannot be played on.
  cmdResume_->setEnabled(game != nullptr && !game->Finished);
  if (cmdDelete_ != nullptr) cmdDelete_->setEnabled(game != nullptr);
}

void SavedGamesPage::ResumeSelected() {
  const saves::GameListing* game = Selected();
  if (game != nullptr && !game->Finished) emit ResumeRequested(game->Path);
}

void SavedGamesPage::DeleteSelected() {
  const saves::GameListing* game = Selected();
  if (game == nullptr) return;
  const std::string what = game->Damage.empty() ? texts::PlayerList(game->Players)
                                                : QDir::toNativeSeparators(game->Path).toStdString();
  // Deleting is the one step that loses a game: it asks first, and No is the default.
  if (ShowPlainMessage(this, QMessageBox::Question, texts::kDeleteTitle, QString::fromStdString(texts::DeleteQuestion(what)),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
    return;
  }
  const std::string problem = keeper_.Remove(game->Path);
  if (!problem.empty()) ShowPlainMessage(this, QMessageBox::Warning, texts::kDeleteTitle, QString::fromStdString(problem));
  Refresh();
  list_->setFocus();
}

void SavedGamesPage::OpenFile() {
  const QString path = QFileDialog::getOpenFileName(this, QString(), QDir::homePath(),
                                                    QString::fromLatin1(texts::kSavedGamesFilter));
  if (!path.isEmpty()) emit ResumeRequested(path);
}

}  // namespace deedhold::ui

#include "moc_SavedGamesPage.cpp"
