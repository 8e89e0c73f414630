// SeasonSchedule.h
#pragma once

#include "core/TeamInfo.h"
#include "engine/KeyLayout.h"
#include "season/ScheduledGame.h"
#include "season/TeamSeasonRecord.h"
#include "season/WeeklySchedule.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PreferenceStore;
class Random;
}  // namespace engine

namespace gridiron {

// A season: a league of 4, 6, 8 or 10 teams with the player's team first, a double round robin
// (every pair meets once in each half of the regular season), then playoff weeks added one at
// a time from the final regular-season standings and ending in the bowl game. Results come in
// through SaveResult; the week advances on its last result, whichever game that is.
//
// The standings are recomputed from the completed regular-season weeks whenever they are
// asked for; only the three event results (first place clinched, playoff places clinched,
// teams knocked out) are kept, and they only ever gain entries. The season is plain state
// that the match controller owns and the saved game writes field by field.
class SeasonSchedule {
public:
	using Teams = TeamInfo::Teams;
	using WeekType = WeeklySchedule::WeekType;

	// The stored key that is present while a season is saved.
	static constexpr std::string_view kSavedCurrentWeekKey = "ScheduleCurrentWeek";
	// The start of most of its keys: a save replaces every key under it.
	static constexpr std::string_view kSavedPrefix = "Schedule";

	// An empty season, to be filled from a saved one.
	SeasonSchedule() = default;
	// A new season of the given league, its first team the player's: the other teams are
	// shuffled by the draw and the regular season drawn up. An empty list gives an empty
	// season; any other size than 4, 6, 8 or 10, a team outside the league or a team listed
	// twice throws std::invalid_argument.
	SeasonSchedule(const std::vector<Teams> &teams, engine::Random &random);

	// Whether the store holds a saved season.
	static bool SaveExists(const engine::PreferenceStore &store);
	// The saved season: written whole (every key under kSavedPrefix replaced) and flushed
	// (inside a batch, at its end); read back
	// into this season, replacing its teams, weeks and lists. A saved season is outside input:
	// SavedRefusal tells in one line why it cannot be used (a league of no season's size, a
	// team outside it, a week or a game out of range), empty when it can; Restore checks it
	// first and changes nothing on a refusal.
	void Save(engine::PreferenceStore &store) const;
	// The keys and values Save writes, in byte order, for a save of the whole game at once;
	// they stay until the next save.
	std::span<const engine::PreferenceStore::Entry> SavedEntries() const;
	// What changed since the last of these, for a save of the whole game that finds its last
	// save still stored; false, adding nothing, when the keys were made again since.
	bool AddSavedChanges(engine::EntryChanges &changes) const;
	bool Restore(const engine::PreferenceStore &store);
	static std::string SavedRefusal(const engine::PreferenceStore &store);
	// Every key of the saved season, for erasing a damaged one alone.
	static void DeleteSaved(engine::PreferenceStore &store);

	// Recording one game of the current week, the scores given with their teams in either
	// order. Throws std::invalid_argument, changing nothing, when the current week holds no
	// game of the pair (std::out_of_range when the season has no current week).
	void SaveResult(Teams team1, int team1Score, Teams team2, int team2Score);

	// The weeks. GetWeeklySchedule throws std::out_of_range for an index outside the weeks.
	const WeeklySchedule &GetWeeklySchedule(int week) const;
	int GetScheduleLength() const { return static_cast<int>(weeklySchedules.size()); }
	bool IsVantorBowlWeek(int week) const;
	bool AllWeeklyGamesPlayed(int week) const;

	// The teams. GetOpponent throws std::invalid_argument when the team has no game in the
	// current week.
	Teams GetPlayersTeam() const { return teamList.empty() ? Teams::None : teamList.front(); }
	Teams GetOpponent(Teams team) const;

	// Where the season stands. A season without a current week is neither complete nor in
	// its bowl week.
	bool IsSeasonComplete() const;
	bool IsPlayoffsStarted() const;
	bool IsTeamInVantorBowl(Teams team) const;
	bool WasTeamInVantorBowl(Teams team) const { return IsTeamChampion(team) || IsTeamRunnerUp(team); }
	bool IsTeamChampion(Teams team) const { return team == champion; }
	bool IsTeamRunnerUp(Teams team) const { return team == runnerUp; }
	// The team's latest played game, searching back from the current week; null when none.
	// The pointer holds until the next result is recorded (a playoff week may be added).
	const ScheduledGame *GetLastPlayedGameForTeam(Teams team) const;

	// Standings over the completed regular-season weeks: a team's record, the records sorted
	// (ties of both keys in league order, with the stored event marks), and the 1-based
	// position (the number of teams for a team outside the league).
	TeamSeasonRecord GetTeamSeasonRecord(Teams team) const;
	std::vector<TeamSeasonRecord> GetSortedTeamRecords() const;
	int GetTeamPosition(Teams team) const;
	bool IsTeamInPlayoffSpot(Teams team) const;

	// The tests on the current results; false for a team outside the league.
	bool HasTeamClinchedFirstPlace(Teams team) const;
	bool HasTeamClinchedPlayoff(Teams team) const;
	bool HasTeamBeenKnockedOut(Teams team) const;
	bool IsGameMustWin(Teams team) const;

	// Settles the champion once the bowl game is in, then adds what the tests newly find to
	// the stored event results and logs the must-win games. Runs on each week's last result.
	void TestForSpecialEvents();
	// The stored event results as of the last TestForSpecialEvents.
	bool IsTeamClinchedFirstPlace(Teams team) const { return team == firstPlaceClinchTeam; }
	bool IsTeamClinchedPlayoffSpot(Teams team) const;
	bool IsTeamKnockedOut(Teams team) const;

	std::vector<WeeklySchedule> weeklySchedules;  // a week's number is its index
	int currentWeek = 0;
	std::vector<Teams> teamList;  // the league, the player's team first
	int lastWeekOfSeason = 0;     // the number of regular-season weeks: 2n - 2
	int finalPlayOffSpot = 0;     // positions 1 to this reach the playoffs
	Teams firstPlaceClinchTeam = Teams::None;
	std::vector<Teams> playoffClinchedTeams;  // in the order found
	std::vector<Teams> knockedOutTeams;       // in the order found
	Teams champion = Teams::FreeAgents;       // FreeAgents until the bowl game is decided
	Teams runnerUp = Teams::FreeAgents;

private:
	using Standings = std::vector<TeamSeasonRecord>;

	// Drawing up: the other teams shuffled, then the circle-method fixtures, mirrored.
	void RandomizeTeamList(const std::vector<Teams> &teams, engine::Random &random);
	void ScheduleRegularSeason();
	// The next playoff week from the seeds and the week just completed.
	void SchedulePlayoffGames();
	void SettleChampion();

	// The records of every team in league order, in one pass over the completed weeks.
	Standings ComputeStandings() const;
	int WeeksLeft() const { return lastWeekOfSeason - currentWeek; }
	bool InLeague(Teams team) const;
	// The tests against standings already computed, so that one week's events sort once.
	static int PositionIn(const Standings &standings, Teams team);
	bool ClinchedFirst(const Standings &standings, Teams team) const;
	bool ClinchedPlayoff(const Standings &standings, Teams team) const;
	bool KnockedOut(const Standings &standings, Teams team) const;
	bool MustWin(const Standings &standings, Teams team) const;

	// The saved keys, kept from one save to the next while the league, the weeks and the event
	// lists keep their sizes: a season is saved at every save point of its games.
	void FillSaveLayout() const;
	mutable engine::KeyLayout saveLayout;
};

}  // namespace gridiron
