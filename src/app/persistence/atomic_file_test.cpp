/*
 * Exercises the atomic replacement on real files, with a TempFolder for each test. One test saves
 * twice in a row, one blocks the temporary file or the folder, and one runs just the first half of
 * the save so that the rename never happens. The target is then read back to see which content
 * survived.
 */
#include "app/persistence/atomic_file.h"

#include <gtest/gtest.h>

#include "app/persistence/temp_folder_test_support.h"

namespace sol {
namespace {

using testing::readText;
using testing::writeText;

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNoTemporary) {
  testing::TempFolder folder;
  const auto target = folder / "data.json";
  ASSERT_TRUE(writeFileAtomically(target, "first"));
  ASSERT_TRUE(writeFileAtomically(target, "second"));
  EXPECT_EQ(readText(target), "second");
  EXPECT_FALSE(std::filesystem::exists(folder / "data.json.tmp"));
}

TEST(WriteFileAtomically, AFailedWriteKeepsTheOldFile) {
  testing::TempFolder folder;
  const auto target = folder / "data.json";
  writeText(target, "old");
  std::filesystem::create_directory(folder / "data.json.tmp");  // the temporary cannot be made
  EXPECT_FALSE(writeFileAtomically(target, "new"));
  EXPECT_EQ(readText(target), "old");
  // A missing parent folder must also end in false, not in an exception.
  EXPECT_FALSE(writeFileAtomically(folder / "missing" / "data.json", "new"));
}

TEST(WriteFileAtomically, AnInterruptionBeforeTheRenameKeepsTheOldFile) {
  testing::TempFolder folder;
  const auto target = folder / "data.json";
  writeText(target, "old");
  const auto temporary = writeTemporarySibling(target, "new");
  ASSERT_TRUE(temporary);
  EXPECT_EQ(temporary->parent_path(), folder.path());
  // The app ends here; the old file is whole, and the next save still works.
  EXPECT_EQ(readText(target), "old");
  // The temporary file of the unfinished save still lies in the folder, so this save has to cope
  // with one already there.
  ASSERT_TRUE(writeFileAtomically(target, "newer"));
  EXPECT_EQ(readText(target), "newer");
}

}  // namespace
}  // namespace sol
