/*
 * Atomic writes put the content in a freshly named temporary file in the target's folder, flush it
 * and rename it into place, so a reader finds the old file or the complete new one.
 * writeFileAtomically replaces what is there, writeNewFile refuses a taken name, and both flush
 * the folder afterwards. Reads of the player's files tell apart the ways a file can be missing or
 * closed. Error texts come mostly from errno, so a failure is built before the next call can
 * change it.
 */
#include "platform/storage/storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTemporaryMark = ".tmp.";
constexpr std::size_t kTemporaryLetters = 6;

WriteResult failure(const std::string& what, const fs::path& path, const std::string& why) {
  return {false, what + " " + path.string() + ": " + why};
}

// Must run straight after the failed call, while errno is still its own. EEXIST sets `exists`,
// which tells callers the name was taken.
WriteResult failure(const std::string& what, const fs::path& path) {
  WriteResult result = failure(what, path, std::strerror(errno));
  result.exists = errno == EEXIST;
  return result;
}

// "<name>.tmp.XXXXXX" beside `path`, the X's fresh for every try.
fs::path temporaryBeside(const fs::path& path, std::random_device& entropy) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  // The array holds 62 characters and a closing NUL, so the last index drawn is 63 - 2 = 61.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof(kLetters) - 2);
  std::string name = path.filename().string() + kTemporaryMark;
  for (std::size_t i = 0; i < kTemporaryLetters; ++i) {
    name += kLetters[pick(entropy)];
  }
  return path.parent_path() / name;
}

// A new file beside `path`, made by this call alone: never an existing file,
// never through a link.
int createTemporary(const fs::path& path, FileCalls& calls, fs::path& temporary) {
  std::random_device entropy;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = temporaryBeside(path, entropy);
    const int fd = calls.open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // A taken name, even a link, gives EEXIST and is worth another name; an error such as a
    // missing folder would repeat, so it is returned at once.
    if (fd >= 0 || errno != EEXIST) {
      return fd;
    }
  }
  return -1;
}

WriteResult writeAll(int fd, const fs::path& path, const std::string& content, FileCalls& calls) {
  std::size_t written = 0;
  // write may take only a part: if 4 of 10 bytes go, the next turn starts at byte 4 with 6 left.
  while (written < content.size()) {
    const ssize_t n = calls.write(fd, content.data() + written, content.size() - written);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      if (n == 0) {
        errno = EIO;  // a write that takes nothing sets no reason of its own
      }
      return failure("cannot write", path);
    }
    written += static_cast<std::size_t>(n);
  }
  // Without this flush before the later rename, a crash could leave the final name on a file whose
  // bytes never reached the disk.
  if (calls.fsync(fd) != 0) {
    return failure("cannot flush", path);
  }
  return {true, {}};
}

// A complete temporary copy of `content` beside `path`, flushed to disk;
// `temporary` names it when the result is ok. It takes the access rights of
// the file it replaces, so a save the player made private stays private.
WriteResult writeTemporary(const fs::path& path, const std::string& content, FileCalls& calls,
                           fs::path& temporary) {
  const int fd = createTemporary(path, calls, temporary);
  if (fd < 0) {
    return failure("cannot create a temporary file beside", path);
  }
  struct stat replaced {};
  // With nothing at `path` the rights from open stay. A copied read-only mode does not stop the
  // writing below, because rights are checked at open and fd is already open.
  if (calls.status(path, replaced, true) == 0) {
    ::fchmod(fd, replaced.st_mode & 07777);
  }
  WriteResult result = writeAll(fd, temporary, content, calls);
  if (::close(fd) != 0 && result) {
    result = failure("cannot close", temporary);
  }
  if (!result) {
    calls.unlink(temporary);
  }
  return result;
}

void syncFolder(const fs::path& folder, FileCalls& calls) {
  // The parent path of a bare name such as "data.json" is empty and means the working folder.
  const int fd = calls.open(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd >= 0) {
    calls.fsync(fd);  // best effort: the rename is already in place
    ::close(fd);
  }
}

// The file a write of `path` replaces: `path` itself, or the target of the
// link it is. Empty when the link leads nowhere.
WriteResult replacedFile(const fs::path& path, FileCalls& calls, fs::path& target) {
  struct stat link {};
  // A path that cannot be looked at passes as it is: it may be yet to be created, and other
  // trouble shows when the temporary file is made.
  if (calls.status(path, link, false) != 0 || !S_ISLNK(link.st_mode)) {
    target = path;
    return {true, {}};
  }
  struct stat file {};
  if (calls.status(path, file, true) != 0) {
    return failure("cannot follow the link", path);
  }
  std::error_code error;
  // canonical follows a chain of links to its end. Renaming over `path` itself would replace the
  // link, and rename cannot cross to another file system, so the temporary file must lie beside
  // this target.
  target = fs::canonical(path, error);
  if (error) {
    return failure("cannot follow the link", path, error.message());
  }
  return {true, {}};
}

bool isTemporaryName(const std::string& file, const std::string& name) {
  if (file == name + ".tmp") {
    return true;
  }
  // 5 + 6 = 11 characters. For "data.json" a name needs 9 + 11 = 20 or more, which also keeps the
  // subtraction for substr from wrapping below zero.
  const std::size_t tail = std::strlen(kTemporaryMark) + kTemporaryLetters;
  if (!file.starts_with(name + ".") || file.size() < name.size() + tail) {
    return false;
  }
  const std::string ending = file.substr(file.size() - tail);
  return ending.starts_with(kTemporaryMark) &&
         std::all_of(ending.begin() + static_cast<long>(std::strlen(kTemporaryMark)), ending.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

FileRead unreadable(const std::string& why) { return {FileState::unreadable, {}, why}; }

// Every byte of an open file, up to one past `mostBytes`.
FileRead readOpenFile(int fd, std::uintmax_t mostBytes) {
  FileRead read{FileState::bytes, {}, {}};
  char buffer[1 << 16];
  // The file may have grown since its size was checked, so the bound is tested after each read.
  // With a bound of 5, five bytes need one more read, whose 0 marks the end; a sixth byte makes it
  // too large.
  while (read.bytes.size() <= mostBytes) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      return unreadable(std::string("it cannot be read (") + std::strerror(errno) + ")");
    }
    if (n == 0) {
      return read;
    }
    read.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return {FileState::tooLarge, {}, {}};
}

}  // namespace

std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return std::nullopt;
  }
  std::ostringstream content;
  // An empty file sets failbit on `content` alone, so it gives an empty string and not nullopt.
  content << file.rdbuf();
  if (file.bad()) {
    return std::nullopt;
  }
  return content.str();
}

std::optional<std::vector<std::string>> readLines(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return std::nullopt;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

WriteResult writeFile(const fs::path& path, const std::string& content) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    return failure("cannot create", path, std::strerror(errno));
  }
  file << content;
  file.flush();
  if (!file) {
    return failure("cannot write", path, std::strerror(errno));
  }
  return {true, {}};
}

FileRead readWholeFile(const fs::path& path, std::uintmax_t mostBytes, FileCalls& calls) {
  struct stat link {};
  if (calls.status(path, link, false) != 0) {
    if (errno == ENOENT) {
      return {};
    }
    // lstat needs no right on the file itself: its folder is closed.
    return unreadable(errno == EACCES ? std::string("its folder cannot be searched (") + std::strerror(errno) + ")"
                                      : std::string("it cannot be looked at (") + std::strerror(errno) + ")");
  }
  struct stat file = link;
  // A plain file needs no second look; a link is looked at again, this time followed. ENOENT then
  // means that the link is there and its target is not.
  if (S_ISLNK(link.st_mode) && calls.status(path, file, true) != 0) {
    if (errno == ENOENT) {
      std::error_code ignored;
      return {FileState::danglingLink, {}, "it is a link to " + fs::read_symlink(path, ignored).string() +
                                               ", which is not there"};
    }
    return unreadable(std::string("its link cannot be followed (") + std::strerror(errno) + ")");
  }
  // Tested before opening, because opening a named pipe for reading would wait for a writer.
  if (!S_ISREG(file.st_mode)) {
    return unreadable("it is not a plain file");
  }
  if (static_cast<std::uintmax_t>(file.st_size) > mostBytes) {
    return {FileState::tooLarge, {}, {}, S_ISLNK(link.st_mode)};
  }
  const int fd = calls.open(path, O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) {
    return unreadable(std::string("it cannot be read (") + std::strerror(errno) + ")");
  }
  FileRead read = readOpenFile(fd, mostBytes);
  ::close(fd);
  read.throughLink = S_ISLNK(link.st_mode);
  return read;
}

WriteResult writeFileAtomically(const fs::path& path, const std::string& content, FileCalls& calls) {
  fs::path target;
  if (WriteResult found = replacedFile(path, calls, target); !found) {
    return found;
  }
  fs::path temporary;
  if (WriteResult written = writeTemporary(target, content, calls, temporary); !written) {
    return written;
  }
  if (calls.rename(temporary, target) != 0) {
    // Worded before the unlink, which could change errno.
    WriteResult result = failure("cannot replace", target);
    calls.unlink(temporary);
    return result;
  }
  syncFolder(target.parent_path(), calls);
  return {true, {}};
}

WriteResult writeNewFile(const fs::path& path, const std::string& content, FileCalls& calls) {
  fs::path temporary;
  if (WriteResult written = writeTemporary(path, content, calls, temporary); !written) {
    return written;
  }
  // The rename itself refuses a taken name, so a file that appears while the temporary one is
  // written is kept as well.
  WriteResult result = moveNoReplace(temporary, path, calls);
  if (!result) {
    calls.unlink(temporary);
  }
  return result;
}

WriteResult moveNoReplace(const fs::path& from, const fs::path& to, FileCalls& calls) {
  if (calls.renameNoReplace(from, to) != 0) {
    return failure("cannot make", to);
  }
  syncFolder(to.parent_path(), calls);
  return {true, {}};
}

std::vector<std::string> folderEntryNames(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // The range-for's increment would throw on a read error.
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    names.push_back(entry->path().filename().string());
  }
  return names;
}

std::vector<std::string> removeTemporaryLeftovers(const fs::path& folder, const std::string& name,
                                                  FileCalls& calls) {
  std::vector<std::string> removed;
  for (const std::string& file : folderEntryNames(folder)) {
    const fs::path path = folder / file;
    struct stat status {};
    // Links are not followed, so links and folders with a fitting name stay. A file that cannot be
    // unlinked is left out of the result.
    if (isTemporaryName(file, name) && calls.status(path, status, false) == 0 && S_ISREG(status.st_mode) &&
        calls.unlink(path) == 0) {
      removed.push_back(file);
    }
  }
  std::sort(removed.begin(), removed.end());
  return removed;
}

fs::path defaultResourceDirectory() {
  std::error_code error;
  // This Linux link names the running program's file: /opt/app/game leads to /opt/app/res.
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error || executable.empty()) {
    return "res";
  }
  return executable.parent_path() / "res";
}

}  // namespace platform
