#pragma once

// Where the player's files live, as the XDG Base Directory rules say:
// "$XDG_DATA_HOME/<app>" when that is an absolute path, else
// "$HOME/.local/share/<app>"; without a usable HOME, the home folder from
// the user database. A relative or empty value is ignored, never taken
// from the working folder.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct DataFolder {
  std::filesystem::path path;  // empty when there is none
  std::string error;           // why, then
  explicit operator bool() const { return !path.empty(); }
};

// The value of an environment variable, or null.
using EnvironmentLookup = std::function<const char*(const char* name)>;
// The current user's home folder from the user database.
using HomeLookup = std::function<std::optional<std::string>()>;

DataFolder chooseDataFolder(const std::string& appName, const EnvironmentLookup& environment,
                            const HomeLookup& databaseHome);

// The folder of this process's user (from its environment and the user
// database), made when missing; the error names the folder that failed.
DataFolder userDataFolder(const std::string& appName);

}  // namespace platform
