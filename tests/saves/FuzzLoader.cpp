// Feeds the loader mutated copies of real saves, of both versions: bits flipped, bytes
// changed, spans cut, copied or spliced from another save, numbers swapped for edge values,
// files cut short. A file that still loads is played on, and its moves are replayed from its
// start, so a state or a move that passes the checks but would break a rule is caught too.
// Any crash or sanitizer report stops the run; scripts/fuzz-saves.sh runs it under the
// sanitizers.
//   save_fuzz [count] [seed]
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/Replay.h"
#include "saves/SaveFormat.h"
#include "tests/support/RandomGame.h"
#include "tests/support/SavedGames.h"

namespace {

using namespace deedhold;
using namespace deedhold::testing;

const char* const kEdgeNumbers[] = {"0", "-1", "1", "2", "8", "9", "28", "29", "40", "41", "99", "32767", "32768",
                                    "-32769", "2147483647", "2147483648", "-2147483649", "1e300", "0.5", "null"};
const char kJsonBytes[] = "{}[]\\\",:0123456789-.eE \ntrufalsn";

// Real games at every kind of decision: the small, the finished and the late game, what a
// few seeded games held along their way with their moves so far, and the files of the
// first version the program wrote.
std::vector<QByteArray> FuzzCorpus() {
  std::vector<QByteArray> corpus;
  for (const saves::SavedGame& game : {SmallGame().Saved(), FinishedGame().Saved(), LateGame().Saved()}) {
    corpus.push_back(saves::WriteSave(game, TestStamps()));
  }
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    RandomGame game(seed, Builders::ClickAtRandom, seed > 3 ? Traders::AtRandom : Traders::Never);
    game.Start();
    for (int step = 1; step <= 140 && game.Game().Winner == 0 && game.Step().empty(); ++step) {
      if (step % 20 != 0) continue;
      // The line's queue as it stands while the game is played: the latest messages.
      const std::string& messages = game.Table().MarqueeText;
      const TableState table{true, true, true, messages.substr(messages.size() - std::min<std::size_t>(messages.size(), 160))};
      const PlayedMoves& played = game.Played();
      corpus.push_back(saves::WriteSave(
          {game.Game().State(), *game.Dice(), table, played.Start(), played.StartDice(), played.Moves()}, TestStamps()));
    }
  }
  for (const QFileInfo& file : QDir(QStringLiteral(DEEDHOLD_SAVE_FIXTURES)).entryInfoList({QStringLiteral("v1-*")})) {
    QFile fixture(file.filePath());
    if (fixture.open(QIODevice::ReadOnly)) corpus.push_back(fixture.readAll());
  }
  return corpus;
}

// Plays a game that loaded on for a few steps with choices from `seed`, and replays its
// moves; the engine's own check stops the program should either break a rule.
void PlayOn(const saves::SavedGame& loaded, std::uint32_t seed) {
  if (loaded.Start) Replay(*loaded.Start, loaded.StartDice, loaded.Moves);
  const RandomGame chooser(seed);
  RandomGame game(chooser, loaded.State, loaded.Dice);
  game.CountTurnsFromTheNextRoll();
  for (int step = 0; step < 12 && game.Game().Winner == 0; ++step) {
    if (!game.Step().empty()) return;
  }
}

class Mutator {
 public:
  Mutator(std::uint32_t seed, const std::vector<QByteArray>& corpus) : random_(seed), corpus_(corpus) {}

  QByteArray Next() {
    QByteArray bytes = corpus_[Below(corpus_.size())];
    const std::size_t mutations = 1 + Below(3);
    for (std::size_t i = 0; i < mutations && !bytes.isEmpty(); ++i) Mutate(bytes);
    return bytes;
  }

 private:
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(random_() % n); }
  qsizetype At(const QByteArray& bytes) { return static_cast<qsizetype>(Below(static_cast<std::size_t>(bytes.size()))); }

  void Mutate(QByteArray& bytes) {
    const qsizetype at = At(bytes);
    // Number swaps keep the text JSON, so they reach the checks behind the parser.
    switch (Below(10)) {
      case 0: bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(8))); break;
      case 1: bytes[at] = kJsonBytes[Below(sizeof kJsonBytes - 1)]; break;
      case 2: bytes[at] = static_cast<char>(Below(256)); break;
      case 3: bytes.remove(at, static_cast<qsizetype>(1 + Below(16))); break;
      case 4: {
        const QByteArray& donor = corpus_[Below(corpus_.size())];
        bytes.insert(at, donor.mid(At(donor), static_cast<qsizetype>(1 + Below(64))));
        break;
      }
      case 9: bytes.truncate(at); break;
      default: ReplaceNumber(bytes, at); break;
    }
  }

  // The number at or after `at` becomes an edge value.
  void ReplaceNumber(QByteArray& bytes, qsizetype at) {
    qsizetype start = at;
    while (start < bytes.size() && !(std::isdigit(static_cast<unsigned char>(bytes[start])) || bytes[start] == '-')) ++start;
    qsizetype end = start;
    while (end < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[end])) || bytes[end] == '-')) ++end;
    if (start < bytes.size()) bytes.replace(start, end - start, kEdgeNumbers[Below(std::size(kEdgeNumbers))]);
  }

  std::mt19937 random_;
  const std::vector<QByteArray>& corpus_;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const long count = argc > 1 ? std::atol(argv[1]) : 100000;
  const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::atol(argv[2]) : 1);

  const std::vector<QByteArray> corpus = FuzzCorpus();
  Mutator mutator(seed, corpus);
  const char* const problems[] = {"missing",  "not a file",     "unreadable",    "too large",    "not JSON",
                                  "not a save", "newer version", "a value wrong", "rules broken"};
  std::map<int, long> outcomes;  // by problem; -1: loaded
  for (long i = 0; i < count; ++i) {
    const saves::LoadedSave loaded = saves::ReadSave(mutator.Next());
    if (loaded.Game) PlayOn(*loaded.Game, static_cast<std::uint32_t>(i));
    ++outcomes[loaded.Game ? -1 : static_cast<int>(loaded.Problem)];
  }
  std::printf("%ld mutated saves from %zu real ones: %ld loaded and played on", count, corpus.size(), outcomes[-1]);
  for (const auto& [problem, files] : outcomes) {
    if (problem >= 0) std::printf(", %ld refused (%s)", files, problems[problem]);
  }
  std::printf("; no crash\n");
  return 0;
}
