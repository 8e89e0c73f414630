// GameControlSave.cpp
// The match controller's stored keys. Restoring reads and checks every key before it writes
// a single field, so a damaged saved game leaves the controller exactly as it was.
#include "core/DriveSummaryEntryStore.h"
#include "core/GameControl.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"

#include <array>
#include <climits>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>

namespace gridiron {

namespace {

using Players = GameControl::Players;
using GameStates = GameControl::GameStates;

// The values a stored key may hold.
struct Range {
	int low = INT_MIN;
	int high = INT_MAX;
	bool Contains(int value) const { return value >= low && value <= high; }
};

constexpr Range kAny;
constexpr Range kCount{0, INT_MAX};
constexpr Range kPhase{0, static_cast<int>(GameStates::TakeKneeDiscards)};
constexpr Range kTeam{0, 1};
constexpr Range kPlayType{0, static_cast<int>(PlayerCard::PlayType::Maul)};
// Three audibles a half; the scoreboard shows what is left of them.
constexpr Range kAudibles{0, 3};
// Two halves, then overtime.
constexpr Range kHalf{0, 3};
// -1 right after an offensive touchdown.
constexpr Range kCardsSinceTouchdown{-1, INT_MAX};
// A match has a few dozen drives; far more is a damaged count, not a long match.
constexpr Range kDriveCount{0, 1000};

// The 35 scalar keys in their stored order, each with its field and its range. Control is
// GameControl or const GameControl, so that saving, checking and restoring share one list.
template <class Control, class Visit>
void VisitScalars(Control &control, Visit &&visit)
{
	visit("player1FieldPosition", control.player1FieldPosition, kAny);
	visit("player2FieldPosition", control.player2FieldPosition, kAny);
	visit("player1Score", control.player1Score, kAny);
	visit("player2Score", control.player2Score, kAny);
	visit("player1AudibleCnt", control.player1AudibleCnt, kAudibles);
	visit("player2AudibleCnt", control.player2AudibleCnt, kAudibles);
	visit("half", control.half, kHalf);
	visit("player1DraftPickCnt", control.player1DraftPickCnt, kCount);
	visit("player2DraftPickCnt", control.player2DraftPickCnt, kCount);
	visit("maxDraftPickCnt", control.maxDraftPickCnt, kCount);
	visit("overtimeRound", control.overtimeRound, kCount);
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
	visit("playScored", control.playScored, kAny);
	visit("player1Resetted", control.player1Resetted, kAny);
	visit("player2Resetted", control.player2Resetted, kAny);
	visit("penaltyOnPlay", control.penaltyOnPlay, kAny);
	visit("takeAKnee", control.takeAKnee, kAny);
	visit("audibleOnPlay", control.audibleOnPlay, kAny);
	visit("noHuddleOffense", control.noHuddleOffense, kAny);
	visit("noHuddleDiscard", control.noHuddleDiscard, kAny);
	visit("playoffGame", control.playoffGame, kAny);
	visit("firstPhase2Pick", control.firstPhase2Pick, kAny);
	visit("aiTesting", control.aiTesting, kAny);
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

// The match statistics of one side, "TeamStats" + the player's name + the field, in the
// record's field order.
template <class Stats, class Visit>
void VisitTeamStats(Stats &stats, Players player, Visit &&visit)
{
	const std::string prefix = std::string("TeamStats") + PlayerName(player);
	visit(prefix + "yards", stats.yards);
	visit(prefix + "bonusDraws", stats.bonusDraws);
	visit(prefix + "bonusYards", stats.bonusYards);
	visit(prefix + "fgTries", stats.fgTries);
	visit(prefix + "fgMade", stats.fgMade);
	visit(prefix + "stuffs", stats.stuffs);
	visit(prefix + "penaltiesAgainst", stats.penaltiesAgainst);
	visit(prefix + "penaltyYards", stats.penaltyYards);
}

constexpr std::array<Players, 2> kPlayers = {Players::Player1, Players::Player2};

}  // namespace

void GameControl::Save(engine::PreferenceStore &store, const std::function<void()> &afterDrives) const
{
	VisitScalars(
		*this, [&store](const char *key, const auto &field, Range) { store.SetInt(key, ToStored(field)); });

	for(Players player : kPlayers)
	{
		const std::vector<DriveSummaryEntry> &drives =
			player == Players::Player1 ? player1DriveSummary : player2DriveSummary;
		store.SetInt(DriveCountKey(player), static_cast<int>(drives.size()));
		for(std::size_t i = 0; i < drives.size(); ++i)
			DriveSummaryEntryStore::Save(drives[i], store, player, static_cast<int>(i));
	}
	if(afterDrives)
		afterDrives();

	for(std::size_t q = 0; q < player1QuarterScores.size(); ++q)
	{
		store.SetInt(QuarterScoreKey(Players::Player1, static_cast<int>(q)), player1QuarterScores[q]);
		store.SetInt(QuarterScoreKey(Players::Player2, static_cast<int>(q)), player2QuarterScores[q]);
	}

	for(Players player : kPlayers)
		VisitTeamStats(player == Players::Player1 ? player1TeamStats : player2TeamStats, player,
			[&store](const std::string &key, int value) { store.SetInt(key, value); });
}

std::string GameControl::RestoreRefusal(const engine::PreferenceStore &store) const
{
	std::string refusal;
	auto check = [&](const std::string &key, Range range) {
		const int value = store.GetInt(key);
		// An absent key reads 0; a real where an integer belongs is damage.
		if(refusal.empty() && store.HasKey(key) && value == 0 && store.GetInt(key, 1) == 1)
			refusal = "\"" + key + "\" holds a real where an integer belongs";
		if(refusal.empty() && !range.Contains(value))
			refusal = "\"" + key + "\" holds " + std::to_string(value) + ", outside "
					  + std::to_string(range.low) + " to " + std::to_string(range.high);
	};
	VisitScalars(*this, [&](const char *key, const auto &, Range range) { check(key, range); });
	for(Players player : kPlayers)
		check(DriveCountKey(player), kDriveCount);
	return refusal;
}

bool GameControl::Restore(const engine::PreferenceStore &store)
{
	// Every value is checked before any field changes.
	if(const std::string refusal = RestoreRefusal(store); !refusal.empty())
	{
		engine::Log::Write("GameControl.Restore() - the saved game is not used: " + refusal);
		return false;
	}

	for(Players player : kPlayers)
	{
		std::vector<DriveSummaryEntry> &drives = GetDriveSummary(player);
		const int count = store.GetInt(DriveCountKey(player));
		for(int i = 0; i < count; ++i)
		{
			drives.emplace_back();
			DriveSummaryEntryStore::Restore(drives.back(), store, player, i);
		}
	}

	for(std::size_t q = 0; q < player1QuarterScores.size(); ++q)
	{
		player1QuarterScores[q] = store.GetInt(QuarterScoreKey(Players::Player1, static_cast<int>(q)));
		player2QuarterScores[q] = store.GetInt(QuarterScoreKey(Players::Player2, static_cast<int>(q)));
	}

	for(Players player : kPlayers)
		VisitTeamStats(GetTeamStats(player), player,
			[&store](const std::string &key, int &field) { field = store.GetInt(key); });

	// Written directly: a restored phase is not a change of phase.
	VisitScalars(*this, [&store](const char *key, auto &field, Range) {
		field = FromStored<std::remove_reference_t<decltype(field)>>(store.GetInt(key));
	});
	return true;
}

}  // namespace gridiron
