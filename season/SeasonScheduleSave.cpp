// SeasonScheduleSave.cpp
// The saved season's keys. They are checked whole before any field changes, so a damaged
// saved season is refused, never half read.
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/StoreCheck.h"
#include "season/SeasonSchedule.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

namespace gridiron {

namespace {

using Teams = TeamInfo::Teams;
using Range = engine::StoreCheck::Range;

// Wild cards, semifinals and the bowl game at most follow the regular season.
constexpr int kMostPlayoffWeeks = 3;
// Both ends are allowed, as with the other ranges here: 0 and 9999 pass, -1 and 10000 refuse the
// season.
constexpr Range kScore{0, 9999};

// Week numbers start at 0, so the third week's type is kept under
// "ScheduleWeeklySchedule2WeekType". Writing, checking and reading all build the key here, which
// keeps the three in step.
std::string WeekKey(int week, const char *word)
{
	return "ScheduleWeeklySchedule" + std::to_string(week) + word;
}

// The first game of the third week has its first team under "ScheduleWeek2Game0team1". Week and
// game both count from 0.
std::string GameKey(int week, int game, const char *word)
{
	return "ScheduleWeek" + std::to_string(week) + "Game" + std::to_string(game) + word;
}

// Indexed("ScheduleTeam", 3) gives "ScheduleTeam3". The count of such a list has its own key, so a
// reader knows where to stop.
std::string Indexed(const char *word, std::size_t index)
{
	return word + std::to_string(index);
}

// The number of the enum value is what the store holds, so reordering TeamInfo::Teams would change
// the meaning of seasons already saved.
int Stored(Teams team)
{
	return static_cast<int>(team);
}

// Trusts the count and the elements as they stand. A negative count would turn into a huge size in
// the cast, so this may run only on a store that SavedRefusal has accepted.
std::vector<Teams> ReadTeams(
	const engine::PreferenceStore &store, const char *countKey, const char *elementKey)
{
	std::vector<Teams> teams(static_cast<std::size_t>(store.GetInt(countKey)));
	for(std::size_t i = 0; i < teams.size(); ++i)
		teams[i] = static_cast<Teams>(store.GetInt(Indexed(elementKey, i)));
	return teams;
}

// A team of the saved league, or one of the values the field may hold besides.
int CheckTeam(engine::StoreCheck &check, const std::string &key, const std::vector<Teams> &league,
	std::optional<Teams> other = std::nullopt)
{
	// The range only bounds the number; whether the team belongs to the season is decided by the
	// next test.
	const int value = check.Int(key, {0, Stored(Teams::None)});
	const Teams team = static_cast<Teams>(value);
	// An empty optional equals no team, so without a second argument only members of the league
	// pass.
	check.Require(team == other || std::find(league.begin(), league.end(), team) != league.end(),
		"\"" + key + "\" holds team " + std::to_string(value) + ", which is not in the saved league");
	return value;
}

// A list can be no longer than the league, and an empty one is valid: with a count of 0 no element
// key is looked at.
void CheckTeamList(
	engine::StoreCheck &check, const char *countKey, const char *elementKey, const std::vector<Teams> &league)
{
	const int count = check.Int(countKey, {0, static_cast<int>(league.size())});
	for(int i = 0; i < count; ++i)
		CheckTeam(check, Indexed(elementKey, static_cast<std::size_t>(i)), league);
}

}  // namespace

// The layout is filled from the current fields first, then replaces the saved season in the store.
// The flush comes last so that it covers the whole season.
void SeasonSchedule::Save(engine::PreferenceStore &store) const
{
	FillSaveLayout();
	saveLayout.Replace(store, kSavedPrefix);
	store.Flush();
}

// The span owns nothing. Take what is needed from it before the next call of Save, SavedEntries or
// AddSavedChanges, since each of them fills saveLayout anew.
std::span<const engine::PreferenceStore::Entry> SeasonSchedule::SavedEntries() const
{
	FillSaveLayout();
	return saveLayout.Sorted();
}

bool SeasonSchedule::AddSavedChanges(engine::EntryChanges &changes) const
{
	FillSaveLayout();
	return saveLayout.AddChanges(changes);
}

// The one place that lists the saved keys and values; Save, SavedEntries and AddSavedChanges all
// start here. A key added here needs its check in SavedRefusal and its read in Restore. Although
// const, the method writes to saveLayout, which those callers share.
void SeasonSchedule::FillSaveLayout() const
{
	engine::Log::Write("Executing SeasonSchedule.Save()");
	// Every key below follows from these counts.
	std::vector<int> shape{static_cast<int>(teamList.size()), static_cast<int>(playoffClinchedTeams.size()),
		static_cast<int>(knockedOutTeams.size())};
	// One count per week follows the three above, so the length of the shape also tells the number
	// of weeks. Four teams, nobody clinched or out, and six weeks of two games give 4, 0, 0, 2, 2,
	// 2, 2, 2, 2.
	for(const WeeklySchedule &week : weeklySchedules)
		shape.push_back(static_cast<int>(week.weeklyGames.size()));
	engine::KeyLayout &layout = saveLayout;
	layout.Begin(shape);
	// The key goes in as a function, so its text is built only if the layout calls for it. The
	// view is captured by value and the characters must outlive the call to Add.
	auto set = [&layout](std::string_view key, int value) {
		layout.Add(value, [key] { return std::string(key); });
	};
	auto setTeams = [&layout, &set](
						const char *countKey, const char *elementKey, const std::vector<Teams> &teams) {
		set(countKey, static_cast<int>(teams.size()));
		for(std::size_t i = 0; i < teams.size(); ++i)
			layout.Add(Stored(teams[i]), [=] { return Indexed(elementKey, i); });
	};
	set(kSavedCurrentWeekKey, currentWeek);
	set("ScheduleLastWeekOfSeason", lastWeekOfSeason);
	set("ScheduleFinalPlayoffSpot", finalPlayOffSpot);
	setTeams("ScheduleTeamCount", "ScheduleTeam", teamList);
	set("ScheduleWeeklyScheduleCount", GetScheduleLength());
	for(int w = 0; w < GetScheduleLength(); ++w)
	{
		const WeeklySchedule &week = weeklySchedules[static_cast<std::size_t>(w)];
		// The week and game numbers are captured by value, so a key function doesn't depend on the
		// loop variables still being there.
		layout.Add(static_cast<int>(week.weeklyGames.size()), [w] { return WeekKey(w, "WeeklyGamesCount"); });
		layout.Add(static_cast<int>(week.weekType), [w] { return WeekKey(w, "WeekType"); });
		for(std::size_t g = 0; g < week.weeklyGames.size(); ++g)
		{
			const ScheduledGame &game = week.weeklyGames[g];
			const int gi = static_cast<int>(g);
			layout.Add(Stored(game.team1), [w, gi] { return GameKey(w, gi, "team1"); });
			layout.Add(Stored(game.team2), [w, gi] { return GameKey(w, gi, "team2"); });
			layout.Add(game.gamePlayed ? 1 : 0, [w, gi] { return GameKey(w, gi, "gamePlayed"); });
			layout.Add(game.team1Score, [w, gi] { return GameKey(w, gi, "team1Score"); });
			layout.Add(game.team2Score, [w, gi] { return GameKey(w, gi, "team2Score"); });
		}
	}
	set("FirstPlaceClinchTeam", Stored(firstPlaceClinchTeam));
	setTeams("PlayoffClinchedTeamsCount", "PlayoffClinchedTeams", playoffClinchedTeams);
	setTeams("KnockedOutTeamsCount", "KnockedOutTeams", knockedOutTeams);
	set("Champion", Stored(champion));
	set("RunnerUp", Stored(runnerUp));
}

// Returns an empty string for a season that can be restored, otherwise the reason against it. The
// order matters: the team count bounds the weeks and games, and the league must be known before a
// team in a game can be checked. The loops stop once a check has failed.
std::string SeasonSchedule::SavedRefusal(const engine::PreferenceStore &store)
{
	engine::StoreCheck check(store);
	// The widest case comes first: ten teams give 18 regular weeks, plus 3 playoff weeks is 21.
	// The tighter bound follows once the number of saved weeks is known.
	const int weekCursor = check.Int(kSavedCurrentWeekKey, {0, 2 * 10 - 2 + kMostPlayoffWeeks});
	const int lastWeek = check.Int("ScheduleLastWeekOfSeason", {0, 2 * 10 - 2});
	const int playoffSpot = check.Int("ScheduleFinalPlayoffSpot", {0, 10});
	const int teamCount = check.Int("ScheduleTeamCount", {0, 10});
	check.Require(teamCount == 4 || teamCount == 6 || teamCount == 8 || teamCount == 10,
		"\"ScheduleTeamCount\" holds " + std::to_string(teamCount) + "; a season has 4, 6, 8 or 10 teams");
	// The regular season's length follows from the league's size: 4 teams play 6 weeks, 10 teams
	// play 18.
	check.Require(lastWeek == 2 * teamCount - 2, "\"ScheduleLastWeekOfSeason\" holds "
													 + std::to_string(lastWeek) + " for a league of "
													 + std::to_string(teamCount));
	check.Require(playoffSpot >= 2 && playoffSpot <= teamCount,
		"\"ScheduleFinalPlayoffSpot\" holds " + std::to_string(playoffSpot));
	std::vector<Teams> league;
	const std::vector<Teams> active = TeamInfo::GetActiveTeams();
	for(int i = 0; i < teamCount && !check.Failed(); ++i)
	{
		const std::string key = Indexed("ScheduleTeam", static_cast<std::size_t>(i));
		const Teams team = static_cast<Teams>(check.Int(key, {0, Stored(Teams::None)}));
		// A team may stand in the list once only. ComputeStandings keeps one record pointer per
		// team, so a second entry would take all the games and leave the first without any.
		check.Require(std::find(active.begin(), active.end(), team) != active.end()
						  && std::find(league.begin(), league.end(), team) == league.end(),
			"\"" + key + "\" holds a team outside the league or listed twice");
		league.push_back(team);
	}
	const int weekCount = check.Int("ScheduleWeeklyScheduleCount", {0, 2 * 10 - 2 + kMostPlayoffWeeks});
	// A league of four has 6 regular weeks, so between 6 and 9 saved weeks are accepted.
	check.Require(weekCount >= lastWeek && weekCount <= lastWeek + kMostPlayoffWeeks,
		"\"ScheduleWeeklyScheduleCount\" holds " + std::to_string(weekCount) + " for "
			+ std::to_string(lastWeek) + " regular-season weeks");
	// The cursor may equal the number of weeks, which means that every saved week lies behind it.
	check.Require(weekCursor <= weekCount, "\"ScheduleCurrentWeek\" holds " + std::to_string(weekCursor)
											   + ", past the " + std::to_string(weekCount) + " weeks");
	for(int w = 0; w < weekCount && !check.Failed(); ++w)
	{
		// A game takes two teams, so ten teams can fill at most five games in a week.
		const int games = check.Int(WeekKey(w, "WeeklyGamesCount"), {0, teamCount / 2});
		check.Int(WeekKey(w, "WeekType"), {0, static_cast<int>(WeekType::VantorBowl)});
		for(int g = 0; g < games; ++g)
		{
			const int team1 = CheckTeam(check, GameKey(w, g, "team1"), league);
			const int team2 = CheckTeam(check, GameKey(w, g, "team2"), league);
			check.Require(team1 != team2, "\"" + GameKey(w, g, "team2") + "\" holds the game's other team");
			check.Flag(GameKey(w, g, "gamePlayed"));
			check.Int(GameKey(w, g, "team1Score"), kScore);
			check.Int(GameKey(w, g, "team2Score"), kScore);
		}
	}
	// None is let through because it marks that first place is still open; TestForSpecialEvents
	// looks for a winner only while it is set.
	CheckTeam(check, "FirstPlaceClinchTeam", league, Teams::None);
	CheckTeamList(check, "PlayoffClinchedTeamsCount", "PlayoffClinchedTeams", league);
	CheckTeamList(check, "KnockedOutTeamsCount", "KnockedOutTeams", league);
	// Here the value allowed besides the league's teams is FreeAgents, not None.
	CheckTeam(check, "Champion", league, Teams::FreeAgents);
	CheckTeam(check, "RunnerUp", league, Teams::FreeAgents);
	return check.Reason();
}

// Returns false with every field untouched if the season is refused. After that the reads go
// unchecked, because SavedRefusal has already looked at the same keys.
bool SeasonSchedule::Restore(const engine::PreferenceStore &store)
{
	if(const std::string refusal = SavedRefusal(store); !refusal.empty())
	{
		engine::Log::Write("SeasonSchedule.Restore() - the saved season is not used: " + refusal);
		return false;
	}
	currentWeek = store.GetInt(kSavedCurrentWeekKey);
	lastWeekOfSeason = store.GetInt("ScheduleLastWeekOfSeason");
	finalPlayOffSpot = store.GetInt("ScheduleFinalPlayoffSpot");
	// The teams must be read before the weeks, since the size of this list goes into each
	// WeeklySchedule below.
	teamList = ReadTeams(store, "ScheduleTeamCount", "ScheduleTeam");
	// Without this the restored weeks would be added behind those the object already holds.
	weeklySchedules.clear();
	const int weekCount = store.GetInt("ScheduleWeeklyScheduleCount");
	for(int w = 0; w < weekCount; ++w)
	{
		// The week type given here is only a start value; the stored one replaces it on the next
		// line.
		WeeklySchedule week(static_cast<int>(teamList.size()), WeekType::RegularSeason);
		week.weekType = static_cast<WeekType>(store.GetInt(WeekKey(w, "WeekType")));
		const int games = store.GetInt(WeekKey(w, "WeeklyGamesCount"));
		for(int g = 0; g < games; ++g)
		{
			ScheduledGame game(static_cast<Teams>(store.GetInt(GameKey(w, g, "team1"))),
				static_cast<Teams>(store.GetInt(GameKey(w, g, "team2"))));
			game.gamePlayed = store.GetInt(GameKey(w, g, "gamePlayed")) != 0;
			game.team1Score = store.GetInt(GameKey(w, g, "team1Score"));
			game.team2Score = store.GetInt(GameKey(w, g, "team2Score"));
			week.AddGame(game);
		}
		weeklySchedules.push_back(std::move(week));
	}
	firstPlaceClinchTeam = static_cast<Teams>(store.GetInt("FirstPlaceClinchTeam"));
	playoffClinchedTeams = ReadTeams(store, "PlayoffClinchedTeamsCount", "PlayoffClinchedTeams");
	knockedOutTeams = ReadTeams(store, "KnockedOutTeamsCount", "KnockedOutTeams");
	champion = static_cast<Teams>(store.GetInt("Champion"));
	runnerUp = static_cast<Teams>(store.GetInt("RunnerUp"));
	return true;
}

// Works from the keys the store really holds, not from the saved counts, so keys left by a longer
// season go too. A prefix covers its whole family: "PlayoffClinchedTeams" also takes
// "PlayoffClinchedTeamsCount".
void SeasonSchedule::DeleteSaved(engine::PreferenceStore &store)
{
	// The saved season's words; "Champion" is left, since it also marks a won season.
	static constexpr std::string_view kPrefixes[] = {
		"Schedule", "FirstPlaceClinchTeam", "PlayoffClinchedTeams", "KnockedOutTeams", "RunnerUp"};
	for(const std::string &key : store.Keys())
		for(std::string_view prefix : kPrefixes)
			if(key.starts_with(prefix))
			{
				store.DeleteKey(key);
				break;
			}
}

}  // namespace gridiron
