/*
 * Checks the lock between real processes: a child prints what it found, and one that holds the
 * lock lives until its input closes, so reads and waits set the order, not sleeps.
 */
#include "platform/storage/folder_lock.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/storage/child_process_test_support.h"

namespace platform {
namespace {

using testing::ChildProcess;

class FolderLockTest : public ::testing::Test {
 protected:
  headless::TemporaryDirectory folder;
};

TEST_F(FolderLockTest, ASecondProcessFindsTheFolderHeldUntilTheFirstEnds) {
  ChildProcess first({FOLDER_LOCK_HOLDER, folder.path().string()});
  ASSERT_TRUE(first.started());
  // Reading "held" first makes sure the lock is taken before the second process asks.
  ASSERT_EQ(first.readLine(), "held");
  ChildProcess second({FOLDER_LOCK_HOLDER, folder.path().string()});
  EXPECT_EQ(second.readLine(), "busy");
  EXPECT_EQ(second.wait(), 0);
  EXPECT_EQ(FolderLock(folder.path()).outcome(), FolderLock::Outcome::heldElsewhere);
  first.closeInput();
  ASSERT_EQ(first.wait(), 0);
  const FolderLock mine(folder.path());
  EXPECT_EQ(mine.outcome(), FolderLock::Outcome::held);
  ChildProcess third({FOLDER_LOCK_HOLDER, folder.path().string()});
  EXPECT_EQ(third.readLine(), "busy");
}

TEST_F(FolderLockTest, AFolderThatIsNotThereIsAFailureThatSaysWhere) {
  // O_CREAT makes the lock file but not its folder, so open fails and the path goes into the
  // error.
  const FolderLock lock(folder.path() / "absent");
  EXPECT_EQ(lock.outcome(), FolderLock::Outcome::failed);
  EXPECT_NE(lock.error().find("absent"), std::string::npos) << lock.error();
}

}  // namespace
}  // namespace platform
