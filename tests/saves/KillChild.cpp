// The child of the kill test: saves the kill test's games in turn, as fast as it can, until
// it is killed. It says "ready" once the file exists.
#include <QCoreApplication>
#include <cstdio>
#include <vector>

#include "saves/GameFile.h"
#include "tests/support/SavedGames.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <game file>\n", argv[0]);
    return 2;
  }
  const QString path = QString::fromLocal8Bit(argv[1]);
  std::vector<QByteArray> saves;
  for (int index = 0; index < deedhold::testing::kKillTestGames; ++index) {
    saves.push_back(deedhold::saves::WriteSave(deedhold::testing::KillTestGame(index), deedhold::testing::TestStamps()));
  }
  for (std::size_t round = 0;; ++round) {
    if (const auto failure = deedhold::saves::WriteGameFile(path, saves[round % saves.size()])) {
      std::fprintf(stderr, "%s\n", qPrintable(*failure));
      return 1;
    }
    if (round == 0) {
      std::puts("ready");
      std::fflush(stdout);
    }
  }
}
