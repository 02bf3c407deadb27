/*
 * The choice of folder is kept apart from its creation. chooseDataFolder works only on the lookups
 * it is handed and touches no files, while userDataFolder feeds it the real environment and user
 * database and then makes the folder. A failure at either step comes back as an empty path with a
 * reason.
 */
#include "platform/storage/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Only an absolute path counts; anything else would depend on the working folder.
std::optional<fs::path> absolute(const char* value) {
  // The null test must come first; an empty value fails the second test, since its first character
  // is the terminator.
  if (value == nullptr || value[0] != '/') {
    return std::nullopt;
  }
  return fs::path(value);
}

std::optional<std::string> homeOfThisUser() {
  // sysconf gives -1 when the system names no limit, so a fixed size is used then.
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry gives a return value of 0 with `found` null, so both are checked. The
  // entry's strings lie in `buffer`, hence the copy returned below.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr) {
    return std::nullopt;
  }
  return std::string(found->pw_dir);
}

}  // namespace

DataFolder chooseDataFolder(const std::string& appName, const EnvironmentLookup& environment,
                            const HomeLookup& databaseHome) {
  if (const auto dataHome = absolute(environment("XDG_DATA_HOME"))) {
    return {*dataHome / appName, {}};
  }
  std::optional<fs::path> home = absolute(environment("HOME"));
  if (!home) {
    if (const auto fromDatabase = databaseHome()) {
      // The database's answer must pass the same absolute-path test as HOME.
      home = absolute(fromDatabase->c_str());
    }
  }
  if (!home) {
    return {{}, "no home folder: HOME is not set and the user database names none"};
  }
  return {*home / ".local" / "share" / appName, {}};
}

DataFolder userDataFolder(const std::string& appName) {
  DataFolder folder =
      chooseDataFolder(appName, [](const char* name) { return std::getenv(name); }, homeOfThisUser);
  if (!folder) {
    return folder;
  }
  std::error_code error;
  // The result is true only when a folder was made, so the permissions of an existing one stay as
  // they are. A failed permission change is dropped, whereas a creation error skips this block and
  // is reported below.
  if (fs::create_directories(folder.path, error)) {
    fs::permissions(folder.path, fs::perms::owner_all, error);  // the player's own
    error.clear();
  }
  if (error) {
    return {{}, "cannot make the data folder " + folder.path.string() + ": " + error.message()};
  }
  return folder;
}

}  // namespace platform
