#include "saves/AutoSave.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include "saves/GameKeeper.h"

namespace deedhold::saves {

AutoSave::AutoSave(GameKeeper& keeper, const GameState& game, std::function<void(const std::string&)> report)
    : keeper_(keeper),
      game_(game),
      report_(std::move(report)),
      writer_([this](const QString& path, const QString& failure) {
        // Reported on the game's thread, where the message line lives.
        QMetaObject::invokeMethod(this, [this, message = WriteFailure(path, failure)] { Report(message); },
                                  Qt::QueuedConnection);
      }) {
  // The event loop about to wait is the moment when every window has acted on the events
  // at hand; nested loops (a modal window, the pause of a move) count as well.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &AutoSave::Idle);
}

void AutoSave::Idle() {
  if (!AtRest(game_.Waiting) || game_.Waiting.Kind == Decision::NoGame || !saved_) return;
  GameState unsaved = game_;
  unsaved.MarqueeText = saved_->MarqueeText;
  if (unsaved != *saved_) SaveNow();
}

void AutoSave::SaveNow() {
  if (!AtRest(game_.Waiting) || game_.Waiting.Kind == Decision::NoGame) return;
  SaveJob job = keeper_.Prepare(game_);
  saved_ = game_;
  if (job.Path.isEmpty()) {
    Report(std::move(job.Problem));
    return;
  }
  writer_.Write(job.Path, std::move(job.Bytes));
}

void AutoSave::Report(std::string problem) {
  if (!problem.empty() && problem != lastProblem_) report_(problem);
  lastProblem_ = std::move(problem);
}

}  // namespace deedhold::saves

#include "moc_AutoSave.cpp"
