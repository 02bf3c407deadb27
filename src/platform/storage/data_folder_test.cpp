/*
 * A table of environments and database answers is run through chooseDataFolder with fake lookups,
 * so the real user's settings play no part and no folder is made. Each row names the rule it
 * covers, and that name appears in the output when the row fails.
 */
#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace platform {
namespace {

struct Case {
  const char* what;
  std::map<std::string, std::string> environment;
  std::optional<std::string> databaseHome;
  const char* folder;  // "": none
};

// The first rows give the database a different home from HOME, so the expected path shows which
// source was used. The last two leave no absolute path at all: the relative "x" and "home" are
// refused, not resolved.
const Case kCases[] = {
    {"an absolute XDG_DATA_HOME", {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/ann"}}, "/home/db", "/data/solitaire"},
    {"a relative XDG_DATA_HOME is ignored",
     {{"XDG_DATA_HOME", "saves"}, {"HOME", "/home/ann"}},
     "/home/db",
     "/home/ann/.local/share/solitaire"},
    {"an empty XDG_DATA_HOME is ignored",
     {{"XDG_DATA_HOME", ""}, {"HOME", "/home/ann"}},
     "/home/db",
     "/home/ann/.local/share/solitaire"},
    {"no HOME: the user database", {}, "/home/db", "/home/db/.local/share/solitaire"},
    {"an empty HOME: the user database", {{"HOME", ""}}, "/home/db", "/home/db/.local/share/solitaire"},
    {"a relative HOME: the user database", {{"HOME", "ann"}}, "/home/db", "/home/db/.local/share/solitaire"},
    {"no home anywhere", {{"XDG_DATA_HOME", "x"}}, std::nullopt, ""},
    {"a relative home in the database", {}, std::string("home"), ""},
};

TEST(DataFolder, FollowsTheXdgRulesAndNeverTheWorkingFolder) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const DataFolder folder = chooseDataFolder(
        "solitaire",
        [&c](const char* name) {
          const auto found = c.environment.find(name);
          // The pointer stays valid after the lambda returns because the string belongs to the
          // table row.
          return found == c.environment.end() ? nullptr : found->second.c_str();
        },
        [&c] { return c.databaseHome; });
    EXPECT_EQ(folder.path, std::filesystem::path(c.folder));
    // Exactly one of path and error may be filled.
    EXPECT_EQ(folder.error.empty(), !folder.path.empty()) << folder.error;
  }
}

}  // namespace
}  // namespace platform
