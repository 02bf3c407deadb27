// The real game started while another process holds its data folder: it
// says so and ends without touching the player's files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/headless/headless.h"
#include "platform/storage/child_process_test_support.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::ChildProcess;

// Maps each file name in the folder to its bytes, so comparing two maps shows a file added,
// removed or changed.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ostringstream text;
    text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    files[entry.path().filename().string()] = text.str();
  }
  return files;
}

TEST(SingleCopy, ASecondGameOnTheSameDataFolderEndsWithoutTouchingIt) {
  const platform::headless::TemporaryDirectory dataHome;
  // Must match the name main passes to userDataFolder, since the second process finds its folder
  // through XDG_DATA_HOME.
  const fs::path folder = dataHome.path() / "solitaire";
  fs::create_directory(folder);
  std::ofstream(folder / "data.json") << R"({"gatheredData": {"expPoints": 5200}})";
  std::ofstream(folder / "data.json.tmp.a1b2c3") << "{\"half";  // a start would remove it
  ChildProcess first({FOLDER_LOCK_HOLDER, folder.string()});
  // Waiting for this line ensures the lock is held before the game starts; otherwise the game
  // could take it first.
  ASSERT_EQ(first.readLine(), "held");
  // Taken after the holder reports, so whatever it may have put in the folder is in both
  // snapshots.
  const auto before = contentsOf(folder);

  ChildProcess second({SOLITAIRE_GAME},
                      {"XDG_DATA_HOME=" + dataHome.path().string(), "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
  ASSERT_TRUE(second.started());
  const std::string errors = second.readErrors();
  EXPECT_EQ(second.wait(), 1);
  // A missing data folder also ends with status 1, so the text is what tells the two refusals
  // apart.
  EXPECT_NE(errors.find("already running"), std::string::npos) << errors;
  EXPECT_NE(errors.find(folder.string()), std::string::npos) << errors;
  EXPECT_EQ(contentsOf(folder), before);
}

}  // namespace
