/*
 * Replaces a file so that readers find either the old content or the complete new one. The content
 * goes to a temporary file beside the target, is flushed to disk, and is then renamed over the
 * target. When a step before or at the rename fails, the target is left as it was and the
 * temporary file is removed.
 */
#include "app/persistence/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace sol {
namespace {

void reportFailure(const std::filesystem::path& path, std::string_view step) {
  std::cerr << "solitaire: could not " << step << " " << path << ": " << std::strerror(errno)
            << "; the previous file is kept\n";
}

bool writeAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(descriptor, content.data(), content.size());
    if (written < 0) {
      // A signal arrived before anything was written, so the same bytes are tried again.
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    // write may accept only part of the content; the loop goes on with the remainder.
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes the rename itself durable; a folder that cannot be synced is no
// reason to call the save failed, the file is in place.
void syncFolder(const std::filesystem::path& folder) {
  const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor >= 0) {
    ::fsync(descriptor);
    ::close(descriptor);
  }
}

}  // namespace

std::optional<std::filesystem::path> writeTemporarySibling(const std::filesystem::path& target,
                                                           std::string_view content) {
  std::filesystem::path temporary = target;
  // The suffix is appended to the full name, and staying in the same folder lets rename work
  // within one file system.
  temporary += ".tmp";
  const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    reportFailure(temporary, "create");
    return std::nullopt;
  }
  // The data must reach the disk before the rename, or a power loss could leave the new name on
  // incomplete content.
  const bool written = writeAll(descriptor, content) && ::fsync(descriptor) == 0;
  if (!written) {
    // Reported before close, which could overwrite errno.
    reportFailure(temporary, "write");
  }
  const bool closed = ::close(descriptor) == 0;
  if (!written || !closed) {
    std::error_code ignored;
    // The error_code overload does not throw on a file system error, so a failed clean-up still
    // ends in the normal failure result.
    std::filesystem::remove(temporary, ignored);
    return std::nullopt;
  }
  return temporary;
}

bool replaceWithTemporary(const std::filesystem::path& temporary,
                          const std::filesystem::path& target) {
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    reportFailure(target, "replace");
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  syncFolder(target.parent_path());
  return true;
}

bool writeFileAtomically(const std::filesystem::path& target, std::string_view content) {
  const auto temporary = writeTemporarySibling(target, content);
  return temporary && replaceWithTemporary(*temporary, target);
}

}  // namespace sol
