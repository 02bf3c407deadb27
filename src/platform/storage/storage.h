#pragma once

// Files of a run: the documents folder (the player's data; the per-user
// data folder in the app, a fresh temporary folder in tests) and the
// resource folder (the generated run-time files; by default "res" beside
// the executable). Whole-file and line reads, plain and atomic writes.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

// Outcome of a write: ok, or what went wrong in words.
struct WriteResult {
  bool ok = false;
  std::string error;
  explicit operator bool() const { return ok; }
};

std::optional<std::string> readFile(const std::filesystem::path& path);
// Lines without their line ends ("\n" or "\r\n").
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path);
WriteResult writeFile(const std::filesystem::path& path, const std::string& content);

// Writes a temporary file in the same folder, flushes it to disk and renames
// it over `path`, so that the old file stays whole if anything fails.
WriteResult writeFileAtomically(const std::filesystem::path& path, const std::string& content);

// The same with the rename step replaceable, so tests can make it fail.
using RenameStep = std::function<void(const std::filesystem::path& from, const std::filesystem::path& to,
                                      std::error_code& error)>;
WriteResult writeFileAtomically(const std::filesystem::path& path, const std::string& content,
                                const RenameStep& rename);

// "res" beside the running executable ("res" in the working folder when
// the executable's path is unknown).
std::filesystem::path defaultResourceDirectory();

class Storage {
 public:
  Storage(std::filesystem::path documents, std::filesystem::path resources)
      : documents_(std::move(documents)), resources_(std::move(resources)) {}

  const std::filesystem::path& documentsDirectory() const { return documents_; }
  const std::filesystem::path& resourceDirectory() const { return resources_; }
  std::filesystem::path documentPath(const std::string& name) const { return documents_ / name; }
  std::filesystem::path resourcePath(const std::string& name) const { return resources_ / name; }

 private:
  std::filesystem::path documents_;
  std::filesystem::path resources_;
};

}  // namespace platform
