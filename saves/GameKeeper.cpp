#include "saves/GameKeeper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>

#include "saves/GameFile.h"
#include "saves/GameLock.h"

namespace deedhold::saves {

namespace {

using texts::SaveProblem;

std::string Message(SaveProblem problem, const QString& path, const std::string& detail = {}) {
  return texts::SaveProblemMessage(problem, QDir::toNativeSeparators(path).toStdString(), detail);
}

// The file's game, or the message saying why it has none.
struct Checked {
  LoadedSave Save;
  std::string Problem;
};

Checked Check(const QString& path) {
  const FileRead file = ReadGameFile(path);
  if (file.Problem) return {{}, Message(*file.Problem, path)};
  LoadedSave save = ReadSave(file.Bytes);
  if (!save.Game) return {{}, Message(save.Problem, path, save.Detail)};
  return {std::move(save), {}};
}

GameListing ListingOf(const QFileInfo& file) {
  GameListing listing{file.absoluteFilePath(), file.lastModified().toUTC(), {}, {}, false, {}};
  Checked checked = Check(listing.Path);
  if (!checked.Save.Game) {
    listing.Damage = std::move(checked.Problem);
    return listing;
  }
  const GameState& game = checked.Save.Game->State;
  listing.LastPlayed = checked.Save.Stamps.LastPlayed;
  for (const PlayerRec& player : game.Players) listing.Players.push_back(player.Name);
  listing.Finished = game.Winner != 0;
  listing.Waiting = listing.Finished ? texts::WonBy(game.Players(game.Winner).Name)
                                     : texts::TurnOf(game.Players(game.CurPlayer).Name);
  return listing;
}

}  // namespace

std::string WriteFailure(const QString& path, const QString& failure) {
  return Message(SaveProblem::NotWritten, path, failure.toStdString());
}

QString GamesFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("games"));
}

GameKeeper::GameKeeper(QString folder) : folder_(std::move(folder)) {}

GameKeeper::~GameKeeper() = default;

std::vector<GameListing> GameKeeper::List() const {
  std::vector<GameListing> games;
  const QStringList pattern{QStringLiteral("*.") + QLatin1String(kFileSuffix)};
  for (const QFileInfo& file : QDir(folder_).entryInfoList(pattern, QDir::Files | QDir::System | QDir::Hidden)) {
    games.push_back(ListingOf(file));
  }
  std::stable_sort(games.begin(), games.end(),
                   [](const GameListing& a, const GameListing& b) { return a.LastPlayed > b.LastPlayed; });
  return games;
}

QString GameKeeper::NewPath() const {
  const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  const QString unique = QUuid::createUuid().toString(QUuid::Id128).left(8);
  return QDir(folder_).filePath(QStringLiteral("game-%1-%2.%3").arg(stamp, unique, QLatin1String(kFileSuffix)));
}

void GameKeeper::BeginNew() {
  lock_.reset();
  path_ = NewPath();
  started_ = QDateTime::currentDateTimeUtc();
}

Resumable GameKeeper::Resume(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  const bool inFolder = QFileInfo(absolute).absolutePath() == QFileInfo(folder_).absoluteFilePath();
  const bool current = absolute == path_;
  // A game of the folder is locked before it is read, so no other program writes it meanwhile.
  auto lock = inFolder && !current ? std::make_unique<GameLock>(absolute) : nullptr;
  if (lock && !lock->TryLock()) return {std::nullopt, Message(SaveProblem::InUse, absolute)};
  Checked checked = Check(absolute);
  if (!checked.Save.Game) return {std::nullopt, std::move(checked.Problem)};

  if (!current) {
    lock_ = std::move(lock);
    path_ = inFolder ? absolute : NewPath();
  }
  started_ = checked.Save.Stamps.Started;
  return {std::move(checked.Save.Game), {}};
}

SaveJob GameKeeper::Prepare(const SavedGame& game) {
  if (path_.isEmpty()) return {};
  if (!QDir().mkpath(folder_)) return {{}, {}, Message(SaveProblem::NotWritten, path_, "the folder cannot be made")};
  if (!lock_) {
    // The first save of a new game: its name is fresh, so the lock is always free.
    lock_ = std::make_unique<GameLock>(path_);
    if (!lock_->TryLock()) return {{}, {}, Message(SaveProblem::InUse, path_)};
  }
  const SaveStamps stamps{started_, QDateTime::currentDateTimeUtc()};
  QByteArray bytes = WriteSave(game, stamps);
  if (bytes.size() > kMaxSaveBytes && game.Start) {
    // A history longer than any file may hold is let go, so that the game itself can still
    // be resumed: it plays on as before, but cannot be replayed.
    SavedGame withoutHistory = game;
    withoutHistory.Start.reset();
    withoutHistory.Moves.clear();
    bytes = WriteSave(withoutHistory, stamps);
  }
  return {path_, std::move(bytes), {}};
}

std::string GameKeeper::Save(const SavedGame& game) {
  const SaveJob job = Prepare(game);
  if (job.Path.isEmpty()) return job.Problem;
  if (const auto failure = WriteGameFile(job.Path, job.Bytes)) return WriteFailure(job.Path, *failure);
  return {};
}

std::string GameKeeper::Remove(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  GameLock lock(absolute);
  if (absolute == path_ || !lock.TryLock()) return Message(SaveProblem::InUse, absolute);
  QFile file(absolute);
  if (!file.remove()) return Message(SaveProblem::NotDeleted, absolute, file.errorString().toStdString());
  return {};
}

}  // namespace deedhold::saves
