// Files that are not sound saved games: each gives its own clear message, and nothing of it
// reaches the game in play.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "saves/GameFile.h"
#include "saves/GameKeeper.h"
#include "tests/support/SavedGames.h"

namespace deedhold::testing {
namespace {

// A games folder with a sound game in play, and the sound save the bad files are made from.
class BadFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    sound = saves::WriteSave(small.Saved(), TestStamps());
    keeper.BeginNew();
    ASSERT_EQ(keeper.Save(small.Saved()), "");
    playing = keeper.CurrentPath();
  }

  QString PathOf(const char* name) const { return QDir(folder.path()).filePath(QLatin1String(name)); }

  void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  // Resuming `path` gives exactly `message` (its "%1" the file's path), the game in play
  // stays, and the folder's list shows the file as damaged with the same message.
  void ExpectRefused(const QString& path, const QString& message, const std::string& what) {
    SCOPED_TRACE(what);
    const std::string expected = message.arg(QDir::toNativeSeparators(path)).toStdString();
    const saves::Resumable resumed = keeper.Resume(path);
    EXPECT_FALSE(resumed.Game.has_value());
    EXPECT_EQ(resumed.Problem, expected);
    EXPECT_EQ(keeper.CurrentPath(), playing);
    EXPECT_TRUE(keeper.Resume(playing).Game.has_value()) << "the game in play can no longer be resumed";
    for (const saves::GameListing& listing : keeper.List()) {
      if (listing.Path == QFileInfo(path).absoluteFilePath()) {
        EXPECT_EQ(listing.Damage, expected);
      }
    }
  }

  QTemporaryDir folder;
  saves::GameKeeper keeper{folder.path()};
  SmallGame small;
  QByteArray sound;
  QString playing;
};

const QString kDamaged = QStringLiteral("The saved game \"%1\" is damaged: ");

// Guards the validator over every kind of damage a file can carry: each case is the sound
// save with one value changed, and the message names the value and what it should be. The
// dice, the table, the game's start and its moves are checked like the game itself.
TEST_F(BadFiles, EachDamageHasItsMessage) {
  const QJsonObject root = AsJson(sound);
  QJsonArray fourPlayers = root.value(QStringLiteral("start")).toObject().value(QStringLiteral("players")).toArray();
  fourPlayers.append(fourPlayers.last());
  const struct {
    const char* what;
    const char* place;  // null: the whole file is `value`'s text
    QJsonValue value;
    QString message;
  } cases[] = {
      {"not JSON", nullptr, QStringLiteral("Ann, Ben and Cleo at the table"),
       kDamaged + QStringLiteral("its text breaks off or makes no sense.")},
      {"JSON of another shape", nullptr, QStringLiteral("[1, 2, 3]"),
       QStringLiteral("\"%1\" is not a saved game of Deedhold.")},
      {"another format's name", "format", QStringLiteral("spreadsheet"),
       QStringLiteral("\"%1\" is not a saved game of Deedhold.")},
      {"a newer version", "version", 3,
       QStringLiteral("The saved game \"%1\" was written by a newer Deedhold (format 3); a newer Deedhold resumes it.")},
      {"a version that is no number", "version", QStringLiteral("one"),
       kDamaged + QStringLiteral("the value \"version\" is not a whole number from 1 to 2147483647.")},
      {"cash of the wrong type", "players/2/cash", QStringLiteral("lots"),
       kDamaged + QStringLiteral("the value \"players/2/cash\" is not a whole number from 0 to 2147483647.")},
      {"negative cash", "players/2/cash", -1,
       kDamaged + QStringLiteral("the value \"players/2/cash\" is not a whole number from 0 to 2147483647.")},
      {"overflowing cash", "players/2/cash", 2147483648.0,
       kDamaged + QStringLiteral("the value \"players/2/cash\" is not a whole number from 0 to 2147483647.")},
      {"a fraction of a dollar", "pot", 0.5,
       kDamaged + QStringLiteral("the value \"pot\" is not a whole number from 0 to 32767.")},
      {"a missing value", "pot", QJsonValue(QJsonValue::Undefined),
       kDamaged + QStringLiteral("the value \"pot\" is not a whole number from 0 to 32767.")},
      {"a player number out of range", "currentPlayer", 4,
       kDamaged + QStringLiteral("the value \"currentPlayer\" is not a whole number from 1 to 3.")},
      {"a property number out of range", "players/1/owned/1/property", 29,
       kDamaged + QStringLiteral("the value \"players/1/owned/1/property\" is not a whole number from 1 to 28.")},
      {"an owner out of range", "owners/5", 4,
       kDamaged + QStringLiteral("the value \"owners/5\" is not a whole number from 0 to 3.")},
      {"a short owner list", "owners/28", QJsonValue(QJsonValue::Undefined),
       kDamaged + QStringLiteral("the value \"owners\" is not a list of the 28 properties' owners.")},
      {"houses above a hotel", "players/1/owned/1/houses", 6,
       kDamaged + QStringLiteral("the value \"players/1/owned/1/houses\" is not a whole number from 0 to 5.")},
      {"one player", "players", QJsonArray{QJsonObject{}},
       kDamaged + QStringLiteral("the value \"players\" is not a list of 2 to 8 players.")},
      {"nine players", "players", QJsonArray{1, 2, 3, 4, 5, 6, 7, 8, 9},
       kDamaged + QStringLiteral("the value \"players\" is not a list of 2 to 8 players.")},
      {"a name with a control character", "players/1/name", QStringLiteral("An\an"),
       kDamaged + QStringLiteral("the value \"players/1/name\" is not a text without control characters.")},
      {"an unknown decision", "waiting/decision", QStringLiteral("dance"),
       kDamaged + QStringLiteral("the value \"waiting/decision\" is not one of the known kinds.")},
      {"a date that is none", "started", QStringLiteral("yesterday"),
       kDamaged + QStringLiteral("the value \"started\" is not a date and time.")},
      {"a word of the dice cut short", "dice/2", QStringLiteral("12345"),
       kDamaged + QStringLiteral("the value \"dice\" is not a list of four numbers of 16 hexadecimal digits.")},
      {"a word of the dice with a sign", "dice/4", QStringLiteral("-123456789abcdef"),
       kDamaged + QStringLiteral("the value \"dice\" is not a list of four numbers of 16 hexadecimal digits.")},
      {"a fifth word of the dice", "dice", QJsonArray{QStringLiteral("0123456789abcdef"), QStringLiteral("0123456789abcdef"),
                                                      QStringLiteral("0123456789abcdef"), QStringLiteral("0123456789abcdef"),
                                                      QStringLiteral("0123456789abcdef")},
       kDamaged + QStringLiteral("the value \"dice\" is not a list of four numbers of 16 hexadecimal digits.")},
      {"a table option that is no flag", "table/moveAnimation", QStringLiteral("yes"),
       kDamaged + QStringLiteral("the value \"table/moveAnimation\" is not true or false.")},
      {"a message queue with a control character", "table/messages", QStringLiteral("Ann\nrolls"),
       kDamaged + QStringLiteral("the value \"table/messages\" is not a text without control characters.")},
      {"a move of an unknown kind", "moves/1", QStringLiteral("dance 1 p"),
       kDamaged + QStringLiteral("the value \"moves/1/1\" is not one of the known kinds.")},
      {"a move short of a value", "moves/1", QStringLiteral("build 1 p 1"),
       kDamaged + QStringLiteral("the value \"moves/1\" is not a move as the game writes it.")},
      {"a move from nowhere", "moves/1", QStringLiteral("build 1 x 1 buyHouse"),
       kDamaged + QStringLiteral("the value \"moves/1/3\" is not one of the known kinds.")},
      {"a move of a player not in the game", "moves/2", QStringLiteral("build 4 p 2 buyHouse"),
       kDamaged + QStringLiteral("the value \"moves/2/2\" is not a whole number from 1 to 3.")},
      {"a move on an entry past any list", "moves/2", QStringLiteral("build 1 p 29 buyHouse"),
       kDamaged + QStringLiteral("the value \"moves/2/4\" is not a whole number from 1 to 28.")},
      {"a move's number with a sign", "moves/2", QStringLiteral("build 1 p +2 buyHouse"),
       kDamaged + QStringLiteral("the value \"moves/2/4\" is not a whole number from 1 to 28.")},
      {"a trade of a property past the board", "moves/2", QStringLiteral("proposeTrade 1 p 2 1,30 - 0 0"),
       kDamaged + QStringLiteral("the value \"moves/2/5/2\" is not a whole number from 1 to 28.")},
      {"moves that are no list", "moves", QStringLiteral("roll 1 p"),
       kDamaged + QStringLiteral("the value \"moves\" is not a list.")},
      {"moves without the game they began from", "start", QJsonValue(QJsonValue::Undefined),
       kDamaged + QStringLiteral("the value \"start\" is not a record.")},
      {"a start with a value out of range", "start/players/2/cash", -1,
       kDamaged + QStringLiteral("the value \"start/players/2/cash\" is not a whole number from 0 to 2147483647.")},
      {"a start of other players", "start/players", fourPlayers,
       kDamaged + QStringLiteral("the value \"start/players\" is not a list of the game's 3 players.")},
      {"a start's dice with a letter past f", "start/dice/1", QStringLiteral("0123456789abcdeg"),
       kDamaged + QStringLiteral("the value \"start/dice\" is not a list of four numbers of 16 hexadecimal digits.")},
  };
  for (const auto& c : cases) {
    const QString path = PathOf("bad.deedhold");
    Write(path, c.place == nullptr ? c.value.toString().toUtf8() : AsBytes(Edited(root, QLatin1String(c.place), c.value)));
    ExpectRefused(path, c.message, c.what);
  }
}

// Guards the engine's check as the validator: values each within range that together break
// a rule are refused, and the message names the rule broken in a player's words.
TEST_F(BadFiles, FiguresThatBreakTheRulesAreRefused) {
  using Edits = std::vector<std::pair<const char*, QJsonValue>>;
  const QJsonObject rentOwedForNothing{{QStringLiteral("reason"), QStringLiteral("rent")}, {QStringLiteral("amount"), 10},
                                       {QStringLiteral("payer"), 1}, {QStringLiteral("to"), 2},
                                       {QStringLiteral("property"), 0}};
  QJsonObject rentOwed = rentOwedForNothing;
  rentOwed.insert(QStringLiteral("property"), 3);
  const struct {
    const char* what;
    Edits edits;
    std::string rule;  // as the engine's check names it
  } cases[] = {
      {"two owners", {{"owners/1", 2}}, "two players own Dovrel Avenue"},
      {"an owned property still the bank's", {{"owners/1", 0}}, "Ann owns Dovrel Avenue, which the bank still holds"},
      {"an owner whose list leaves it out", {{"owners/5", 3}}, "Ebrin Avenue belongs to Cleo but is missing from that player's properties"},
      {"cash off by one", {{"players/1/cash", 1501}}, "the money does not add up by $1"},
      {"houses uneven in a group", {{"players/1/owned/1/houses", 3}},
       "the houses are uneven: Dovrel Avenue has 3 houses but Quenby Avenue has 1 house"},
      {"houses beside a mortgage", {{"players/1/owned/2/mortgaged", true}},
       "Quenby Avenue is mortgaged beside buildings of its colour group"},
      {"houses on a railroad", {{"players/2/owned/1/houses", 1}, {"players/2/owned/1/mortgaged", false}},
       "Tarrow Railroad has buildings, which only streets can have"},
      {"a bankrupt player who owns property", {{"players/2/bankrupt", true}, {"turnOrder", QJsonArray{1, 3}}},
       "Ben has left the game but still owns Tarrow Railroad"},
      {"a bankrupt current player",
       {{"players/3/bankrupt", true}, {"turnOrder", QJsonArray{1, 2}}, {"currentPlayer", 3}, {"waiting/player", 3}},
       "it is Cleo's turn, but Cleo has left the game"},
      {"a bankrupt player with a turn", {{"players/3/bankrupt", true}}, "Cleo has left the game but still has a turn"},
      {"a duplicate turn", {{"turnOrder", QJsonArray{1, 1, 3}}}, "Ann has two turns in the order of play"},
      {"a player without a turn", {{"turnOrder", QJsonArray{1, 2}}}, "Cleo has no turn in the order of play"},
      {"two decisions waiting", {{"debt", rentOwed}}, "a debt and the waiting decision disagree"},
      {"an offer of a property already owned",
       {{"waiting/decision", QStringLiteral("offer")}, {"offerProperty", 1}, {"offerPlayer", 1}},
       "the offer is not of a property for sale to the current player"},
      {"rent owed for no property",
       {{"waiting/decision", QStringLiteral("raiseMoney")}, {"debt", rentOwedForNothing}},
       "the rent is owed for no property or to no player"},
      {"a winner while others still play",
       {{"waiting/decision", QStringLiteral("gameOver")}, {"winner", 1}},
       "the winner is not the last player left"},
      {"a start whose money does not add up", {{"start/players/1/cash", 1501}}, "start: the money does not add up by $99"},
  };
  for (const auto& c : cases) {
    QJsonObject root = AsJson(sound);
    for (const auto& [place, value] : c.edits) root = Edited(root, QLatin1String(place), value);
    const QByteArray bad = AsBytes(root);
    EXPECT_EQ(saves::ReadSave(bad).Detail, c.rule) << c.what;
    const QString path = PathOf("bad.deedhold");
    Write(path, bad);
    ExpectRefused(path, kDamaged + QString::fromStdString(c.rule) + QStringLiteral("."), c.what);
  }
}

// Guards the reader against what stands at a path before any byte is parsed: nothing there,
// a folder, a pipe that would never end, a file of the kernel's, a file the program may not
// open, a huge file. (Slip: reading the kernel's files as any other hangs on /proc/kmsg.)
TEST_F(BadFiles, WhatIsNoSavedGameFileIsRefusedBeforeReading) {
  const QString missing = PathOf("gone.deedhold");
  ExpectRefused(missing, QStringLiteral("The saved game \"%1\" is no longer there."), "missing");

  const QString notAFile = QStringLiteral("\"%1\" is a folder or a device, not a saved game.");
  const QString folderGame = PathOf("folder.deedhold");
  ASSERT_TRUE(QDir().mkpath(folderGame));
  ExpectRefused(folderGame, notAFile, "a folder");
  const QString pipe = PathOf("pipe.deedhold");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  ExpectRefused(pipe, notAFile, "a FIFO");

  // A file of the kernel's own looks regular, but some of them wait for ever (/proc/kmsg).
  const QString kernel = PathOf("kernel.deedhold");
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/status"), kernel));
  ExpectRefused(kernel, QStringLiteral("The saved game \"%1\" cannot be read: it did not give its contents."), "a kernel file");

  const QString huge = PathOf("huge.deedhold");
  Write(huge, sound + QByteArray(saves::kMaxSaveBytes, ' '));
  ExpectRefused(huge, QStringLiteral("\"%1\" is too large to be a saved game."), "a huge file");

  // Outside the games folder, so that the program reads it without locking it first.
  QTemporaryDir elsewhere;
  const QString locked = QDir(elsewhere.path()).filePath(QStringLiteral("locked.deedhold"));
  Write(locked, sound);
  ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), 0), 0);
  // The superuser reads every file; as anybody else the file is closed to the program.
  const uid_t user = geteuid();
  if (user == 0) {
    ASSERT_EQ(seteuid(65534), 0);
  }
  const saves::Resumable resumed = keeper.Resume(locked);
  if (user == 0) {
    ASSERT_EQ(seteuid(0), 0);
  }
  EXPECT_FALSE(resumed.Game.has_value());
  EXPECT_EQ(resumed.Problem, QStringLiteral("The saved game \"%1\" cannot be read: this program may not open it.")
                                 .arg(QDir::toNativeSeparators(locked))
                                 .toStdString());
}

// Guards the atomic write's reader side: a file cut off at any byte is refused as damaged,
// never half-loaded; only the cut that leaves out the closing line break is the same game.
TEST_F(BadFiles, AFileCutAtAnyByteIsRefused) {
  const QString path = PathOf("cut.deedhold");
  for (qsizetype length = 0; length < sound.size(); ++length) {
    const saves::LoadedSave loaded = saves::ReadSave(sound.left(length));
    if (loaded.Game) {
      EXPECT_EQ(sound.mid(length).trimmed(), QByteArray()) << "cut at " << length;
      EXPECT_TRUE(*loaded.Game == small.Saved());
      continue;
    }
    EXPECT_EQ(loaded.Problem, texts::SaveProblem::NotReadable) << "cut at " << length;
  }
}

}  // namespace
}  // namespace deedhold::testing
