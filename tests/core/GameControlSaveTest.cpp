// GameControlSaveTest.cpp
// The match controller's stored keys: the exact key set, a round trip of every field, absent
// keys, the phase written as stored, and damaged values refused whole.
#include "core/GameControl.h"

#include "engine/LogCapture.h"
#include "engine/MemoryStore.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

using Players = GameControl::Players;
using GameStates = GameControl::GameStates;
using Result = DriveSummaryEntry::DriveResult;

// One key per plain field, written out by hand so that a key renamed, added or dropped in Save
// fails the set comparison. A renamed key also matters outside the tests, because a game stored
// under the old name would no longer supply that field. The keys of the drive, quarter and
// statistics lists depend on an index or a side, so the key set test builds those itself.
const char *const kScalarKeys[] = {"player1FieldPosition", "player2FieldPosition", "player1Score",
	"player2Score", "player1AudibleCnt", "player2AudibleCnt", "half", "player1DraftPickCnt",
	"player2DraftPickCnt", "maxDraftPickCnt", "overtimeRound", "numConsecDraftPicks", "player1DiscardCnt",
	"player2DiscardCnt", "numCardsSinceOffTD", "gameType", "soloMode", "startType", "gameState", "prevState",
	"activeTeam", "firstPlayerInFirstHalf", "player1PrevOffPlay", "player2PrevOffPlay", "playScored",
	"player1Resetted", "player2Resetted", "penaltyOnPlay", "takeAKnee", "audibleOnPlay", "noHuddleOffense",
	"noHuddleDiscard", "playoffGame", "firstPhase2Pick", "aiTesting"};

// A match in overtime with every stored field away from its default.
void FillMatch(GameControl &control)
{
	// The values must stay inside the ranges that Restore accepts, or the round trip would be
	// refused. Some sit right on the limit: half is 3 and player2AudibleCnt is 3, while the
	// damaged values further down show 4 refused for half and for player1AudibleCnt.
	control.player1FieldPosition = 17;
	control.player2FieldPosition = 52;
	control.player1Score = 21;
	control.player2Score = 24;
	control.player1AudibleCnt = 2;
	control.player2AudibleCnt = 3;
	control.half = 3;
	control.player1DraftPickCnt = 5;
	control.player2DraftPickCnt = 4;
	control.maxDraftPickCnt = 5;
	control.overtimeRound = 1;
	control.numConsecDraftPicks = 2;
	control.player1DiscardCnt = 1;
	control.player2DiscardCnt = 2;
	// The lowest accepted value: -1 comes back from a round trip, while -2 is refused as damaged.
	control.numCardsSinceOffTD = -1;
	control.gameType = GameControl::GameType::SoloVsAI;
	control.soloMode = GameControl::SoloMode::Season;
	control.startType = GameControl::StartType::StarsOnly;
	control.gameState = GameStates::Overtime;
	control.prevState = GameStates::Injury;
	control.activeTeam = Players::Player1;
	control.firstPlayerInFirstHalf = Players::Player1;
	control.player1PrevOffPlay = PlayerCard::PlayType::Maul;
	control.player2PrevOffPlay = PlayerCard::PlayType::Pass;
	// Pointers to the members let one loop set all eleven flags. A new stored flag belongs in this
	// list too: left at false, it would come back as false even if Restore ignored its key.
	for(bool *flag : {&control.playScored, &control.player1Resetted, &control.player2Resetted,
			&control.penaltyOnPlay, &control.takeAKnee, &control.audibleOnPlay, &control.noHuddleOffense,
			&control.noHuddleDiscard, &control.playoffGame, &control.firstPhase2Pick, &control.aiTesting})
		*flag = true;
	// The drive still in progress, with no result yet. The constructor call gives one run and one
	// pass, so the maul play is set separately to make the counts add up to the three plays: 1 + 1
	// + 1.
	DriveSummaryEntry running(3, 9, 1, 1, Result::None);
	running.maulPlayCnt = 1;
	control.player1DriveSummary = {DriveSummaryEntry(4, 45, 2, 2, Result::Touchdown),
		DriveSummaryEntry(3, -2, 1, 2, Result::Safety), running};
	// Two drives against the other side's three, so mixing up the two counts or the two lists
	// changes what is stored.
	control.player2DriveSummary = {
		DriveSummaryEntry(4, 30, 3, 1, Result::FG), DriveSummaryEntry(1, 4, 0, 1, Result::Turnover)};
	// Five slots a side, the last for overtime. The sums agree with the scores above: 7 + 14 = 21
	// and 3 + 14 + 7 = 24.
	control.player1QuarterScores = {7, 0, 14, 0, 0};
	control.player2QuarterScores = {3, 14, 0, 7, 0};
	// Each of the eight numbers differs from the same one of the other side, so statistics
	// restored to the wrong side can't compare equal.
	control.player1TeamStats = {180, 3, 22, 1, 1, 4, 2, 15};
	control.player2TeamStats = {211, 2, 9, 3, 2, 5, 1, 5};
}

std::set<std::string> KeysOf(const engine::PreferenceStore &store)
{
	// A set makes the comparison independent of the order in which the store lists its keys.
	const std::vector<std::string> keys = store.Keys();
	return {keys.begin(), keys.end()};
}

TEST(GameControlSaveTest, TheKeySetIsTheStoredFieldsAndNothingElse)
{
	GameControl control;
	FillMatch(control);
	engine::MemoryStore store;
	control.Save(store);

	std::set<std::string> expected(std::begin(kScalarKeys), std::end(kScalarKeys));
	// A set drops duplicates silently, so the size shows that no key was typed twice in the list.
	// The full set then grows to 93: 35 plain keys, 2 counts, 18 and 12 for the drives (six fields
	// each), 10 quarter scores and 16 statistics.
	ASSERT_EQ(expected.size(), 35u);
	expected.insert({"player1DriveSummaryCount", "player2DriveSummaryCount"});
	const char *const driveFields[] = {
		"numPlays", "yards", "runPlayCnt", "passPlayCnt", "maulPlayCnt", "driveResult"};
	// The drive keys begin with a capital "Player", the count keys with a small one. The
	// comparison is case-sensitive, so both spellings have to stay as they are.
	for(int i = 0; i < 3; ++i)
		for(const char *field : driveFields)
			expected.insert("Player1Drive" + std::to_string(i) + field);
	for(int i = 0; i < 2; ++i)
		for(const char *field : driveFields)
			expected.insert("Player2Drive" + std::to_string(i) + field);
	for(int q = 0; q < 5; ++q)
		expected.insert(
			{"player1QuarterScore" + std::to_string(q), "player2QuarterScore" + std::to_string(q)});
	for(const char *player : {"Player1", "Player2"})
		for(const char *field : {"yards", "bonusDraws", "bonusYards", "fgTries", "fgMade", "stuffs",
				"penaltiesAgainst", "penaltyYards"})
			expected.insert(std::string("TeamStats") + player + field);

	// Equality works both ways: a key that Save forgets and a key that it adds both fail here.
	EXPECT_EQ(KeysOf(store), expected);
	// Enumerations as their numbers, flags as 1.
	EXPECT_EQ(store.GetInt("gameState"), 10);
	EXPECT_EQ(store.GetInt("activeTeam"), 1);
	EXPECT_EQ(store.GetInt("player1PrevOffPlay"), 3);
	EXPECT_EQ(store.GetInt("aiTesting"), 1);
	EXPECT_EQ(store.GetInt("player1DriveSummaryCount"), 3);
	// Index 3 is the fourth slot of {3, 14, 0, 7, 0}.
	EXPECT_EQ(store.GetInt("player2QuarterScore3"), 7);
	EXPECT_EQ(store.GetInt("TeamStatsPlayer2penaltyYards"), 5);
}

TEST(GameControlSaveTest, ARoundTripRestoresEveryFieldWithThePhaseAsStored)
{
	GameControl saved;
	FillMatch(saved);
	engine::MemoryStore store;
	saved.Save(store);

	GameControl restored;
	engine::LogCapture log;
	ASSERT_TRUE(restored.Restore(store));
	// Going through SetGameState would do more than log: it copies the phase held until then into
	// prevState, which could replace the stored Injury.
	EXPECT_FALSE(log.Contains("SetGameState")) << "the phase is written directly";

	// Every stored field: the restored controller saves the same snapshot again.
	engine::MemoryStore again;
	// This works because FillMatch leaves no stored field at its default: a key that Restore
	// overlooked would be saved again with the default and differ.
	restored.Save(again);
	EXPECT_EQ(again.Snapshot(), store.Snapshot());
	EXPECT_EQ(restored.gameState, GameStates::Overtime);
	EXPECT_EQ(restored.prevState, GameStates::Injury);
	EXPECT_EQ(restored.activeTeam, Players::Player1);
	// Two equal snapshots can't reveal a value that Save itself wrote wrongly, so these checks
	// compare with the controller that was saved.
	EXPECT_EQ(restored.player1DriveSummary, saved.player1DriveSummary);
	EXPECT_EQ(restored.player2DriveSummary, saved.player2DriveSummary);
	EXPECT_EQ(restored.player1TeamStats, saved.player1TeamStats);
	EXPECT_EQ(restored.player2QuarterScores, saved.player2QuarterScores);
	EXPECT_EQ(restored.numCardsSinceOffTD, -1);
}

TEST(GameControlSaveTest, AnyNonZeroFlagIsTrueAndEveryListIsReplaced)
{
	GameControl saved;
	FillMatch(saved);
	saved.player2DriveSummary = {DriveSummaryEntry(1, 4, 0, 1, Result::Turnover)};
	engine::MemoryStore store;
	saved.Save(store);
	// Flags are stored as integers, and both 7 and -1 have to read as true. The 0 replaces a flag
	// that FillMatch had set.
	store.SetInt("playoffGame", 7);
	store.SetInt("noHuddleDiscard", -1);
	store.SetInt("aiTesting", 0);

	// A controller in the middle of another match: its drives and statistics go.
	GameControl control;
	// Two drives here against one in the store: overwriting entry by entry would leave the second
	// behind.
	control.player2DriveSummary = {DriveSummaryEntry(2, 10, 1, 1, Result::FG), DriveSummaryEntry()};
	control.player1TeamStats.yards = 500;
	ASSERT_TRUE(control.Restore(store));
	EXPECT_TRUE(control.playoffGame);
	EXPECT_TRUE(control.noHuddleDiscard);
	EXPECT_FALSE(control.aiTesting);
	EXPECT_EQ(control.player2DriveSummary, saved.player2DriveSummary);
	EXPECT_EQ(control.player1DriveSummary, saved.player1DriveSummary);
	EXPECT_EQ(control.player1TeamStats, saved.player1TeamStats);
}

// A damaged value refuses the whole saved game: one line, and the controller as it was.
TEST(GameControlSaveTest, AValueOutOfRangeIsRefusedAndNothingIsRestored)
{
	// Each pair is one key and a value just or far outside its range. Zero is refused for half
	// although it is the constructor's default. The huge drive count has to be refused for the
	// count itself, since the logged line must name that key and not a missing drive entry.
	const std::pair<const char *, int> damaged[] = {{"gameState", 18}, {"gameState", -1}, {"prevState", 99},
		{"activeTeam", 2}, {"firstPlayerInFirstHalf", -1}, {"gameType", 2}, {"soloMode", 3},
		{"startType", -1}, {"player2PrevOffPlay", 4}, {"half", 4}, {"half", 0}, {"player1AudibleCnt", 4},
		{"player2AudibleCnt", -1}, {"overtimeRound", -1}, {"player1DraftPickCnt", -3},
		{"numCardsSinceOffTD", -2}, {"player1DriveSummaryCount", -1}, {"player2DriveSummaryCount", 50000000}};
	for(const auto &[key, value] : damaged)
	{
		GameControl saved;
		FillMatch(saved);
		engine::MemoryStore store;
		saved.Save(store);
		store.SetInt(key, value);

		GameControl control;
		// A score of 3 and a single drive differ from the stored 21 and three drives, so a partial
		// restore would show in the second snapshot.
		control.player1Score = 3;
		control.player1DriveSummary = {DriveSummaryEntry(1, 2, 1, 0, Result::None)};
		engine::MemoryStore before;
		control.Save(before);

		// Created after the setup, so that the one expected line can only come from Restore.
		engine::LogCapture log;
		EXPECT_FALSE(control.Restore(store)) << key << " " << value;
		// This has to stop the test on failure, because the next check reads the first line and
		// there might be none.
		ASSERT_EQ(log.Lines().size(), 1u) << key;
		EXPECT_NE(log.Lines()[0].find(std::string("\"") + key + "\" holds " + std::to_string(value)),
			std::string::npos)
			<< log.Lines()[0];
		engine::MemoryStore after;
		control.Save(after);
		EXPECT_EQ(after.Snapshot(), before.Snapshot()) << key << ": nothing half-restored";
	}
}

}  // namespace
}  // namespace gridiron::test
