// SaveKillTest.cpp
// A saved game survives the process being killed at any instant of a save: a child process
// saves the game over and over into a file store, alternating between two positions, and is
// killed at a random instant; the file it leaves always loads as one of the two saved games,
// whole. The normal run kills a handful of children without syncing (a kill, unlike a power
// loss, does not need the sync to be safe); GRIDIRON_SAVE_KILL_RUNS=N kills N children with
// every save synced.
#include "SavedGameTable.h"

#include "engine/FileStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gridiron {
namespace {

using namespace savestest;

constexpr int kSaves = 1000;
constexpr int kPositionA = 31;
constexpr int kPositionB = 32;

// The saved game with the human's field position set, as one save writes it.
Entries SavedAt(MatchTestTable &table, int position)
{
	table.control->player1FieldPosition = position;
	Saver(table).Save();
	return table.engine.Store().Snapshot();
}

// The child's life: every save of the same game, alternating the position. Never returns.
[[noreturn]] void SaveForever(
	MatchTestTable &table, const std::filesystem::path &dir, engine::FileStore::Durability durability)
{
	engine::FileStore::OpenResult opened = engine::FileStore::Open(dir, durability);
	if(!opened.store)
		_exit(2);
	table.engine.SetStore(std::move(opened.store));
	for(int i = 0; i < kSaves; ++i)
	{
		table.control->player1FieldPosition = i % 2 == 0 ? kPositionB : kPositionA;
		Saver(table).Save();
		table.log.Clear();
	}
	_exit(0);
}

TEST(SaveKill, AKilledSaveLeavesTheOldGameOrTheNew)
{
	const char *manual = std::getenv("GRIDIRON_SAVE_KILL_RUNS");
	const int runs = manual ? std::max(1, std::atoi(manual)) : 6;
	const auto durability =
		manual ? engine::FileStore::Durability::Synced : engine::FileStore::Durability::Unsynced;

	MatchTestTable table{MatchTestTable::AsLoaded()};
	Fill(table.engine.Store(), SavedGame());
	Resume(table);
	const Entries savedA = SavedAt(table, kPositionA);
	const Entries savedB = SavedAt(table, kPositionB);
	ASSERT_NE(savedA, savedB);

	const std::filesystem::path dir =
		std::filesystem::temp_directory_path() / ("gridiron-save-kill-" + std::to_string(::getpid()));
	auto prepare = [&] {
		std::filesystem::remove_all(dir);
		engine::FileStore::OpenResult opened = engine::FileStore::Open(dir, durability);
		ASSERT_TRUE(opened.store);
		Fill(*opened.store, savedA);
		ASSERT_TRUE(opened.store->Flush());
	};

	// One whole run first, to learn how long a thousand saves take.
	prepare();
	const auto start = std::chrono::steady_clock::now();
	pid_t child = fork();
	ASSERT_GE(child, 0);
	if(child == 0)
		SaveForever(table, dir, durability);
	int status = 0;
	waitpid(child, &status, 0);
	ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
	const auto whole = std::chrono::steady_clock::now() - start;

	std::mt19937 draw(static_cast<unsigned>(::getpid()));
	for(int run = 0; run < runs; ++run)
	{
		prepare();
		std::uniform_int_distribution<long long> instant(
			0, std::chrono::duration_cast<std::chrono::microseconds>(whole).count());
		child = fork();
		ASSERT_GE(child, 0);
		if(child == 0)
			SaveForever(table, dir, durability);
		std::this_thread::sleep_for(std::chrono::microseconds(instant(draw)));
		kill(child, SIGKILL);
		waitpid(child, &status, 0);

		engine::FileStore::OpenResult reopened = engine::FileStore::Open(dir, durability);
		ASSERT_TRUE(reopened.store) << reopened.error;
		const Entries &left = reopened.store->Snapshot();
		EXPECT_TRUE(left == savedA || left == savedB)
			<< "run " << run << ": the store holds " << left.size() << " keys, neither saved game";
	}
	std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace gridiron
