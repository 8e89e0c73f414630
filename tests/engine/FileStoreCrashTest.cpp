// The file store's promise under a kill: a child process flushing snapshot after snapshot
// is killed at random moments, and each time the file must load cleanly as one whole
// snapshot that the child flushed, never a mixture, and no older than the last one it
// reported done.
#include "engine/FileStore.h"
#include "engine/LogCapture.h"
#include "engine/SeededRandom.h"
#include "tests/engine/TempDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::FileStore;
using Entries = engine::PreferenceStore::Entries;

constexpr int kFlushesPerChild = 200;
// Every fourth child syncs as the game does. A kill cannot see whether data reached the
// disk, only what order the writes came in, and without the syncs a flush is shorter, so
// the same number of kills lands in more of its steps.
constexpr int kKills = 24;
constexpr int kSyncedEvery = 4;

// Snapshot n: every value tells n, and odd and even snapshots have different key sets, so
// a mixture of two snapshots cannot pass for either.
Entries MakeSnapshot(int n)
{
	Entries entries;
	entries.emplace("snapshot", n);
	for(int i = 0; i < 40; ++i)
		entries.emplace("card" + std::to_string(i), n * 1000 + i);
	entries.emplace("volume", static_cast<float>(n) / 7.f);
	std::string family = n % 2 ? "odd" : "even";
	for(int i = 0; i < 10; ++i)
		entries.emplace(family + std::to_string(i), n);
	return entries;
}

void Replace(engine::PreferenceStore &store, const Entries &entries)
{
	store.DeleteAll();
	for(const auto &[key, value] : entries)
	{
		if(const int *number = std::get_if<int>(&value))
			store.SetInt(key, *number);
		else
			store.SetFloat(key, std::get<float>(value));
	}
}

// The child: carries on from the snapshot on disk and reports each finished flush with a
// byte on the pipe.
[[noreturn]] void FlushUntilKilled(const fs::path &directory, FileStore::Durability durability, int progress)
{
	FileStore::OpenResult opened = FileStore::Open(directory, durability);
	if(!opened.store)
		::_exit(2);
	int start = opened.store->GetInt("snapshot", -1);
	for(int i = 1; i <= kFlushesPerChild; ++i)
	{
		Replace(*opened.store, MakeSnapshot(start + i));
		if(!opened.store->Flush())
			::_exit(3);
		char byte = 'f';
		if(::write(progress, &byte, 1) != 1)
			::_exit(4);
	}
	::_exit(0);
}

TEST(FileStoreCrashTest, KilledWriterAlwaysLeavesOneWholeSnapshot)
{
	engine::test::TempDirectory temp("gridiron-crash");
	const fs::path &directory = temp.Path();
	{
		auto store = FileStore::Open(directory).store;
		ASSERT_TRUE(store);
		Replace(*store, MakeSnapshot(0));
		ASSERT_TRUE(store->Flush());
	}

	engine::SeededRandom random(20240611);
	int reported = 0;
	for(int kill = 0; kill < kKills; ++kill)
	{
		// Kill after a random number of reported flushes, then a random part of a flush later.
		bool synced = kill % kSyncedEvery == 0;
		int afterFlushes = random.Range(0, kFlushesPerChild);
		int extraMicroseconds = random.Range(0, synced ? 1500 : 600);
		SCOPED_TRACE("kill " + std::to_string(kill) + (synced ? " (synced)" : "") + " after "
					 + std::to_string(afterFlushes) + " flushes + " + std::to_string(extraMicroseconds)
					 + " us");

		int progress[2];
		ASSERT_EQ(::pipe(progress), 0);
		pid_t child = ::fork();
		ASSERT_GE(child, 0);
		if(child == 0)
		{
			::close(progress[0]);
			FlushUntilKilled(directory,
				synced ? FileStore::Durability::Synced : FileStore::Durability::Unsynced, progress[1]);
		}
		::close(progress[1]);
		int seen = 0;
		char byte;
		while(seen < afterFlushes && ::read(progress[0], &byte, 1) == 1)
			++seen;
		::usleep(static_cast<useconds_t>(extraMicroseconds));
		::kill(child, SIGKILL);
		int status = 0;
		ASSERT_EQ(::waitpid(child, &status, 0), child);
		::close(progress[0]);
		if(WIFEXITED(status))
		{
			ASSERT_EQ(WEXITSTATUS(status), 0) << "the child could not open or flush";
		}

		engine::LogCapture log;
		auto store = FileStore::Open(directory).store;
		ASSERT_TRUE(store);
		EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
		int n = store->GetInt("snapshot", -1);
		EXPECT_GE(n, reported + seen);
		EXPECT_LE(n, reported + kFlushesPerChild);
		EXPECT_EQ(FileStore::Serialise(store->Snapshot()), FileStore::Serialise(MakeSnapshot(n)));
		reported = n;
	}
}

}  // namespace
