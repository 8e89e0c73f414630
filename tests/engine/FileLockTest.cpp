// Tests of the advisory lock that keeps a second running copy away from the saves.
#include "engine/FileLock.h"
#include "tests/engine/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Checks that a lock file has one holder at a time, both within one process and between two. Each
// test builds locks on a path in a temporary directory of its own and reads their status. The
// two-process test steers its child through a pair of pipes, so its order of steps does not depend
// on timing.
class FileLockTest : public testing::Test {
protected:
	engine::test::TempDirectory temp{"gridiron-lock"};
	// Initialised from temp, so it must stay declared after it.
	const fs::path directory = temp.Path();
};

TEST_F(FileLockTest, SecondHolderIsRefusedUntilTheFirstGoesAway)
{
	fs::path file = directory / "store.lock";
	auto first = std::make_unique<engine::FileLock>(file);
	ASSERT_TRUE(first->IsHeld());
	EXPECT_EQ(
		(fs::status(file).permissions() & fs::perms::all), fs::perms::owner_read | fs::perms::owner_write);

	engine::FileLock second(file);
	EXPECT_EQ(second.GetStatus(), engine::FileLock::Status::HeldElsewhere);
	EXPECT_FALSE(second.IsHeld());

	// Moving keeps the lock; only the end of the last owner gives it up.
	engine::FileLock moved = std::move(*first);
	// Destroys the moved-from lock, whose destructor must not release what moved now owns.
	first.reset();
	EXPECT_EQ(engine::FileLock(file).GetStatus(), engine::FileLock::Status::HeldElsewhere);
	{
		engine::FileLock gone = std::move(moved);
	}
	EXPECT_TRUE(engine::FileLock(file).IsHeld());
}

TEST_F(FileLockTest, LockOfAnotherProcessIsSeenAndFreedWhenItEnds)
{
	fs::path file = directory / "store.lock";
	int ready[2];
	int release[2];
	ASSERT_EQ(::pipe(ready), 0);
	ASSERT_EQ(::pipe(release), 0);
	pid_t child = ::fork();
	ASSERT_GE(child, 0);
	if(child == 0)
	{
		// The child leaves through _exit, which runs no destructors, so only the end of the
		// process can free this lock.
		engine::FileLock lock(file);
		char byte = lock.IsHeld() ? 'y' : 'n';
		(void)!::write(ready[1], &byte, 1);
		(void)!::read(release[0], &byte, 1);
		::_exit(0);
	}
	char byte = 0;
	ASSERT_EQ(::read(ready[0], &byte, 1), 1);
	EXPECT_EQ(byte, 'y');
	EXPECT_EQ(engine::FileLock(file).GetStatus(), engine::FileLock::Status::HeldElsewhere);

	(void)!::write(release[1], &byte, 1);
	int status = 0;
	// Waits until the child is gone; before that it could still hold the lock and the next check
	// would fail by chance.
	ASSERT_EQ(::waitpid(child, &status, 0), child);
	EXPECT_TRUE(engine::FileLock(file).IsHeld());
	for(int fd : {ready[0], ready[1], release[0], release[1]})
		::close(fd);
}

TEST_F(FileLockTest, MissingDirectoryFailsWithTheReason)
{
	engine::FileLock lock(directory / "absent" / "store.lock");
	EXPECT_EQ(lock.GetStatus(), engine::FileLock::Status::Failed);
	EXPECT_EQ(lock.Reason(), "No such file or directory");
}

}  // namespace
