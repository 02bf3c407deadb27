#pragma once

// The folder the save files live in, the calls they are written through,
// and the files this run must leave as they are.

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "platform/storage/file_calls.h"

namespace sol {

struct SaveFolder {
  SaveFolder() = default;
  // A bare folder converts: its files are written by the system's calls.
  SaveFolder(std::filesystem::path folder, platform::FileCalls& calls = platform::systemFileCalls())
      : path(std::move(folder)), files(&calls) {}

  std::filesystem::path path;
  platform::FileCalls* files = &platform::systemFileCalls();
  // Save files found but not read, or damaged and not yet copied aside:
  // writing them would destroy what the player has, so no save does.
  std::set<std::string> keptAsTheyAre;

  std::filesystem::path operator/(const std::string& name) const { return path / name; }
  bool mayWrite(const std::string& name) const { return !keptAsTheyAre.contains(name); }
};

}  // namespace sol
