#pragma once

// Files of a run: the documents folder (the player's data; the per-user
// data folder in the app, a fresh temporary folder in tests) and the
// resource folder (the generated run-time files; by default "res" beside
// the executable). Whole-file and line reads, plain and atomic writes.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/file_calls.h"

namespace platform {

// Outcome of a write: ok, or what went wrong in words.
struct WriteResult {
  bool ok = false;
  std::string error;
  bool exists = false;  // the file to be created was there already
  explicit operator bool() const { return ok; }
};

std::optional<std::string> readFile(const std::filesystem::path& path);
// Lines without their line ends ("\n" or "\r\n").
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path);
WriteResult writeFile(const std::filesystem::path& path, const std::string& content);

// What reading a file the player keeps found.
enum class FileState {
  absent,        // no such file: a first start
  bytes,         // read whole
  tooLarge,      // larger than the bound asked for; not read
  unreadable,    // there, but it (or its folder) cannot be read
  danglingLink,  // a symbolic link to nothing (an unmounted drive, say)
};

struct FileRead {
  FileState state = FileState::absent;
  std::string bytes;
  std::string error;        // why, when unreadable or a dangling link ("it is ...")
  bool throughLink = false;  // `path` is a symbolic link to the file read
};

// Reads a file (through a symbolic link) of at most `mostBytes`.
FileRead readWholeFile(const std::filesystem::path& path, std::uintmax_t mostBytes,
                       FileCalls& calls = systemFileCalls());

// Replaces `path` whole or not at all: a fresh, uniquely named temporary file
// is created exclusively beside it (never through a link), written, flushed
// to disk and renamed over it, and the folder is flushed. A `path` that is a
// symbolic link is written through: the link's target is replaced. A link
// to nothing is left as it is and the write fails.
WriteResult writeFileAtomically(const std::filesystem::path& path, const std::string& content,
                                FileCalls& calls = systemFileCalls());

// Creates `path` with `content`, complete or not at all, and never in place
// of a file that exists (then `exists` is set in the result).
WriteResult writeNewFile(const std::filesystem::path& path, const std::string& content,
                         FileCalls& calls = systemFileCalls());

// Renames `from` to `to` unless `to` exists (then `exists` is set).
WriteResult moveNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                          FileCalls& calls = systemFileCalls());

// The names of the entries of `folder`; as many as could be read when the
// folder cannot be read to its end (never throws).
std::vector<std::string> folderEntryNames(const std::filesystem::path& folder);

// Removes the temporary files that interrupted writes of `name` left in
// `folder` ("<name>.tmp" and "<name>....tmp.XXXXXX"); returns their names.
// Only safe while no other writer uses the folder (the folder lock).
std::vector<std::string> removeTemporaryLeftovers(const std::filesystem::path& folder, const std::string& name,
                                                  FileCalls& calls = systemFileCalls());

// "res" beside the running executable ("res" in the working folder when
// the executable's path is unknown).
std::filesystem::path defaultResourceDirectory();

class Storage {
 public:
  Storage(std::filesystem::path documents, std::filesystem::path resources, FileCalls& files = systemFileCalls())
      : documents_(std::move(documents)), resources_(std::move(resources)), files_(&files) {}

  const std::filesystem::path& documentsDirectory() const { return documents_; }
  const std::filesystem::path& resourceDirectory() const { return resources_; }
  std::filesystem::path documentPath(const std::string& name) const { return documents_ / name; }
  std::filesystem::path resourcePath(const std::string& name) const { return resources_ / name; }
  // The calls every write of the player's files goes through.
  FileCalls& files() const { return *files_; }

 private:
  std::filesystem::path documents_;
  std::filesystem::path resources_;
  FileCalls* files_;
};

}  // namespace platform
