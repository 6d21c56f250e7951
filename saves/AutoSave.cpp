/*
 * Saves the game whenever it rests. Save skips a game that is not at rest or not begun, asks the
 * keeper for the file's path and bytes, and hands them to the writer's thread. Failures from
 * either side pass through Report.
 */
#include "saves/AutoSave.h"

#include "saves/GameKeeper.h"

namespace deedhold::saves {

AutoSave::AutoSave(GameKeeper& keeper, std::function<void(const std::string&)> report)
    : keeper_(keeper),
      report_(std::move(report)),
      writer_([this](const std::string& message) {
        // Reported on the game's thread, where the message line lives.
        QMetaObject::invokeMethod(this, [this, message] { Report(message); }, Qt::QueuedConnection);
      }) {}

void AutoSave::Save(const SavedGame& game) {
  const Decision waiting = game.State.Waiting.Kind;
  if (!AtRest(game.State.Waiting) || waiting == Decision::NoGame) return;
  SaveJob job = keeper_.Prepare(game);
  if (job.Path.isEmpty()) {
    Report(std::move(job.Problem));
    return;
  }
  writer_.Write(job.Path, std::move(job.Bytes));
}

void AutoSave::Report(std::string problem) {
  // An empty problem is still remembered, so a failure that comes back after a good save is shown
  // again. Full, full, empty, full shows the message twice.
  if (!problem.empty() && problem != lastProblem_) report_(problem);
  lastProblem_ = std::move(problem);
}

}  // namespace deedhold::saves

#include "moc_AutoSave.cpp"
