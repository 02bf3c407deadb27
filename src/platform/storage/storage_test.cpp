/*
 * Runs the storage reads and writes on real files in a temporary folder and checks results,
 * contents and the names left behind. Errors that a real folder does not readily give, such as a
 * full disk, come from a FileFaults object passed in place of the system calls. A forgotten
 * temporary file would be an extra entry in names(), so comparing the exact list also tests the
 * cleaning up.
 */
#include "platform/storage/storage.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/storage/file_faults_test_support.h"

#include "platform/headless/headless.h"

namespace platform {
namespace {

class StorageTest : public ::testing::Test {
 protected:
  std::filesystem::path file(const std::string& name) const { return folder.path() / name; }
  // The folder's file names, sorted.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    // One level deep: a folder is listed by its name, without its contents.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      found.push_back(entry.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  headless::TemporaryDirectory folder;
};

TEST_F(StorageTest, WholeFilesAndLinesRoundTrip) {
  ASSERT_TRUE(writeFile(file("plain.txt"), "one\r\ntwo\n\nthree"));
  EXPECT_EQ(readFile(file("plain.txt")), "one\r\ntwo\n\nthree");
  // The \r goes with its line end, the empty line stays, and the last line counts without a line
  // end.
  EXPECT_EQ(readLines(file("plain.txt")), (std::vector<std::string>{"one", "two", "", "three"}));
  EXPECT_FALSE(readFile(file("missing.txt")).has_value());
  EXPECT_FALSE(readLines(file("missing.txt")).has_value());
}

TEST_F(StorageTest, AtomicWriteReplacesTheFileWhole) {
  ASSERT_TRUE(writeFileAtomically(file("data.json"), "old"));
  ASSERT_TRUE(writeFileAtomically(file("data.json"), "new"));
  EXPECT_EQ(readFile(file("data.json")), "new");
  EXPECT_EQ(names(), (std::vector<std::string>{"data.json"}));
}

TEST_F(StorageTest, AReplacedFileKeepsItsAccessRights) {
  ASSERT_TRUE(writeFileAtomically(file("data.json"), "old"));
  std::filesystem::permissions(file("data.json"), std::filesystem::perms::owner_read);
  // A rename needs rights on the folder, not on the file it replaces, so a read-only file can
  // still be saved over.
  ASSERT_TRUE(writeFileAtomically(file("data.json"), "new"));
  EXPECT_EQ(std::filesystem::status(file("data.json")).permissions(), std::filesystem::perms::owner_read);
  EXPECT_EQ(readFile(file("data.json")), "new");
}

TEST_F(StorageTest, FailedRenameKeepsTheOldFileAndSaysWhy) {
  ASSERT_TRUE(writeFileAtomically(file("data.json"), "old"));
  testing::FileFaults faults;
  faults.fail(testing::FileFaults::Call::rename, testing::named("data.json"), EIO);
  const WriteResult result = writeFileAtomically(file("data.json"), "new", faults);
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("data.json"), std::string::npos);
  EXPECT_EQ(readFile(file("data.json")), "old");
  EXPECT_EQ(names(), (std::vector<std::string>{"data.json"})) << "the temporary file is removed";
}

TEST_F(StorageTest, AWriteNeverGoesThroughAPlantedTemporaryName) {
  ASSERT_TRUE(writeFile(file("profile"), "mine"));
  // Had a write used the fixed name, this link would have led it to overwrite "mine", and the
  // folder on the next line would have made it fail. The random ending avoids both.
  std::filesystem::create_symlink(file("profile"), file("data.json.tmp"));
  std::filesystem::create_directory(file("gcdata.json.tmp"));
  ASSERT_TRUE(writeFileAtomically(file("data.json"), "save"));
  ASSERT_TRUE(writeFileAtomically(file("gcdata.json"), "save"));
  EXPECT_EQ(readFile(file("profile")), "mine");
  EXPECT_EQ(readFile(file("data.json")), "save");
}

TEST_F(StorageTest, EachWriteHasATemporaryFileOfItsOwn) {
  std::vector<std::string> created;
  struct Watch final : FileCalls {
    std::vector<std::string>* seen;
    int open(const std::filesystem::path& path, int flags, mode_t mode) override {
      // The folder is opened too, for its flush, but without O_CREAT, so it adds no name to the
      // list.
      if ((flags & O_CREAT) != 0) {
        EXPECT_EQ(flags & (O_EXCL | O_NOFOLLOW), O_EXCL | O_NOFOLLOW) << path;
        seen->push_back(path.filename().string());
      }
      return FileCalls::open(path, flags, mode);
    }
  } watch;
  watch.seen = &created;
  ASSERT_TRUE(writeFileAtomically(file("data.json"), "one", watch));
  ASSERT_TRUE(writeFileAtomically(file("data.json"), "two", watch));
  ASSERT_EQ(created.size(), 2u);
  EXPECT_NE(created[0], created[1]);
  EXPECT_TRUE(created[0].starts_with("data.json.tmp.")) << created[0];
}

TEST_F(StorageTest, AWriteThroughALinkReplacesItsTarget) {
  std::filesystem::create_directory(file("synced"));
  ASSERT_TRUE(writeFile(file("synced/data.json"), "old"));
  std::filesystem::create_symlink(file("synced/data.json"), file("data.json"));
  ASSERT_TRUE(writeFileAtomically(file("data.json"), "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(file("data.json")));
  // The temporary file was made in "synced" and renamed there, so the link in the outer folder was
  // not touched.
  EXPECT_EQ(readFile(file("synced/data.json")), "new");
  EXPECT_EQ(names(), (std::vector<std::string>{"data.json", "synced"}));
}

TEST_F(StorageTest, ALinkToNothingIsReportedAndLeftAsItIs) {
  // The link's target lies in a folder that does not exist. The write gives up when it follows the
  // link, before it makes a temporary file.
  std::filesystem::create_symlink(file("unmounted/data.json"), file("data.json"));
  EXPECT_EQ(readWholeFile(file("data.json"), 100).state, FileState::danglingLink);
  EXPECT_FALSE(writeFileAtomically(file("data.json"), "new"));
  EXPECT_EQ(std::filesystem::read_symlink(file("data.json")), file("unmounted/data.json"));
  EXPECT_FALSE(std::filesystem::exists(file("unmounted")));
}

TEST_F(StorageTest, ReadsTellAbsentUnreadableTooLargeAndBytesApart) {
  ASSERT_TRUE(writeFile(file("data.json"), "12345"));
  testing::FileFaults closedFile;
  // Here the status succeeds and the open fails; with closedFolder the first status fails already,
  // which is worded as a folder that cannot be searched.
  closedFile.fail(testing::FileFaults::Call::open, testing::named("data.json"), EACCES);
  testing::FileFaults closedFolder;
  closedFolder.fail(testing::FileFaults::Call::status, testing::inside(folder.path()), EACCES);
  EXPECT_EQ(readWholeFile(file("missing"), 5).state, FileState::absent);
  // The bound is inclusive: 5 bytes fit a bound of 5 and are too large for 4.
  EXPECT_EQ(readWholeFile(file("data.json"), 5).bytes, "12345");
  EXPECT_EQ(readWholeFile(file("data.json"), 4).state, FileState::tooLarge);
  const FileRead denied = readWholeFile(file("data.json"), 5, closedFile);
  EXPECT_EQ(denied.state, FileState::unreadable);
  EXPECT_NE(denied.error.find("Permission denied"), std::string::npos);
  const FileRead hidden = readWholeFile(file("data.json"), 5, closedFolder);
  EXPECT_EQ(hidden.state, FileState::unreadable);
  EXPECT_NE(hidden.error.find("folder cannot be searched"), std::string::npos) << hidden.error;
  // A folder has a status but is not a plain file, so it is refused before any open.
  std::filesystem::create_directory(file("folder.json"));
  EXPECT_EQ(readWholeFile(file("folder.json"), 5).state, FileState::unreadable);
}

TEST_F(StorageTest, ANewFileNeverReplacesOneAndIsCompleteOrAbsent) {
  ASSERT_TRUE(writeFile(file("copy.1"), "first"));
  // The content goes to a temporary file first; the final rename is then refused, which sets
  // `exists`.
  const WriteResult taken = writeNewFile(file("copy.1"), "second");
  EXPECT_FALSE(taken);
  EXPECT_TRUE(taken.exists);
  EXPECT_EQ(readFile(file("copy.1")), "first");
  testing::FileFaults fullDisk;
  fullDisk.fail(testing::FileFaults::Call::write, testing::named("copy.2"), ENOSPC);
  const WriteResult full = writeNewFile(file("copy.2"), "second", fullDisk);
  EXPECT_FALSE(full);
  // The error is ENOSPC, not EEXIST, so the name does not count as taken.
  EXPECT_FALSE(full.exists);
  EXPECT_EQ(names(), (std::vector<std::string>{"copy.1"}));
  EXPECT_TRUE(writeNewFile(file("copy.2"), "second"));
  EXPECT_EQ(readFile(file("copy.2")), "second");
  // A refused move leaves both files, so copy.2 is still there to become copy.3.
  EXPECT_TRUE(moveNoReplace(file("copy.2"), file("copy.1")).exists);
  EXPECT_TRUE(moveNoReplace(file("copy.2"), file("copy.3")));
  EXPECT_EQ(names(), (std::vector<std::string>{"copy.1", "copy.3"}));
}

TEST_F(StorageTest, LeftoversOfInterruptedWritesAreRemovedAndNothingElse) {
  // The last eleven characters decide: "data.json.bad.4.tmp.zzzzzz" ends in ".tmp.zzzzzz" and
  // goes, while "data.json.tmp.toolong" ends in "tmp.toolong", without the leading dot, and stays.
  for (const char* name : {"data.json", "data.json.tmp", "data.json.tmp.a1B2c3", "data.json.bad.4.tmp.zzzzzz",
                           "data.json.tmp.toolong", "data.json.bad.1", "other.json.tmp.a1B2c3"}) {
    ASSERT_TRUE(writeFile(file(name), "x"));
  }
  std::filesystem::create_directory(file("data.json.tmp.dirdir"));
  EXPECT_EQ(removeTemporaryLeftovers(folder.path(), "data.json"),
            (std::vector<std::string>{"data.json.bad.4.tmp.zzzzzz", "data.json.tmp", "data.json.tmp.a1B2c3"}));
  EXPECT_EQ(names(), (std::vector<std::string>{"data.json", "data.json.bad.1", "data.json.tmp.dirdir",
                                               "data.json.tmp.toolong", "other.json.tmp.a1B2c3"}));
}

TEST_F(StorageTest, WritesIntoAMissingFolderFail) {
  // The temporary file cannot be created either; the error is not EEXIST, so no other name is
  // tried.
  EXPECT_FALSE(writeFileAtomically(file("absent/data.json"), "x"));
  EXPECT_FALSE(writeFile(file("absent/data.json"), "x"));
}

TEST_F(StorageTest, PathsInTheTwoFolders) {
  const Storage storage(folder.path(), "/opt/res");
  EXPECT_EQ(storage.documentPath("data.json"), folder.path() / "data.json");
  EXPECT_EQ(storage.resourcePath("images/splash.jpg"), std::filesystem::path("/opt/res/images/splash.jpg"));
  // Holds whether or not the executable's path is known, as both results end in "res".
  EXPECT_EQ(defaultResourceDirectory().filename(), "res");
}

}  // namespace
}  // namespace platform
