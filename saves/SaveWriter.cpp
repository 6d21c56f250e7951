/*
 * Runs one thread that drains a map of pending bytes keyed by path, writing each through
 * WriteGameFile with the injected write call. Write overwrites bytes still queued for the same
 * path, so only the latest reach the disk. Run drops the lock during each write and signals idle_
 * once nothing is queued or being written; the destructor sets stopping_ and joins only after the
 * queue drains.
 */
#include "saves/SaveWriter.h"

#include <QDir>

#include "saves/GameKeeper.h"

namespace deedhold::saves {

SaveWriter::SaveWriter(Report report, WriteCall write)
    : report_(std::move(report)), write_(std::move(write)), thread_([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void SaveWriter::Write(const QString& path, QByteArray bytes) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    pending_[path] = std::move(bytes);
  }
  wake_.notify_one();
}

void SaveWriter::WaitForWrites() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return pending_.empty() && !writing_; });
}

void SaveWriter::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
    if (pending_.empty()) return;  // stopping, with every write made
    auto next = pending_.extract(pending_.begin());
    // The extracted entry is no longer in pending_, so writing_ keeps WaitForWrites waiting until
    // it is written and reported.
    writing_ = true;
    lock.unlock();
    Written(next.key(), WriteGameFile(next.key(), next.mapped(), write_));
    lock.lock();
    writing_ = false;
    if (pending_.empty()) idle_.notify_all();
  }
}

void SaveWriter::Written(const QString& path, const std::optional<QString>& failure) {
  // The player hears of a failure once, not at every save while the disk stays full, and
  // hears when the game is safe again.
  const auto failed = failing_.find(path);
  if (failure && (failed == failing_.end() || failed->second != *failure)) {
    failing_[path] = *failure;
    report_(WriteFailure(path, *failure));
  } else if (!failure && failed != failing_.end()) {
    failing_.erase(failed);
    report_(texts::SavedAgain(QDir::toNativeSeparators(path).toStdString()));
  }
}

}  // namespace deedhold::saves
