#include "saves/SaveWriter.h"

#include "saves/GameFile.h"

namespace deedhold::saves {

SaveWriter::SaveWriter(FailureReport report) : report_(std::move(report)), thread_([this] { Run(); }) {}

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

void SaveWriter::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
    if (pending_.empty()) return;  // stopping, with every write made
    auto next = pending_.extract(pending_.begin());
    lock.unlock();
    if (const auto failure = WriteGameFile(next.key(), next.mapped())) report_(next.key(), *failure);
    lock.lock();
  }
}

}  // namespace deedhold::saves
