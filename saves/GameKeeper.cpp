#include "saves/GameKeeper.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "saves/GameFile.h"
#include "saves/GameLock.h"
#include "saves/NativePath.h"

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

GameListing ListingOf(const QString& path, const QDateTime& modified) {
  GameListing listing{path, modified, {}, {}, false, {}};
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

// Every entry of `folder` whose name ends like a game's, whatever it is (a file, a folder, a
// link) and whatever its name's bytes, with the time it was last changed. The time is the
// link's own where a link leads nowhere.
std::vector<std::pair<QString, QDateTime>> GameEntries(const QString& folder) {
  std::vector<std::pair<QString, QDateTime>> entries;
  const QByteArray place = NativePath(folder);
  DIR* dir = ::opendir(place.constData());
  if (dir == nullptr) return entries;
  const QByteArray suffix = QByteArray(".") + kFileSuffix;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray name(entry->d_name);
    if (!name.toLower().endsWith(suffix)) continue;
    const QByteArray path = place + '/' + name;
    struct stat status {};
    if (::stat(path.constData(), &status) != 0 && ::lstat(path.constData(), &status) != 0) continue;
    const qint64 modified = qint64{status.st_mtim.tv_sec} * 1000 + status.st_mtim.tv_nsec / 1000000;
    entries.emplace_back(QDir::cleanPath(QFileInfo(PathFromNative(path)).absoluteFilePath()),
                         QDateTime::fromMSecsSinceEpoch(modified, Qt::UTC));
  }
  ::closedir(dir);
  return entries;
}

// Removes a game's entry: a file or a link, or a folder when it is empty.
bool RemoveEntry(const QString& path) {
  const QByteArray name = NativePath(path);
  struct stat status {};
  if (::lstat(name.constData(), &status) != 0) return false;
  return (S_ISDIR(status.st_mode) ? ::rmdir(name.constData()) : ::unlink(name.constData())) == 0;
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
  for (const auto& [path, modified] : GameEntries(folder_)) games.push_back(ListingOf(path, modified));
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
  path_ = NewPath();
  // Its name is fresh, so its lock is free: it is made with the game's file, at the first save.
  lock_ = std::make_unique<GameLock>(path_);
  started_ = QDateTime::currentDateTimeUtc();
}

Resumable GameKeeper::Resume(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  const bool inFolder = QFileInfo(absolute).absolutePath() == QFileInfo(folder_).absoluteFilePath();
  const bool current = absolute == path_;
  // A game of the folder is locked before it is read, so no other program writes it meanwhile.
  // Where no lock can be made (a read-only folder), nobody else can write it either: the
  // game is played, and its saves say why they fail.
  auto lock = inFolder && !current ? std::make_unique<GameLock>(absolute) : nullptr;
  if (lock && lock->TryLock() == GameLock::Outcome::InUse) return {std::nullopt, Message(SaveProblem::InUse, absolute)};
  Checked checked = Check(absolute);
  if (!checked.Save.Game) return {std::nullopt, std::move(checked.Problem)};

  if (!current) {
    path_ = inFolder ? absolute : NewPath();
    lock_ = lock ? std::move(lock) : std::make_unique<GameLock>(path_);
  }
  started_ = checked.Save.Stamps.Started;
  return {std::move(checked.Save.Game), {}};
}

SaveJob GameKeeper::Prepare(const SavedGame& game) {
  if (path_.isEmpty()) return {};
  if (!QDir().mkpath(folder_)) return {{}, {}, Message(SaveProblem::NotWritten, path_, "the folder cannot be made")};
  // A lock that could not be made before is tried again; where it still cannot be, the save
  // is tried all the same, and fails for the reason the player is told.
  if (lock_->TryLock() == GameLock::Outcome::InUse) return {{}, {}, Message(SaveProblem::InUse, path_)};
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
  if (absolute == path_ || lock.TryLock() == GameLock::Outcome::InUse) return Message(SaveProblem::InUse, absolute);
  if (!RemoveEntry(absolute)) return Message(SaveProblem::NotDeleted, absolute, std::strerror(errno));
  return {};
}

}  // namespace deedhold::saves
