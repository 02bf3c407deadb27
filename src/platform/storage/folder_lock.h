#pragma once

// One running game per data folder: an advisory lock on a lock file in the
// folder, held for as long as this object lives (the system drops it when
// the process ends, however it ends). A second copy of the game finds the
// folder held and leaves the files alone.

#include <filesystem>
#include <string>

namespace platform {

class FolderLock {
 public:
  static constexpr const char* kFileName = "solitaire.lock";
  enum class Outcome { held, heldElsewhere, failed };

  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  Outcome outcome() const { return outcome_; }
  // Why the lock could not be taken, when it failed.
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  Outcome outcome_ = Outcome::failed;
  std::string error_;
};

}  // namespace platform
