/*
 * Checks the file functions on a real temporary folder, one per test. Besides the round trips it
 * covers what a failed write leaves behind: the old content intact, no temporary file and a
 * message that names the target.
 */
#include "platform/storage/storage.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"

namespace platform {
namespace {

class StorageTest : public ::testing::Test {
 protected:
  std::filesystem::path file(const std::string& name) const { return folder.path() / name; }

  headless::TemporaryDirectory folder;
};

TEST_F(StorageTest, WholeFilesAndLinesRoundTrip) {
  // Mixes both kinds of line end, an empty line and a last line without an end. The whole read
  // keeps every byte, while readLines strips the ends and keeps the empty line.
  ASSERT_TRUE(writeFile(file("plain.txt"), "one\r\ntwo\n\nthree"));
  EXPECT_EQ(readFile(file("plain.txt")), "one\r\ntwo\n\nthree");
  EXPECT_EQ(readLines(file("plain.txt")), (std::vector<std::string>{"one", "two", "", "three"}));
  EXPECT_FALSE(readFile(file("missing.txt")).has_value());
  EXPECT_FALSE(readLines(file("missing.txt")).has_value());
}

TEST_F(StorageTest, AtomicWriteReplacesTheFileWhole) {
  ASSERT_TRUE(writeFileAtomically(file("data.json"), "old"));
  ASSERT_TRUE(writeFileAtomically(file("data.json"), "new"));
  EXPECT_EQ(readFile(file("data.json")), "new");
  EXPECT_FALSE(std::filesystem::exists(file("data.json.tmp")));
}

TEST_F(StorageTest, FailedRenameKeepsTheOldFileAndSaysWhy) {
  ASSERT_TRUE(writeFileAtomically(file("data.json"), "old"));
  // Only sets the error and moves nothing, so the write stops after the temporary file is complete
  // and the target is still untouched.
  const RenameStep failing = [](const std::filesystem::path&, const std::filesystem::path&,
                                std::error_code& error) { error = std::make_error_code(std::errc::io_error); };
  const WriteResult result = writeFileAtomically(file("data.json"), "new", failing);
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("data.json"), std::string::npos);
  EXPECT_EQ(readFile(file("data.json")), "old");
  EXPECT_FALSE(std::filesystem::exists(file("data.json.tmp")));
}

TEST_F(StorageTest, WritesIntoAMissingFolderFail) {
  // Neither function creates folders; the atomic one already fails on its temporary file.
  EXPECT_FALSE(writeFileAtomically(file("absent/data.json"), "x"));
  EXPECT_FALSE(writeFile(file("absent/data.json"), "x"));
}

TEST_F(StorageTest, PathsInTheTwoFolders) {
  const Storage storage(folder.path(), "/opt/res");
  EXPECT_EQ(storage.documentPath("data.json"), folder.path() / "data.json");
  EXPECT_EQ(storage.resourcePath("images/splash.jpg"), std::filesystem::path("/opt/res/images/splash.jpg"));
  // Only the last part is checked, as the folder before it depends on where the test program lies.
  EXPECT_EQ(defaultResourceDirectory().filename(), "res");
}

}  // namespace
}  // namespace platform
