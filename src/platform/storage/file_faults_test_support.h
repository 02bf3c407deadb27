#pragma once

// File calls that fail on purpose: a test names the call, which paths it
// fails for and the error, as an unprivileged user or a full disk would see.

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/storage/file_calls.h"

namespace platform::testing {

class FileFaults final : public FileCalls {
 public:
  enum class Call { open, write, fsync, rename, renameNoReplace, status };
  using Which = std::function<bool(const std::filesystem::path&)>;

  void fail(Call call, Which which, int error) { faults_.push_back({call, std::move(which), error}); }
  void clear() { faults_.clear(); }

  int open(const std::filesystem::path& path, int flags, mode_t mode) override {
    if (failing(Call::open, path)) return -1;
    const int fd = FileCalls::open(path, flags, mode);
    if (fd >= 0) opened_[fd] = path;
    return fd;
  }
  ssize_t write(int fd, const void* data, std::size_t size) override {
    return failing(Call::write, opened_[fd]) ? -1 : FileCalls::write(fd, data, size);
  }
  int fsync(int fd) override { return failing(Call::fsync, opened_[fd]) ? -1 : FileCalls::fsync(fd); }
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return failing(Call::rename, to) ? -1 : FileCalls::rename(from, to);
  }
  int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return failing(Call::renameNoReplace, to) ? -1 : FileCalls::renameNoReplace(from, to);
  }
  int status(const std::filesystem::path& path, struct stat& result, bool followLinks) override {
    return failing(Call::status, path) ? -1 : FileCalls::status(path, result, followLinks);
  }

 private:
  struct Fault {
    Call call;
    Which which;
    int error;
  };

  bool failing(Call call, const std::filesystem::path& path) const {
    for (const Fault& fault : faults_) {
      if (fault.call == call && fault.which(path)) {
        errno = fault.error;
        return true;
      }
    }
    return false;
  }

  std::vector<Fault> faults_;
  std::map<int, std::filesystem::path> opened_;
};

// Paths whose file name starts with `prefix`.
inline FileFaults::Which named(std::string prefix) {
  return [prefix = std::move(prefix)](const std::filesystem::path& path) {
    return path.filename().string().starts_with(prefix);
  };
}

// Paths inside `folder` (as a folder that cannot be searched hides them).
inline FileFaults::Which inside(std::filesystem::path folder) {
  return [folder = std::move(folder)](const std::filesystem::path& path) { return path.parent_path() == folder; };
}

}  // namespace platform::testing
