/*
 * Reads and writes whole files and reports failures as values with a readable reason. The atomic
 * write goes through a temporary file: write it, flush it, rename it over the target, then flush
 * the folder. The order matters, since the rename must not put a file in place whose content has
 * not reached the disk.
 */
#include "platform/storage/storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

WriteResult failure(const std::string& what, const std::filesystem::path& path, const std::string& why) {
  return {false, what + " " + path.string() + ": " + why};
}

// Writes every byte and flushes it to the disk.
WriteResult writeAndSync(const std::filesystem::path& path, const std::string& content) {
  // O_TRUNC empties a temporary file left by an earlier run.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    return failure("cannot create", path, std::strerror(errno));
  }
  std::size_t written = 0;
  while (written < content.size()) {
    // write may take only part: if 4 of 10 bytes go out, the next round sends 6 from offset 4.
    const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
    // A signal came before anything was written; the same piece is tried again.
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      // The reason is saved first because close may change errno.
      const std::string why = std::strerror(errno);
      ::close(fd);
      return failure("cannot write", path, why);
    }
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    const std::string why = std::strerror(errno);
    ::close(fd);
    return failure("cannot flush", path, why);
  }
  // Some file systems report a late write error only on close.
  if (::close(fd) != 0) {
    return failure("cannot close", path, std::strerror(errno));
  }
  return {true, {}};
}

// Flushes the folder entry, so that the rename itself lasts through a power cut. A bare file name
// has an empty parent, which stands for the working folder.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);  // best effort: the rename is already in place
    ::close(fd);
  }
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return std::nullopt;
  }
  std::ostringstream content;
  // An empty file sets a fail flag only on content, so the result is an empty string, while a
  // missing file gives nullopt.
  content << file.rdbuf();
  if (file.bad()) {
    return std::nullopt;
  }
  return content.str();
}

std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return std::nullopt;
  }
  std::vector<std::string> lines;
  // A line end at the very end adds no empty line: "a\r\nb\n" gives "a" and "b". An empty file
  // gives an empty list.
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// Truncates the file in place, so a failure midway can leave it cut short.
WriteResult writeFile(const std::filesystem::path& path, const std::string& content) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    return failure("cannot create", path, std::strerror(errno));
  }
  file << content;
  // Forces buffered bytes out now, so that the check below sees their errors.
  file.flush();
  if (!file) {
    return failure("cannot write", path, std::strerror(errno));
  }
  return {true, {}};
}

WriteResult writeFileAtomically(const std::filesystem::path& path, const std::string& content) {
  return writeFileAtomically(path, content,
                             [](const std::filesystem::path& from, const std::filesystem::path& to,
                                std::error_code& error) { std::filesystem::rename(from, to, error); });
}

WriteResult writeFileAtomically(const std::filesystem::path& path, const std::string& content,
                                const RenameStep& rename) {
  std::filesystem::path temporary = path;
  // Appended to the full name, "data.json" becomes "data.json.tmp" in the same folder; a rename
  // cannot cross file systems.
  temporary += ".tmp";
  WriteResult result = writeAndSync(temporary, content);
  if (!result) {
    std::error_code ignored;
    // An error in the clean-up is dropped, so the caller hears the first cause.
    std::filesystem::remove(temporary, ignored);
    return result;
  }
  std::error_code error;
  rename(temporary, path, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return failure("cannot replace", path, error.message());
  }
  syncFolder(path.parent_path());
  return {true, {}};
}

std::filesystem::path defaultResourceDirectory() {
  std::error_code error;
  // On Linux this link names the running program: "/opt/app/game" leads to "/opt/app/res".
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || executable.empty()) {
    return "res";
  }
  return executable.parent_path() / "res";
}

}  // namespace platform
