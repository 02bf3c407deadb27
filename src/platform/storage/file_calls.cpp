/*
 * These are thin forwards to the system calls, with errno left as the call set it for the caller
 * to read. Only renameNoReplace does more, since it needs a second way where the flag is not
 * supported.
 */
#include "platform/storage/file_calls.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

int FileCalls::open(const std::filesystem::path& path, int flags, mode_t mode) {
  return ::open(path.c_str(), flags, mode);
}

ssize_t FileCalls::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

int FileCalls::fsync(int fd) { return ::fsync(fd); }

int FileCalls::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::rename(from.c_str(), to.c_str());
}

int FileCalls::renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return 0;
  }
  // Only these two errors lead to the fallback; others, such as EEXIST, are the real answer and go
  // back to the caller.
  if (errno != EINVAL && errno != ENOSYS) {
    return -1;
  }
  // A file system without the flag: a hard link never replaces either.
  if (::link(from.c_str(), to.c_str()) != 0) {
    return -1;
  }
  // Both names refer to the same file until the old one is removed here.
  return ::unlink(from.c_str());
}

int FileCalls::unlink(const std::filesystem::path& path) { return ::unlink(path.c_str()); }

int FileCalls::status(const std::filesystem::path& path, struct stat& result, bool followLinks) {
  return followLinks ? ::stat(path.c_str(), &result) : ::lstat(path.c_str(), &result);
}

FileCalls& systemFileCalls() {
  // One shared object is made on first use and lives until the program ends, so callers may keep
  // its address.
  static FileCalls calls;
  return calls;
}

}  // namespace platform
