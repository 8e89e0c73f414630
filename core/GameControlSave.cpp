// GameControlSave.cpp
// The match controller's stored keys. Restoring reads and checks every key before it writes
// a single field, so a damaged saved game leaves the controller exactly as it was.
#include "core/DriveSummaryEntryStore.h"
#include "core/GameControl.h"
#include "engine/EntryChanges.h"
#include "engine/EntryRuns.h"
#include "engine/KeyLayout.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/StoreCheck.h"

#include <array>
#include <climits>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace gridiron {

namespace {

using Players = GameControl::Players;
using GameStates = GameControl::GameStates;

using Range = engine::StoreCheck::Range;

// The values each stored key may hold: what a match can reach, with room to spare, and never
// so much that the rules' sums could overflow on a restored value.
constexpr Range kFlag{INT_MIN, INT_MAX};  // any value; true when not 0
// Yards still needed: saved only at rest, after a touchdown (0 or less) or a safety (beyond
// 54) has reset the drive; 0 until the first half sets the teams at 45.
constexpr Range kFieldPosition{0, 54};
constexpr Range kScore{0, 9999};
constexpr Range kCount{0, 999};
constexpr Range kPhase{0, static_cast<int>(GameStates::TakeKneeDiscards)};
constexpr Range kTeam{0, 1};
constexpr Range kPlayType{0, static_cast<int>(PlayerCard::PlayType::Maul)};
// Three audibles a half; the scoreboard shows what is left of them.
constexpr Range kAudibles{0, 3};
// The first half, the second, then overtime.
constexpr Range kHalf{1, 3};
constexpr Range kOvertimeRound{0, 9999};
// -1 right after an offensive touchdown.
constexpr Range kCardsSinceTouchdown{-1, 99999};
// A match has a few dozen drives; far more is a damaged count, not a long match.
constexpr Range kDriveCount{0, 1000};
constexpr Range kDriveYards{-999, 999};
constexpr Range kDriveResult{0, static_cast<int>(DriveSummaryEntry::DriveResult::Turnover)};
constexpr Range kStatYards{-99999, 99999};
constexpr Range kStatCount{0, 99999};

// The 35 scalar keys in their stored order, each with its field and its range. Control is
// GameControl or const GameControl, so that saving, checking and restoring share one list.
template <class Control, class Visit>
void VisitScalars(Control &control, Visit &&visit)
{
	visit("player1FieldPosition", control.player1FieldPosition, kFieldPosition);
	visit("player2FieldPosition", control.player2FieldPosition, kFieldPosition);
	visit("player1Score", control.player1Score, kScore);
	visit("player2Score", control.player2Score, kScore);
	visit("player1AudibleCnt", control.player1AudibleCnt, kAudibles);
	visit("player2AudibleCnt", control.player2AudibleCnt, kAudibles);
	visit("half", control.half, kHalf);
	visit("player1DraftPickCnt", control.player1DraftPickCnt, kCount);
	visit("player2DraftPickCnt", control.player2DraftPickCnt, kCount);
	visit("maxDraftPickCnt", control.maxDraftPickCnt, kCount);
	visit("overtimeRound", control.overtimeRound, kOvertimeRound);
	visit("numConsecDraftPicks", control.numConsecDraftPicks, kCount);
	visit("player1DiscardCnt", control.player1DiscardCnt, kCount);
	visit("player2DiscardCnt", control.player2DiscardCnt, kCount);
	visit("numCardsSinceOffTD", control.numCardsSinceOffTD, kCardsSinceTouchdown);
	visit("gameType", control.gameType, Range{0, static_cast<int>(GameControl::GameType::SoloVsAI)});
	visit("soloMode", control.soloMode, Range{0, static_cast<int>(GameControl::SoloMode::None)});
	visit("startType", control.startType, Range{0, static_cast<int>(GameControl::StartType::StarsOnly)});
	visit("gameState", control.gameState, kPhase);
	visit("prevState", control.prevState, kPhase);
	visit("activeTeam", control.activeTeam, kTeam);
	visit("firstPlayerInFirstHalf", control.firstPlayerInFirstHalf, kTeam);
	visit("player1PrevOffPlay", control.player1PrevOffPlay, kPlayType);
	visit("player2PrevOffPlay", control.player2PrevOffPlay, kPlayType);
	visit("playScored", control.playScored, kFlag);
	visit("player1Resetted", control.player1Resetted, kFlag);
	visit("player2Resetted", control.player2Resetted, kFlag);
	visit("penaltyOnPlay", control.penaltyOnPlay, kFlag);
	visit("takeAKnee", control.takeAKnee, kFlag);
	visit("audibleOnPlay", control.audibleOnPlay, kFlag);
	visit("noHuddleOffense", control.noHuddleOffense, kFlag);
	visit("noHuddleDiscard", control.noHuddleDiscard, kFlag);
	visit("playoffGame", control.playoffGame, kFlag);
	visit("firstPhase2Pick", control.firstPhase2Pick, kFlag);
	visit("aiTesting", control.aiTesting, kFlag);
}

// A field as stored: booleans 1 and 0, enumerations their numbers.
template <class T>
int ToStored(const T &value)
{
	if constexpr(std::is_same_v<T, bool>)
		return value ? 1 : 0;
	else
		return static_cast<int>(value);
}

// A stored value into a field: booleans true when not 0.
template <class T>
T FromStored(int stored)
{
	if constexpr(std::is_same_v<T, bool>)
		return stored != 0;
	else
		return static_cast<T>(stored);
}

const char *PlayerName(Players player)
{
	return player == Players::Player1 ? "Player1" : "Player2";
}

std::string DriveCountKey(Players player)
{
	return player == Players::Player1 ? "player1DriveSummaryCount" : "player2DriveSummaryCount";
}

std::string QuarterScoreKey(Players player, int quarter)
{
	return std::string(player == Players::Player1 ? "player1QuarterScore" : "player2QuarterScore")
		   + std::to_string(quarter);
}

// The match statistics of one side, each under TeamStatsKey, in the record's field order.
template <class Stats, class Visit>
void VisitTeamStats(Stats &stats, Visit &&visit)
{
	visit("yards", stats.yards, kStatYards);
	visit("bonusDraws", stats.bonusDraws, kStatCount);
	visit("bonusYards", stats.bonusYards, kStatYards);
	visit("fgTries", stats.fgTries, kStatCount);
	visit("fgMade", stats.fgMade, kStatCount);
	visit("stuffs", stats.stuffs, kStatCount);
	visit("penaltiesAgainst", stats.penaltiesAgainst, kStatCount);
	visit("penaltyYards", stats.penaltyYards, kStatYards);
}

// "TeamStats" + the player's name + the field.
std::string TeamStatsKey(Players player, const char *field)
{
	return std::string("TeamStats") + PlayerName(player) + field;
}

constexpr std::array<Players, 2> kPlayers = {Players::Player1, Players::Player2};
// Quarters 1 to 4, then overtime.
constexpr int kQuarterCells = 5;

// Each side's drives: the count, every entry below it whole and in range, none beyond it.
void CheckDrives(engine::StoreCheck &check)
{
	for(Players player : kPlayers)
	{
		const int count = check.Int(DriveCountKey(player), kDriveCount);
		for(int i = 0; i < count && !check.Failed(); ++i)
		{
			const int plays = check.Int(DriveSummaryEntryStore::Key(player, i, "numPlays"), kCount);
			check.Int(DriveSummaryEntryStore::Key(player, i, "yards"), kDriveYards);
			int typed = 0;
			for(const char *field : {"runPlayCnt", "passPlayCnt", "maulPlayCnt"})
				typed += check.Int(DriveSummaryEntryStore::Key(player, i, field), kCount);
			check.Int(DriveSummaryEntryStore::Key(player, i, "driveResult"), kDriveResult);
			check.Require(typed <= plays, "drive " + std::to_string(i) + " of " + PlayerName(player)
											  + " counts " + std::to_string(typed)
											  + " run, pass and maul plays of " + std::to_string(plays)
											  + " plays");
		}
		check.Require(!check.Has(DriveSummaryEntryStore::Key(player, count, "numPlays")),
			"\"" + DriveCountKey(player) + "\" holds " + std::to_string(count)
				+ " but more drives are stored");
	}
}

const char *PhaseName(GameStates phase)
{
	switch(phase)
	{
	case GameStates::Idle:
		return "Idle";
	case GameStates::HalfOver:
		return "HalfOver";
	case GameStates::Overtime:
		return "Overtime";
	case GameStates::PregameDraftStage1:
	case GameStates::PregameDraftStage2:
	case GameStates::PregameDraftStage3:
	case GameStates::PregameSoloDraft:
		return "the pregame draft";
	case GameStates::HalftimeDraft:
	case GameStates::HalftimeDraftDiscard:
		return "the halftime draft";
	default:
		return "this phase";
	}
}

// The half the phase belongs to, or 0 when it may come in any half.
int HalfOfPhase(GameStates phase)
{
	switch(phase)
	{
	case GameStates::PregameDraftStage1:
	case GameStates::PregameDraftStage2:
	case GameStates::PregameDraftStage3:
	case GameStates::PregameSoloDraft:
	case GameStates::HalfOver:
		return 1;
	case GameStates::HalftimeDraft:
	case GameStates::HalftimeDraftDiscard:
		return 2;
	case GameStates::Overtime:
		return 3;
	default:
		return 0;
	}
}

// The phase against the half and the overtime rounds. No match is saved before its set-up,
// in Idle.
void CheckPhase(engine::StoreCheck &check, GameStates phase, int half, int overtimeRound)
{
	if(check.Failed())
		return;
	const std::string stored =
		"\"gameState\" " + std::to_string(static_cast<int>(phase)) + " (" + PhaseName(phase) + ")";
	check.Require(phase != GameStates::Idle, stored + " is never saved");
	const int needed = HalfOfPhase(phase);
	check.Require(needed == 0 || half == needed,
		"\"half\" holds " + std::to_string(half) + " where " + stored + " needs " + std::to_string(needed));
	check.Require((half == 3) == (overtimeRound > 0),
		"\"overtimeRound\" holds " + std::to_string(overtimeRound) + " in half " + std::to_string(half));
}

}  // namespace

void GameControl::Save(engine::PreferenceStore &store) const
{
	for(engine::KeyLayout *layout : SavedLayouts())
		layout->Write(store);
}

void GameControl::AddSavedEntries(engine::EntryRuns &runs) const
{
	for(engine::KeyLayout *layout : SavedLayouts())
		runs.Add(layout->Sorted());
}

bool GameControl::AddSavedChanges(engine::EntryChanges &changes) const
{
	// Every layout ends its write, whatever the others answer.
	bool all = true;
	for(engine::KeyLayout *layout : SavedLayouts())
		all = layout->AddChanges(changes) && all;
	return all;
}

std::array<engine::KeyLayout *, 3> GameControl::SavedLayouts() const
{
	// The keys of the fixed layout are made once, a side's drives' once a drive.
	savedFixed.Begin({});
	VisitScalars(*this, [this](const char *key, const auto &field, Range) {
		savedFixed.Add(ToStored(field), [key] { return std::string(key); });
	});
	for(Players player : kPlayers)
		savedFixed.Add(
			static_cast<int>((player == Players::Player1 ? player1DriveSummary : player2DriveSummary).size()),
			[player] { return DriveCountKey(player); });
	for(std::size_t q = 0; q < player1QuarterScores.size(); ++q)
		for(Players player : kPlayers)
			savedFixed.Add((player == Players::Player1 ? player1QuarterScores : player2QuarterScores)[q],
				[player, q] { return QuarterScoreKey(player, static_cast<int>(q)); });
	for(Players player : kPlayers)
		VisitTeamStats(player == Players::Player1 ? player1TeamStats : player2TeamStats,
			[this, player](const char *field, int value, Range) {
				savedFixed.Add(value, [player, field] { return TeamStatsKey(player, field); });
			});

	for(Players player : kPlayers)
	{
		const std::vector<DriveSummaryEntry> &drives =
			player == Players::Player1 ? player1DriveSummary : player2DriveSummary;
		engine::KeyLayout &layout = savedDrives[player == Players::Player1 ? 0 : 1];
		layout.BeginList(static_cast<int>(drives.size()));
		for(std::size_t i = 0; i < drives.size(); ++i)
			for(const std::pair<const char *, int> &stored : DriveSummaryEntryStore::Fields(drives[i]))
				layout.Add(stored.second, [player, i, field = stored.first] {
					return DriveSummaryEntryStore::Key(player, static_cast<int>(i), field);
				});
	}
	return {&savedFixed, &savedDrives[0], &savedDrives[1]};
}

std::string GameControl::RestoreRefusal(const engine::PreferenceStore &store) const
{
	engine::StoreCheck check(store);
	if(!check.Require(check.Has("gameState"), "no match is saved: the store holds no \"gameState\""))
		return check.Reason();

	std::map<std::string_view, int> scalars;
	VisitScalars(*this, [&](const char *key, const auto &, Range range) {
		scalars[key] = range == kFlag ? check.Flag(key) : check.Int(key, range);
	});
	CheckDrives(check);
	for(Players player : kPlayers)
	{
		int quarters = 0;
		for(int q = 0; q < kQuarterCells; ++q)
			quarters += check.Int(QuarterScoreKey(player, q), kScore);
		const char *scoreKey = player == Players::Player1 ? "player1Score" : "player2Score";
		check.Require(quarters == scalars[scoreKey],
			"\"" + std::string(scoreKey) + "\" holds " + std::to_string(scalars[scoreKey])
				+ " where its quarters add up to " + std::to_string(quarters));
		VisitTeamStats(player == Players::Player1 ? player1TeamStats : player2TeamStats,
			[&](const char *field, int, Range range) { check.Int(TeamStatsKey(player, field), range); });
	}
	CheckPhase(
		check, static_cast<GameStates>(scalars["gameState"]), scalars["half"], scalars["overtimeRound"]);
	return check.Reason();
}

bool GameControl::Restore(const engine::PreferenceStore &store)
{
	// Every value is checked before any field changes.
	if(const std::string refusal = RestoreRefusal(store); !refusal.empty())
	{
		engine::Log::Write("GameControl.Restore() - the saved game is not used: " + refusal);
		return false;
	}

	// The lists are replaced, not added to: a restore over a match in progress must not keep
	// the drives it had.
	for(Players player : kPlayers)
	{
		std::vector<DriveSummaryEntry> &drives = GetDriveSummary(player);
		drives.assign(static_cast<std::size_t>(store.GetInt(DriveCountKey(player))), DriveSummaryEntry());
		for(std::size_t i = 0; i < drives.size(); ++i)
			DriveSummaryEntryStore::Restore(drives[i], store, player, static_cast<int>(i));
	}

	for(std::size_t q = 0; q < player1QuarterScores.size(); ++q)
	{
		player1QuarterScores[q] = store.GetInt(QuarterScoreKey(Players::Player1, static_cast<int>(q)));
		player2QuarterScores[q] = store.GetInt(QuarterScoreKey(Players::Player2, static_cast<int>(q)));
	}

	for(Players player : kPlayers)
		VisitTeamStats(GetTeamStats(player), [&store, player](const char *field, int &value, Range) {
			value = store.GetInt(TeamStatsKey(player, field));
		});

	// Written directly: a restored phase is not a change of phase.
	VisitScalars(*this, [&store](const char *key, auto &field, Range) {
		field = FromStored<std::remove_reference_t<decltype(field)>>(store.GetInt(key));
	});
	return true;
}

}  // namespace gridiron
