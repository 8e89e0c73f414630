// SeasonSchedule.cpp
// Drawing up a season, recording its results and adding its playoff weeks. The standings and
// their events are in SeasonScheduleStandings.cpp.
#include "season/SeasonSchedule.h"

#include "core/CardContentNames.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace gridiron {

namespace {

using Teams = TeamInfo::Teams;
using WeekType = WeeklySchedule::WeekType;

// Wild cards, semifinals and the bowl game of a ten-team league.
constexpr std::size_t kMostPlayoffWeeks = 3;

// Builds the fixture list of a season and moves it forward as results arrive. The constructor
// checks and shuffles the league and lays out the regular weeks; after that SaveResult drives
// everything. The last result of a week advances currentWeek, appends a playoff week when one is
// due and then runs the event tests. currentWeek is an index into weeklySchedules, and it stays on
// the bowl week when the season ends.
std::string MemberName(Teams team)
{
	return std::string(CardContentNames::Name(team));
}

const char *TrueFalse(bool value)
{
	return value ? "True" : "False";
}

// Playoff places by league size; zero for a size without playoffs.
int PlayoffPlaces(int teamCount)
{
	// Places beyond a power of two mean byes: 3 of six teams lets seed 1 skip the wild card, and 6
	// of ten lets seeds 1 and 2 skip it. The zero also serves RequireLeague as its test for an
	// unsupported size.
	switch(teamCount)
	{
	case 4:
		return 2;
	case 6:
		return 3;
	case 8:
		return 4;
	case 10:
		return 6;
	default:
		return 0;
	}
}

void RequireLeague(const std::vector<Teams> &teams)
{
	const int size = static_cast<int>(teams.size());
	// Size 0 passes here because an empty list stands for an empty season.
	if(size != 0 && PlayoffPlaces(size) == 0)
		throw std::invalid_argument(
			"SeasonSchedule - a league of " + std::to_string(size) + " teams; a season has 4, 6, 8 or 10");
	const std::vector<Teams> league = TeamInfo::GetActiveTeams();
	for(auto it = teams.begin(); it != teams.end(); ++it)
	{
		if(std::find(league.begin(), league.end(), *it) == league.end())
			throw std::invalid_argument("SeasonSchedule - " + MemberName(*it) + " ("
										+ std::to_string(static_cast<int>(*it)) + ") is not a league team");
		// Only the part of the list before this entry is searched, so in A, B, A the first A
		// passes and the second is reported.
		if(std::find(teams.begin(), it, *it) != it)
			throw std::invalid_argument("SeasonSchedule - " + MemberName(*it) + " is listed twice");
	}
}

}  // namespace

SeasonSchedule::SeasonSchedule(const std::vector<Teams> &teams, engine::Random &random)
{
	// Checked before any member is set; the shuffle also relies on it for a first team that
	// belongs to the league.
	RequireLeague(teams);
	if(teams.empty())
		return;
	RandomizeTeamList(teams, random);
	const int n = static_cast<int>(teamList.size());
	// Each team meets the n - 1 others twice, so ten teams play 18 weeks. It is set before the
	// fixtures are drawn up, which size their storage by it.
	lastWeekOfSeason = 2 * n - 2;
	finalPlayOffSpot = PlayoffPlaces(n);
	ScheduleRegularSeason();
}

bool SeasonSchedule::SaveExists(const engine::PreferenceStore &store)
{
	// The default of -1 stands for an absent key, since week numbers start at 0.
	return store.GetInt(kSavedCurrentWeekKey, -1) != -1;
}

void SeasonSchedule::RandomizeTeamList(const std::vector<Teams> &teams, engine::Random &random)
{
	std::vector<Teams> remaining(teams.begin() + 1, teams.end());
	teamList.clear();
	teamList.reserve(teams.size());
	teamList.push_back(teams.front());
	// Draws without replacement until one team is left, which needs no draw: eight teams leave 7
	// to shuffle and take 6 draws.
	while(remaining.size() > 1)
	{
		// The result is used as an index, so it has to stay below the current size of remaining.
		const auto k = static_cast<std::size_t>(random.Range(0, static_cast<int>(remaining.size())));
		teamList.push_back(remaining[k]);
		remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(k));
	}
	teamList.insert(teamList.end(), remaining.begin(), remaining.end());
}

// The circle method: list index 0 stays in slot 0 while the others turn one slot a week, and
// slot j meets slot n - 1 - j. The second half repeats the first week by week.
void SeasonSchedule::ScheduleRegularSeason()
{
	const int n = static_cast<int>(teamList.size());
	// The team in slot i of week s: index 0 never moves, index i turns by s.
	auto team = [&](int s, int i) {
		// For four teams, week 0 pairs indexes 0-3 and 1-2, week 1 pairs 0-1 and 2-3, and week 2
		// pairs 0-2 and 3-1, so each pair meets once.
		const int index = i == 0 ? 0 : 1 + (i - 1 + s) % (n - 1);
		return teamList[static_cast<std::size_t>(index)];
	};
	weeklySchedules.clear();
	// Leaves room for the playoff weeks too, 18 + 3 for ten teams, so that adding them does not
	// move the weeks of a season drawn up here.
	weeklySchedules.reserve(static_cast<std::size_t>(lastWeekOfSeason) + kMostPlayoffWeeks);
	for(int s = 0; s < n - 1; ++s)
	{
		WeeklySchedule week(n, WeekType::RegularSeason);
		for(int j = 0; j < n / 2; ++j)
			week.AddGame(ScheduledGame(team(s, j), team(s, n - 1 - j)));
		weeklySchedules.push_back(std::move(week));
	}
	for(int w = 0; w < n - 1; ++w)
	{
		WeeklySchedule week(n, WeekType::RegularSeason);
		// Week w returns as week w + n - 1, so with eight teams week 0 is repeated as week 7. The
		// games are built anew from the teams alone, in the same order.
		for(const ScheduledGame &game : weeklySchedules[static_cast<std::size_t>(w)].weeklyGames)
			week.AddGame(ScheduledGame(game.team1, game.team2));
		weeklySchedules.push_back(std::move(week));
	}
}

void SeasonSchedule::SaveResult(Teams team1, int team1Score, Teams team2, int team2Score)
{
	engine::Log::Write("SeasonSchedule.SaveResult() - saving game Team1 = " + MemberName(team1) + " "
					   + std::to_string(team1Score) + " Team2 = " + MemberName(team2) + " "
					   + std::to_string(team2Score));
	engine::Log::Write("SeasonSchedule.SaveResult() - currentWeek = " + std::to_string(currentWeek));
	GetWeeklySchedule(currentWeek);  // a season without a current week fails here, unchanged
	WeeklySchedule &week = weeklySchedules[static_cast<std::size_t>(currentWeek)];
	ScheduledGame *game = week.FindGame(team1, team2);
	if(!game)
		throw std::invalid_argument("SeasonSchedule.SaveResult() - week " + std::to_string(currentWeek)
									+ " holds no game of " + MemberName(team1) + " and " + MemberName(team2));
	game->gamePlayed = true;
	// Scores follow their teams, not the argument order: for a fixture A-B reported as B 7, A 21,
	// team1Score becomes 21.
	const bool sameOrder = game->team1 == team1;
	game->team1Score = sameOrder ? team1Score : team2Score;
	game->team2Score = sameOrder ? team2Score : team1Score;
	if(!week.AllGamesPlayed())
		return;

	// Completing the bowl game does not advance the week, so SettleChampion can still read that
	// game from currentWeek.
	if(!IsSeasonComplete())
	{
		++currentWeek;
		engine::Log::Write(
			"SeasonSchedule.SaveResult() - incrementing currentWeek to " + std::to_string(currentWeek));
		// With eight teams the result that ends week 13 makes currentWeek 14 and brings in the
		// first playoff week. The test holds again after each later round, which adds the next
		// one.
		if(currentWeek >= lastWeekOfSeason)
			SchedulePlayoffGames();
	}
	// Runs after the week has moved on, so WeeksLeft no longer counts the week just finished.
	TestForSpecialEvents();
}

const WeeklySchedule &SeasonSchedule::GetWeeklySchedule(int week) const
{
	if(week < 0 || week >= GetScheduleLength())
		throw std::out_of_range("SeasonSchedule.GetWeeklySchedule() - week " + std::to_string(week)
								+ " is outside the season's " + std::to_string(GetScheduleLength())
								+ " weeks");
	return weeklySchedules[static_cast<std::size_t>(week)];
}

bool SeasonSchedule::IsVantorBowlWeek(int week) const
{
	return GetWeeklySchedule(week).weekType == WeekType::VantorBowl;
}

bool SeasonSchedule::AllWeeklyGamesPlayed(int week) const
{
	return GetWeeklySchedule(week).AllGamesPlayed();
}

SeasonSchedule::Teams SeasonSchedule::GetOpponent(Teams team) const
{
	const ScheduledGame *game = GetWeeklySchedule(currentWeek).FindGame(team);
	if(!game)
		throw std::invalid_argument("SeasonSchedule.GetOpponent() - " + MemberName(team)
									+ " has no game in week " + std::to_string(currentWeek));
	return game->team1 == team ? game->team2 : game->team1;
}

bool SeasonSchedule::IsSeasonComplete() const
{
	engine::Log::Write("SeasonSchedule.IsSeasonComplete() - executing");
	// The range tests come first because the two week queries throw for an index outside the
	// schedule.
	const bool complete = currentWeek >= 0 && currentWeek < GetScheduleLength()
						  && IsVantorBowlWeek(currentWeek) && AllWeeklyGamesPlayed(currentWeek);
	engine::Log::Write(std::string("SeasonSchedule.IsSeasonComplete() - returns ") + TrueFalse(complete));
	return complete;
}

bool SeasonSchedule::IsPlayoffsStarted() const
{
	if(lastWeekOfSeason < 0 || lastWeekOfSeason >= GetScheduleLength())
		return false;
	const WeeklySchedule &week = GetWeeklySchedule(lastWeekOfSeason);
	// Being scheduled is not enough: the first playoff week must have all its results in.
	return week.IsPlayoffs() && week.AllGamesPlayed();
}

bool SeasonSchedule::IsTeamInVantorBowl(Teams team) const
{
	if(currentWeek < 0 || currentWeek >= GetScheduleLength())
		return false;
	const WeeklySchedule &week = GetWeeklySchedule(currentWeek);
	return week.weekType == WeekType::VantorBowl && week.FindGame(team);
}

const ScheduledGame *SeasonSchedule::GetLastPlayedGameForTeam(Teams team) const
{
	// The start is clamped to the last existing week, as currentWeek may lie past it. Fixtures of
	// the current week that are still unplayed are passed over.
	for(int w = std::min(currentWeek, GetScheduleLength() - 1); w >= 0; --w)
	{
		const std::vector<ScheduledGame> &games = GetWeeklySchedule(w).weeklyGames;
		auto it = std::find_if(games.rbegin(), games.rend(),
			[&](const ScheduledGame &game) { return game.gamePlayed && game.Involves(team); });
		if(it != games.rend())
			return &*it;
	}
	return nullptr;
}

// Seeds are the final regular-season standings throughout the playoffs, since the records
// count regular-season weeks only.
void SeasonSchedule::SchedulePlayoffGames()
{
	const Standings seeds = ComputeStandings();
	auto seed = [&](int k) { return seeds[static_cast<std::size_t>(k - 1)].team; };
	const int n = static_cast<int>(teamList.size());
	// SaveResult has already advanced currentWeek, so the finished week is the one before it. The
	// reference is last read while the games are being chosen, ahead of the push_back that could
	// move the weeks.
	const WeeklySchedule &completed = GetWeeklySchedule(currentWeek - 1);
	auto winner = [&](std::size_t game) { return completed.weeklyGames.at(game).GetWinner(); };

	std::vector<ScheduledGame> games;
	WeekType type = WeekType::RegularSeason;
	switch(completed.weekType)
	{
	case WeekType::RegularSeason:
		if(n == 4)
		{
			type = WeekType::VantorBowl;
			games = {{seed(1), seed(2)}};
		}
		else if(n == 6)
		{
			type = WeekType::WildCard;
			games = {{seed(2), seed(3)}};
		}
		else if(n == 8)
		{
			type = WeekType::SemiFinal;
			games = {{seed(1), seed(4)}, {seed(2), seed(3)}};
		}
		else if(n == 10)
		{
			type = WeekType::WildCard;
			games = {{seed(3), seed(6)}, {seed(4), seed(5)}};
		}
		break;
	case WeekType::WildCard:
		if(n == 6)
		{
			type = WeekType::VantorBowl;
			games = {{seed(1), winner(0)}};
		}
		else if(n == 10)
		{
			// Seed 1 meets the lower-ranked of the two wild-card winners.
			const Teams first = winner(0);
			const Teams second = winner(1);
			// A smaller position is a better rank. If seeds 6 and 4 win, first is 6 and second is
			// 4, so seed 1 plays 6 and seed 2 plays 4.
			const bool secondRanksHigher = PositionIn(seeds, second) < PositionIn(seeds, first);
			type = WeekType::SemiFinal;
			games = {
				{seed(1), secondRanksHigher ? first : second}, {seed(2), secondRanksHigher ? second : first}};
		}
		break;
	// Eight and ten teams both arrive here with two semifinals, so the league size no longer
	// matters.
	case WeekType::SemiFinal:
		type = WeekType::VantorBowl;
		games = {{winner(0), winner(1)}};
		break;
	case WeekType::VantorBowl:
		break;
	}
	if(games.empty())
		return;
	WeeklySchedule week(n, type);
	for(const ScheduledGame &game : games)
		week.AddGame(game);
	weeklySchedules.push_back(std::move(week));
}

// A level bowl game goes to team2, as every level game does.
void SeasonSchedule::SettleChampion()
{
	engine::Log::Write("SeasonSchedule.CheckForSpecialEvents() - Season is complete");
	const WeeklySchedule &bowl = GetWeeklySchedule(currentWeek);
	if(bowl.weeklyGames.empty() || !bowl.weeklyGames.front().gamePlayed)
		return;
	const ScheduledGame &game = bowl.weeklyGames.front();
	champion = game.GetWinner();
	// Set together with the champion, so that WasTeamInVantorBowl holds for both finalists.
	runnerUp = champion == game.team1 ? game.team2 : game.team1;
	engine::Log::Write("SeasonSchedule.CheckForSpecialEvents() " + TeamInfo::GetTeamDescription(champion)
					   + " has won championship!");
}

}  // namespace gridiron
