// DriveSummaryEntryStoreTest.cpp
#include "core/DriveSummaryEntryStore.h"

#include "engine/MemoryStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gridiron::test {
namespace {

using Players = GameControl::Players;
using Result = DriveSummaryEntry::DriveResult;

// Sends drive records through an in-memory key store and back. Save writes six keys for a drive,
// each named by player, drive index and field, and Restore must rebuild an equal record from them.
// The second test restores from a store that holds just one key.
TEST(DriveSummaryEntryStoreTest, TwoRecordsWriteTwelveKeysAndReadBackFieldForField)
{
	engine::MemoryStore store;
	DriveSummaryEntry second(3, -4, 1, 1, Result::Turnover);
	// Set separately because the constructor takes no maul count.
	second.maulPlayCnt = 1;
	const std::vector<DriveSummaryEntry> drives = {
		DriveSummaryEntry(4, 45, 2, 2, Result::TouchdownPlus2), second};
	for(int i = 0; i < 2; ++i)
		DriveSummaryEntryStore::Save(drives[static_cast<std::size_t>(i)], store, Players::Player1, i);

	const std::vector<std::string> keys = store.Keys();
	ASSERT_EQ(keys.size(), 12u);
	for(const std::string &key : keys)
		EXPECT_TRUE(key.starts_with("Player1Drive0") || key.starts_with("Player1Drive1")) << key;
	EXPECT_EQ(store.GetInt("Player1Drive1yards"), -4);
	// The result is stored as its number, 5 for TouchdownPlus2, so renumbering DriveResult would
	// change what stored drives mean.
	EXPECT_EQ(store.GetInt("Player1Drive0driveResult"), 5);

	for(int i = 0; i < 2; ++i)
	{
		DriveSummaryEntry restored;
		DriveSummaryEntryStore::Restore(restored, store, Players::Player1, i);
		EXPECT_EQ(restored, drives[static_cast<std::size_t>(i)]) << "drive " << i;
	}
}

TEST(DriveSummaryEntryStoreTest, MissingKeysReadZeroAndKeysNameThePlayer)
{
	engine::MemoryStore store;
	store.SetInt("Player2Drive3yards", 17);
	// Filled with values other than zero, so a field that Restore left alone would show up.
	DriveSummaryEntry restored(9, 9, 9, 9, Result::FG);
	restored.maulPlayCnt = 9;
	DriveSummaryEntryStore::Restore(restored, store, Players::Player2, 3);

	DriveSummaryEntry expected;
	expected.yards = 17;
	EXPECT_EQ(restored, expected);
	EXPECT_EQ(DriveSummaryEntryStore::Key(Players::Player2, 3, "yards"), "Player2Drive3yards");
	EXPECT_EQ(DriveSummaryEntryStore::Key(Players::Player1, 12, "maulPlayCnt"), "Player1Drive12maulPlayCnt");
}

}  // namespace
}  // namespace gridiron::test
