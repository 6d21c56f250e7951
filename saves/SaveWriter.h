#pragma once

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "saves/GameFile.h"

namespace deedhold::saves {

// Writes game files on a thread of its own, so that waiting for the disk never holds up the
// game. When writes come faster than the disk takes them, only the latest bytes of each
// file are written; each write still replaces its file whole. The destructor waits for the
// writes still to be made.
class SaveWriter {
 public:
  // Told, on the writer's thread, the message for the player when a file's writes begin to
  // fail (the first failure, and a change of its reason) and when they succeed again.
  using Report = std::function<void(const std::string& message)>;
  explicit SaveWriter(Report report, WriteCall write = ::write);
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  void Write(const QString& path, QByteArray bytes);
  // Returns once every write asked for so far has been made and reported.
  void WaitForWrites();

 private:
  void Run();
  void Written(const QString& path, const std::optional<QString>& failure);

  Report report_;
  WriteCall write_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::map<QString, QByteArray> pending_;
  bool writing_ = false;
  bool stopping_ = false;
  // The reason the last write of each file failed, for the files whose last write failed.
  std::map<QString, QString> failing_;
  std::thread thread_;
};

}  // namespace deedhold::saves
