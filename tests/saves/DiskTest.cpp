// The disk as it really behaves: it fills up part way through a save, it refuses to write
// at all, or a file on it gives nothing when read. The game's file is never replaced by less
// than a whole save, and the player hears once why the game cannot be saved.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>

#include "saves/BoundedRead.h"
#include "saves/GameFile.h"
#include "saves/SaveWriter.h"
#include "tests/support/SavedGames.h"

namespace deedhold::testing {
namespace {

// A disk that takes `room` bytes of a file and then fails as a full disk does: at once, or
// with a short write first and the error at the next.
struct FullDisk {
  qsizetype room;
  bool shortWriteFirst;
  ssize_t operator()(int file, const void* bytes, std::size_t count) const {
    const qsizetype written = ::lseek(file, 0, SEEK_CUR);
    const qsizetype left = room - written;
    if (left <= 0 || (!shortWriteFirst && static_cast<qsizetype>(count) > left)) {
      errno = ENOSPC;
      return -1;
    }
    return ::write(file, bytes, std::min<std::size_t>(count, static_cast<std::size_t>(left)));
  }
};

// The kernel itself cuts the file short: writes past `room` bytes fail with EFBIG.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t room) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    ignored_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{room, before_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, ignored_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  void (*ignored_)(int) = nullptr;
};

class Disk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    ASSERT_EQ(saves::WriteGameFile(path, old), std::nullopt);
  }

  // The folder holds the game's file with the old save, and nothing else.
  void ExpectOldSaveAlone(const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(saves::ReadGameFile(path).Bytes, old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("game.deedhold")});
  }

  QTemporaryDir folder;
  const QString path = QDir(folder.path()).filePath(QStringLiteral("game.deedhold"));
  const QByteArray old = saves::WriteSave(KillTestGame(0), TestStamps());
  const QByteArray next = saves::WriteSave(LateGame().Saved(), TestStamps());
};

// Guards the full disk: a save cut off after any number of bytes, by the disk at once, by a
// short write, or by the kernel's limit on a file's size, is never committed; the old save
// stays and the reason is told. (Slip: a short count taken as the whole write commits the
// cut-off file; the kernel's case fails on today's buffered writer for saves under 16 KB.)
TEST_F(Disk, ASaveCutOffAfterAnyByteLeavesTheOldFile) {
  for (qsizetype room = 0; room < next.size(); ++room) {
    for (const bool shortWriteFirst : {false, true}) {
      const std::string what = "room for " + std::to_string(room) + (shortWriteFirst ? ", short write" : "");
      EXPECT_EQ(saves::WriteGameFile(path, next, FullDisk{room, shortWriteFirst}), QStringLiteral("the disk is full")) << what;
      ExpectOldSaveAlone(what);
    }
    {
      const FileSizeLimit limit(static_cast<rlim_t>(room));
      EXPECT_NE(saves::WriteGameFile(path, next), std::nullopt) << "file size limit " << room;
    }
    ExpectOldSaveAlone("file size limit " + std::to_string(room));
  }
  EXPECT_EQ(saves::WriteGameFile(path, next, FullDisk{next.size(), true}), std::nullopt);
  EXPECT_EQ(saves::ReadGameFile(path).Bytes, next);
}

// Guards "told once, and told when it is saved again": while the disk stays full the writer
// reports one failure however many saves fail, then one message when a save succeeds, and a
// new failure after that is told again.
TEST_F(Disk, TheWriterTellsOnceWhyAndWhenTheGameIsSavedAgain) {
  bool full = true;
  std::vector<std::string> reports;
  saves::SaveWriter writer([&reports](const std::string& message) { reports.push_back(message); },
                           [&full](int file, const void* bytes, std::size_t count) {
                             return full ? FullDisk{0, false}(file, bytes, count) : ::write(file, bytes, count);
                           });
  const auto save = [&] {
    writer.Write(path, next);
    writer.WaitForWrites();
  };
  const std::string named = "\"" + QDir::toNativeSeparators(path).toStdString() + "\"";
  const std::vector<std::string> failed{"The game could not be saved to " + named + ": the disk is full."};
  save();
  save();
  save();
  EXPECT_EQ(reports, failed);
  ExpectOldSaveAlone("full");
  full = false;
  save();
  save();
  std::vector<std::string> told = failed;
  told.push_back("The game is saved again to " + named + ".");
  EXPECT_EQ(reports, told);
  EXPECT_EQ(saves::ReadGameFile(path).Bytes, next);
  full = true;
  save();
  told.push_back(failed.front());
  EXPECT_EQ(reports, told);
}

// Guards reading that cannot stall: a file that gives nothing yet is given up once the time
// is over, and one that gives more than asked for is refused once it has. (Slip: a read that
// waits without a limit hangs this test.)
TEST(BoundedRead, AFileThatGivesNothingOrTooMuchIsGivenUp) {
  int pipe[2];
  ASSERT_EQ(::pipe2(pipe, O_NONBLOCK | O_CLOEXEC), 0);
  EXPECT_EQ(saves::ReadOpenFile(pipe[0], 10, std::chrono::milliseconds(0)).Problem, saves::ReadProblem::Unreadable);
  const QByteArray more(11, 'x');
  ASSERT_EQ(::write(pipe[1], more.constData(), static_cast<std::size_t>(more.size())), more.size());
  EXPECT_EQ(saves::ReadOpenFile(pipe[0], 10, std::chrono::milliseconds(0)).Problem, saves::ReadProblem::TooLarge);
  ASSERT_EQ(::write(pipe[1], more.constData(), 5), 5);
  ::close(pipe[1]);
  const saves::BoundedRead whole = saves::ReadOpenFile(pipe[0], 10, std::chrono::milliseconds(0));
  EXPECT_EQ(whole.Problem, std::nullopt);
  EXPECT_EQ(whole.Bytes, QByteArray(5, 'x'));
  ::close(pipe[0]);
}

}  // namespace
}  // namespace deedhold::testing
