#pragma once

// The file calls the saves make, behind one narrow interface, so that a test
// can make them fail as they fail for an ordinary user (permission denied, a
// full disk) even when the tests run as root.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>

namespace platform {

// Each call returns what the system call does (-1 with errno set on failure).
class FileCalls {
 public:
  virtual ~FileCalls() = default;

  virtual int open(const std::filesystem::path& path, int flags, mode_t mode);
  virtual ssize_t write(int fd, const void* data, std::size_t size);
  virtual int fsync(int fd);
  virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to);
  // Fails with EEXIST rather than replace `to`.
  virtual int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual int unlink(const std::filesystem::path& path);
  // stat (followLinks) or lstat.
  virtual int status(const std::filesystem::path& path, struct stat& result, bool followLinks);
};

// The calls as the system makes them; it holds no state.
FileCalls& systemFileCalls();

}  // namespace platform
