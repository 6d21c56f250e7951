// The games folder: one file per game, listed newest first, locked while played, resumed
// from anywhere without touching the file that came from elsewhere.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include "saves/GameFile.h"
#include "saves/GameKeeper.h"
#include "tests/support/SavedGames.h"

namespace deedhold::testing {
namespace {

class Keeper : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  // Begins a new game in `keeper` and saves the small game as it stands.
  void SaveNew(saves::GameKeeper& into) {
    into.BeginNew();
    ASSERT_EQ(into.Save(small.Saved()), "");
  }

  QTemporaryDir folder;
  saves::GameKeeper keeper{folder.path()};
  SmallGame small;
};

// Guards the rows of the lists: the players, whose turn it is or who won, the time last
// played, the newest game first, and a damaged file among them.
TEST_F(Keeper, ListsEveryGameNewestFirst) {
  SaveNew(keeper);
  QThread::msleep(5);  // the games' times must differ
  FinishedGame finished;
  saves::GameKeeper second(folder.path());
  second.BeginNew();
  ASSERT_EQ(second.Save(finished.Saved()), "");
  QThread::msleep(5);
  const QString damaged = QDir(folder.path()).filePath(QStringLiteral("x.deedhold"));
  ASSERT_EQ(saves::WriteGameFile(damaged, "{"), std::nullopt);

  const std::vector<saves::GameListing> games = keeper.List();
  ASSERT_EQ(games.size(), 3u);
  EXPECT_EQ(games.at(0).Path, damaged);
  EXPECT_NE(games.at(0).Damage, "");
  EXPECT_EQ(games.at(1).Path, second.CurrentPath());
  EXPECT_EQ(games.at(1).Players, (std::vector<std::string>{"Ann", "Ben"}));
  EXPECT_EQ(games.at(1).Waiting, "Ben won");
  EXPECT_TRUE(games.at(1).Finished);
  EXPECT_EQ(games.at(2).Path, keeper.CurrentPath());
  EXPECT_EQ(games.at(2).Players, (std::vector<std::string>{"Ann", "Ben", "Cleo"}));
  EXPECT_EQ(games.at(2).Waiting, "Ann's turn");
  EXPECT_FALSE(games.at(2).Finished);
  EXPECT_EQ(games.at(2).Damage, "");
  EXPECT_LT(games.at(2).LastPlayed, games.at(1).LastPlayed);
}

// Guards "one program per game": a game open here is refused to a second program, which
// says so; the lock of a program that was killed is taken over.
TEST_F(Keeper, AGameOpenElsewhereIsRefusedUntilItsProgramHasGone) {
  SaveNew(keeper);
  const QString path = keeper.CurrentPath();
  saves::GameKeeper other(folder.path());
  const saves::Resumable refused = other.Resume(path);
  EXPECT_FALSE(refused.Game.has_value());
  EXPECT_EQ(refused.Problem,
            "The game \"" + QDir::toNativeSeparators(path).toStdString() + "\" is already open in another Deedhold window.");

  // This program moves on to a new game: the first one is free again.
  SaveNew(keeper);
  EXPECT_TRUE(other.Resume(path).Game.has_value());
  EXPECT_EQ(other.CurrentPath(), path);

  // A lock left behind by a program that no longer runs.
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  const QString orphan = QDir(folder.path()).filePath(QStringLiteral("orphan.deedhold"));
  ASSERT_EQ(saves::WriteGameFile(orphan, saves::WriteSave(small.Saved(), TestStamps())), std::nullopt);
  QFile lock(orphan + QStringLiteral(".lock"));
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write(QByteArray::number(child) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n' +
             QSysInfo::machineHostName().toUtf8() + '\n');
  lock.close();
  EXPECT_TRUE(keeper.Resume(orphan).Game.has_value());
}

// A lock file of `content` beside the game at `path`; a null content makes a folder of
// that name, dated two days back.
void PlaceLock(const QString& path, const char* content) {
  const QString lock = path + QStringLiteral(".lock");
  if (content == nullptr) {
    ASSERT_TRUE(QDir().mkpath(lock));
    const std::string name = QFile::encodeName(lock).toStdString();
    const timespec twoDaysAgo{std::time(nullptr) - 2 * 24 * 3600, 0};
    const timespec times[2] = {twoDaysAgo, twoDaysAgo};
    ASSERT_EQ(::utimensat(AT_FDCWD, name.c_str(), times, 0), 0);
    return;
  }
  QFile file(lock);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

QByteArray LockOf(qint64 process, const QString& program, const QString& machine) {
  return QByteArray::number(process) + '\n' + program.toUtf8() + '\n' + machine.toUtf8() + '\n';
}

// A child process of another name that waits until the test ends it.
struct OtherProgram {
  OtherProgram() {
    int named[2];
    if (::pipe(named) != 0) return;
    process = fork();
    if (process == 0) {
      ::prctl(PR_SET_NAME, "other-program");
      ::close(named[1]);  // the name is set
      ::pause();
      _exit(0);
    }
    ::close(named[1]);
    char nothing = 0;
    while (::read(named[0], &nothing, 1) < 0 && errno == EINTR) {
    }
    ::close(named[0]);
  }
  ~OtherProgram() {
    ::kill(process, SIGKILL);
    ::waitpid(process, nullptr, 0);
  }
  pid_t process = 0;
};

// Guards "a lock shuts a game out only while its program runs": a lock left empty or
// garbled by a power cut, a folder of the lock's name however old, a lock of a process that
// has gone, of a live process of another program or of another machine is taken over;
// only a live process of this program on this machine keeps the game. (Slip: an unreadable
// lock taken as live refuses the first four for good, as today's program does.)
TEST_F(Keeper, OnlyALiveProgramOnThisMachineKeepsItsLock) {
  const OtherProgram other;
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const QString program = QCoreApplication::applicationName();
  const QString machine = QSysInfo::machineHostName();
  const QByteArray empty, garbled("\x01\xfe lock \n\n\n\n");
  const QByteArray dead = LockOf(gone, program, machine), stranger = LockOf(other.process, program, machine);
  const QByteArray elsewhere = LockOf(QCoreApplication::applicationPid(), program, machine + QStringLiteral("-elsewhere"));
  const QByteArray live = LockOf(QCoreApplication::applicationPid(), program, machine);
  const struct {
    const char* what;
    const char* lock;
    bool resumed;
  } cases[] = {
      {"an empty lock", empty.constData(), true},
      {"a garbled lock", garbled.constData(), true},
      {"a folder two days old", nullptr, true},
      {"a program that has gone", dead.constData(), true},
      {"a live process of another program", stranger.constData(), true},
      {"another machine", elsewhere.constData(), true},
      {"a live program here", live.constData(), false},
  };
  const QString path = QDir(folder.path()).filePath(QStringLiteral("locked.deedhold"));
  ASSERT_EQ(saves::WriteGameFile(path, saves::WriteSave(small.Saved(), TestStamps())), std::nullopt);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlaceLock(path, c.lock);
    saves::GameKeeper resuming(folder.path());
    EXPECT_EQ(resuming.Resume(path).Game.has_value(), c.resumed);
    saves::GameKeeper deleting(folder.path());
    if (c.resumed) {
      EXPECT_EQ(deleting.Remove(path),
                "The game \"" + QDir::toNativeSeparators(path).toStdString() + "\" is already open in another Deedhold window.");
    } else {
      QFile::remove(path + QStringLiteral(".lock"));
    }
  }
  EXPECT_TRUE(keeper.Resume(path).Game.has_value());
  EXPECT_EQ(QFile(path + QStringLiteral(".lock")).exists(), true);
}

// Runs `step` as a user who may not write to the games folder (the superuser writes everywhere).
template <class Step>
void AsUserOfAReadOnlyFolder(const QString& folder, Step step) {
  ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
  const uid_t user = geteuid();
  if (user == 0) {
    ASSERT_EQ(seteuid(65534), 0);
  }
  step();
  if (user == 0) {
    ASSERT_EQ(seteuid(0), 0);
  }
  ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0700), 0);
}

// Guards a games folder this program may not write to: its games resume and play, and every
// save says why it fails, never that the game is open elsewhere. (Slip: a lock that cannot
// be made taken as a lock held refuses the game as already open.)
TEST_F(Keeper, AReadOnlyFolderResumesItsGamesAndSaysWhyTheyAreNotSaved) {
  SaveNew(keeper);
  const QString path = keeper.CurrentPath();
  keeper.BeginNew();  // the game is left, free for a later program
  saves::GameKeeper later(folder.path());
  AsUserOfAReadOnlyFolder(folder.path(), [&] {
    const std::string notSaved = "The game could not be saved to \"%1\": this program may not write to its folder.";
    const saves::Resumable resumed = later.Resume(path);
    ASSERT_TRUE(resumed.Game.has_value()) << resumed.Problem;
    EXPECT_TRUE(resumed.Game->State == small.game.State());
    EXPECT_EQ(later.Save(*resumed.Game),
              QString::fromStdString(notSaved).arg(QDir::toNativeSeparators(path)).toStdString());
    later.BeginNew();
    EXPECT_EQ(later.Save(small.Saved()),
              QString::fromStdString(notSaved).arg(QDir::toNativeSeparators(later.CurrentPath())).toStdString());
  });
  EXPECT_EQ(saves::ReadSave(saves::ReadGameFile(path).Bytes).Game->State, small.game.State());
}

// Guards "every entry is listed": a folder with a game's name and a sound game whose file
// name is not UTF-8 are listed, the one as damaged with the reason, the other as a game that
// resumes, saves to its own name and can be deleted. (Slip: listing files alone, or by names
// decoded as UTF-8, leaves them out or loses the game's file.)
TEST_F(Keeper, ListsEveryEntryWhateverItIsOrItsNameIs) {
  const QString folderGame = QDir(folder.path()).filePath(QStringLiteral("folder.deedhold"));
  ASSERT_TRUE(QDir().mkpath(folderGame));
  const QByteArray strangeName = QFile::encodeName(folder.path()) + "/caf\xe9-\xff.deedhold";
  {
    const QByteArray bytes = saves::WriteSave(small.Saved(), TestStamps());
    const int file = ::open(strangeName.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::write(file, bytes.constData(), static_cast<std::size_t>(bytes.size())), bytes.size());
    ::close(file);
  }
  const std::vector<saves::GameListing> games = keeper.List();
  ASSERT_EQ(games.size(), 2u);
  const auto listed = [&games](bool sound) {
    return std::find_if(games.begin(), games.end(), [sound](const saves::GameListing& game) { return game.Damage.empty() == sound; });
  };
  ASSERT_NE(listed(false), games.end());
  EXPECT_EQ(listed(false)->Path, folderGame);
  EXPECT_EQ(listed(false)->Damage,
            "\"" + QDir::toNativeSeparators(folderGame).toStdString() + "\" is a folder or a device, not a saved game.");
  ASSERT_NE(listed(true), games.end());
  EXPECT_EQ(listed(true)->Players, (std::vector<std::string>{"Ann", "Ben", "Cleo"}));

  const QString strange = listed(true)->Path;
  const saves::Resumable resumed = keeper.Resume(strange);
  ASSERT_TRUE(resumed.Game.has_value()) << resumed.Problem;
  EXPECT_EQ(keeper.CurrentPath(), strange);
  ASSERT_EQ(keeper.Save(small.Saved()), "");
  struct stat status {};
  ASSERT_EQ(::stat((strangeName + ".lock").constData(), &status), 0);
  keeper.BeginNew();
  EXPECT_EQ(saves::GameKeeper(folder.path()).Remove(strange), "");
  EXPECT_NE(::stat(strangeName.constData(), &status), 0);
  EXPECT_EQ(saves::GameKeeper(folder.path()).Remove(folderGame), "");
  EXPECT_EQ(keeper.List().size(), 0u);
}

// Guards a file from elsewhere (one someone sent): it is resumed as a new game of the
// folder, and the file itself is never written.
TEST_F(Keeper, AFileFromElsewhereBecomesAGameOfTheFolder) {
  QTemporaryDir elsewhere;
  const QString sent = QDir(elsewhere.path()).filePath(QStringLiteral("from-ben.deedhold"));
  const QByteArray bytes = saves::WriteSave(small.Saved(), TestStamps());
  ASSERT_EQ(saves::WriteGameFile(sent, bytes), std::nullopt);

  const saves::Resumable resumed = keeper.Resume(sent);
  ASSERT_TRUE(resumed.Game.has_value());
  EXPECT_TRUE(*resumed.Game == small.Saved());
  EXPECT_EQ(QFileInfo(keeper.CurrentPath()).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
  ASSERT_EQ(keeper.Save(*resumed.Game), "");
  EXPECT_EQ(saves::ReadGameFile(sent).Bytes, bytes);
  ASSERT_EQ(keeper.List().size(), 1u);
  // The game keeps the day it was started.
  EXPECT_EQ(saves::ReadSave(saves::ReadGameFile(keeper.CurrentPath()).Bytes).Stamps.Started, TestStamps().Started);
}

// Guards a game longer than any file may hold: it is saved without its history, and the
// file, within the size a game file may have, resumes the game as it stands.
TEST_F(Keeper, AHistoryTooLongForAFileIsLetGoAndTheGameKept) {
  saves::SavedGame endless = small.Saved();
  // Long lines, so that the file passes the limit with few moves.
  TradeOffer everything{1, 2, {}, {}, 0, 0};
  for (Integer prop = 1; prop <= kNumProps; ++prop) everything.GiveProps.push_back(prop);
  endless.Moves.assign(saves::kMaxSaveBytes / 64, TradeMove(everything));
  keeper.BeginNew();
  ASSERT_EQ(keeper.Save(endless), "");
  const saves::FileRead file = saves::ReadGameFile(keeper.CurrentPath());
  ASSERT_FALSE(file.Problem.has_value());
  const saves::LoadedSave loaded = saves::ReadSave(file.Bytes);
  ASSERT_TRUE(loaded.Game.has_value()) << loaded.Detail;
  EXPECT_TRUE(loaded.Game->State == small.game.State());
  EXPECT_FALSE(loaded.Game->Start.has_value());
  EXPECT_TRUE(loaded.Game->Moves.empty());
  // A history that fits is kept whole.
  ASSERT_EQ(keeper.Save(small.Saved()), "");
  EXPECT_TRUE(*saves::ReadSave(saves::ReadGameFile(keeper.CurrentPath()).Bytes).Game == small.Saved());
}

// Guards "Delete": a game no program plays goes; the game in play stays.
TEST_F(Keeper, DeletesOnlyAGameNobodyPlays) {
  SaveNew(keeper);
  const QString playing = keeper.CurrentPath();
  EXPECT_EQ(keeper.Remove(playing),
            "The game \"" + QDir::toNativeSeparators(playing).toStdString() + "\" is already open in another Deedhold window.");
  EXPECT_TRUE(QFile::exists(playing));
  SaveNew(keeper);
  EXPECT_EQ(keeper.Remove(playing), "");
  EXPECT_FALSE(QFile::exists(playing));
  EXPECT_EQ(keeper.List().size(), 1u);
}

}  // namespace
}  // namespace deedhold::testing
