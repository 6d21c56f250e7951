#pragma once

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace deedhold::saves {

// Writes game files on a thread of its own, so that waiting for the disk never holds up the
// game. When writes come faster than the disk takes them, only the latest bytes of each
// file are written; each write still replaces its file whole. The destructor waits for the
// writes still to be made.
class SaveWriter {
 public:
  // Told, on the writer's thread, of every write that failed and why.
  using FailureReport = std::function<void(const QString& path, const QString& failure)>;
  explicit SaveWriter(FailureReport report);
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  void Write(const QString& path, QByteArray bytes);

 private:
  void Run();

  FailureReport report_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::map<QString, QByteArray> pending_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace deedhold::saves
