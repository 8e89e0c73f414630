// SeasonScheduleStandings.cpp
// The standings of a season and what follows from them: clinched first place, clinched playoff
// places, teams out of the running and must-win games. Each test compares a team's value (wins
// plus half its ties) with what another position can still reach in the weeks left, strictly.
#include "season/SeasonSchedule.h"

#include "core/CardContentNames.h"
#include "engine/Log.h"

#include <algorithm>
#include <array>
#include <string>

namespace gridiron {

namespace {

using Teams = TeamInfo::Teams;

// One slot for each number from 0 up to and including None, so a team's number can serve directly
// as an index.
constexpr std::size_t kTeamValues = static_cast<std::size_t>(Teams::None) + 1;

bool Contains(const std::vector<Teams> &teams, Teams team)
{
	return std::find(teams.begin(), teams.end(), team) != teams.end();
}

// Books a game from one side only. For a 21-14 game the caller passes 21, 14 for one team and 14,
// 21 for the other, which gives one win and one loss.
void AddGame(TeamSeasonRecord &record, int ownScore, int otherScore)
{
	record.pointsScored += ownScore;
	record.pointsConceded += otherScore;
	if(ownScore > otherScore)
		++record.gamesWon;
	else if(otherScore > ownScore)
		++record.gamesLost;
	else
		++record.gamesTied;
}

void LogEvent(Teams team, const char *event)
{
	engine::Log::Write(
		"SeasonSchedule.CheckForSpecialEvents() " + TeamInfo::GetTeamDescription(team) + event);
}

}  // namespace

// Goes through the games for a single team. A team that has played none gets a record of zeros.
TeamSeasonRecord SeasonSchedule::GetTeamSeasonRecord(Teams team) const
{
	TeamSeasonRecord record;
	record.team = team;
	// Only weeks before the current one count, and never playoff weeks. With currentWeek 8, six
	// regular weeks and eight scheduled, weeks 0 to 5 are read.
	const int weeks = std::min({currentWeek, lastWeekOfSeason, GetScheduleLength()});
	for(int w = 0; w < weeks; ++w)
		for(const ScheduledGame &game : weeklySchedules[static_cast<std::size_t>(w)].weeklyGames)
		{
			if(!game.gamePlayed)
				continue;
			if(game.team1 == team)
				AddGame(record, game.team1Score, game.team2Score);
			else if(game.team2 == team)
				AddGame(record, game.team2Score, game.team1Score);
		}
	return record;
}

// Builds all records in one pass over the games and then sorts them, best first. The tests below
// take the result as a parameter, so one sort can serve many of them.
SeasonSchedule::Standings SeasonSchedule::ComputeStandings() const
{
	Standings records(teamList.size());
	// These pointers lead into records, which therefore must not change size while they are used.
	// They are also of no use after the sort, which moves other teams into the same places.
	std::array<TeamSeasonRecord *, kTeamValues> byTeam{};
	for(std::size_t i = 0; i < teamList.size(); ++i)
	{
		records[i].team = teamList[i];
		const auto value = static_cast<std::size_t>(teamList[i]);
		if(value < kTeamValues)
			byTeam[value] = &records[i];
	}
	// Gives null for a team outside the league, and its side of a game is then skipped while the
	// other side still counts. A negative number becomes huge in the cast and fails the same
	// bound.
	auto recordOf = [&](Teams team) {
		const auto value = static_cast<std::size_t>(team);
		return value < kTeamValues ? byTeam[value] : nullptr;
	};
	const int weeks = std::min({currentWeek, lastWeekOfSeason, GetScheduleLength()});
	for(int w = 0; w < weeks; ++w)
		for(const ScheduledGame &game : weeklySchedules[static_cast<std::size_t>(w)].weeklyGames)
		{
			if(!game.gamePlayed)
				continue;
			if(TeamSeasonRecord *record = recordOf(game.team1))
				AddGame(*record, game.team1Score, game.team2Score);
			if(TeamSeasonRecord *record = recordOf(game.team2))
				AddGame(*record, game.team2Score, game.team1Score);
		}
	// The comparison gives a negative number when a ranks ahead of b. The sort is stable, so teams
	// it can't separate keep their order from teamList and the standings come out the same each
	// time.
	std::stable_sort(
		records.begin(), records.end(), [](const TeamSeasonRecord &a, const TeamSeasonRecord &b) {
			return TeamSeasonRecord::TeamRecordDescending(a, b) < 0;
		});
	return records;
}

// The playoff and knocked-out marks come from the lists that TestForSpecialEvents fills, not from
// a new test, so they show the state as of its last run.
std::vector<TeamSeasonRecord> SeasonSchedule::GetSortedTeamRecords() const
{
	Standings standings = ComputeStandings();
	for(TeamSeasonRecord &record : standings)
	{
		record.clinchedFirst = IsTeamClinchedFirstPlace(record.team);
		record.clinchedPlayoff = Contains(playoffClinchedTeams, record.team);
		record.knockedOut = Contains(knockedOutTeams, record.team);
	}
	return standings;
}

int SeasonSchedule::GetTeamPosition(Teams team) const
{
	return PositionIn(ComputeStandings(), team);
}

bool SeasonSchedule::IsTeamInPlayoffSpot(Teams team) const
{
	return GetTeamPosition(team) <= finalPlayOffSpot;
}

bool SeasonSchedule::HasTeamClinchedFirstPlace(Teams team) const
{
	return ClinchedFirst(ComputeStandings(), team);
}

// Tests the standings as they are now. IsTeamClinchedPlayoffSpot instead looks up what has been
// recorded.
bool SeasonSchedule::HasTeamClinchedPlayoff(Teams team) const
{
	return ClinchedPlayoff(ComputeStandings(), team);
}

bool SeasonSchedule::HasTeamBeenKnockedOut(Teams team) const
{
	return KnockedOut(ComputeStandings(), team);
}

bool SeasonSchedule::IsGameMustWin(Teams team) const
{
	return MustWin(ComputeStandings(), team);
}

// Records what the latest results have settled. Teams are only added to the two lists here, and
// the Contains tests keep a repeated call from adding or logging a team twice.
void SeasonSchedule::TestForSpecialEvents()
{
	if(IsSeasonComplete())
		SettleChampion();
	// The lists change below, the records do not: one sort serves every test.
	const Standings standings = ComputeStandings();
	if(firstPlaceClinchTeam == Teams::None)
	{
		// At most one team can pass, since ClinchedFirst accepts only position 1.
		auto it = std::find_if(
			teamList.begin(), teamList.end(), [&](Teams team) { return ClinchedFirst(standings, team); });
		if(it != teamList.end())
		{
			firstPlaceClinchTeam = *it;
			LogEvent(*it, " has clinched first place!");
		}
	}
	// Stops as soon as the list holds as many teams as there are playoff places.
	for(auto it = teamList.begin();
		static_cast<int>(playoffClinchedTeams.size()) < finalPlayOffSpot && it != teamList.end(); ++it)
		if(ClinchedPlayoff(standings, *it) && !Contains(playoffClinchedTeams, *it))
		{
			playoffClinchedTeams.push_back(*it);
			LogEvent(*it, " has clinched a playoff spot!");
		}
	for(Teams team : teamList)
		if(KnockedOut(standings, team) && !Contains(knockedOutTeams, team))
		{
			knockedOutTeams.push_back(team);
			LogEvent(team, " has been knocked out!");
		}
	for(Teams team : teamList)
		if(MustWin(standings, team))
			engine::Log::Write(TeamInfo::GetTeamDescription(team) + " next game is must win!");
}

bool SeasonSchedule::IsTeamClinchedPlayoffSpot(Teams team) const
{
	return Contains(playoffClinchedTeams, team);
}

bool SeasonSchedule::IsTeamKnockedOut(Teams team) const
{
	engine::Log::Write("SeasonSchedule.IsTeamKnockedOut() - executing for team "
					   + std::string(CardContentNames::Name(team)));
	const bool out = Contains(knockedOutTeams, team);
	engine::Log::Write(
		std::string("SeasonSchedule.IsTeamKnockedOut() - returns ") + (out ? "True" : "False"));
	return out;
}

bool SeasonSchedule::InLeague(Teams team) const
{
	return Contains(teamList, team);
}

// Positions start at 1, so a team's record is at position - 1. A team that isn't found gets the
// number of rows, the same as the last team, which is why the tests below also ask InLeague.
int SeasonSchedule::PositionIn(const Standings &standings, Teams team)
{
	auto it = std::find_if(standings.begin(), standings.end(),
		[&](const TeamSeasonRecord &record) { return record.team == team; });
	return static_cast<int>(it - standings.begin()) + (it == standings.end() ? 0 : 1);
}

// With two weeks left a leader on 8 is sure against a second on 5, as 7 < 8, but not against one
// on 6, who could still draw level. With no weeks left the sorted position alone decides.
bool SeasonSchedule::ClinchedFirst(const Standings &standings, Teams team) const
{
	if(!InLeague(team) || PositionIn(standings, team) != 1)
		return false;
	return WeeksLeft() <= 0 || standings[1].Value() + static_cast<float>(WeeksLeft()) < standings[0].Value();
}

// The rival is the best team outside the places. With two weeks left and that team on 4.5, a team
// inside on 7 has clinched, as 6.5 < 7; on 6.5 it hasn't.
bool SeasonSchedule::ClinchedPlayoff(const Standings &standings, Teams team) const
{
	const int position = PositionIn(standings, team);
	if(!InLeague(team) || position > finalPlayOffSpot)
		return false;
	const TeamSeasonRecord &firstOutside = standings[static_cast<std::size_t>(finalPlayOffSpot)];
	return WeeksLeft() <= 0
		   || firstOutside.Value() + static_cast<float>(WeeksLeft())
				  < standings[static_cast<std::size_t>(position - 1)].Value();
}

// While weeks remain, a team is out if winning them all still leaves it below the last playoff
// place: 3 with two weeks left is out against 5.5, but not against 5.
bool SeasonSchedule::KnockedOut(const Standings &standings, Teams team) const
{
	if(!InLeague(team))
		return false;
	const int position = PositionIn(standings, team);
	if(WeeksLeft() >= 1)
	{
		const TeamSeasonRecord &lastInside = standings[static_cast<std::size_t>(finalPlayOffSpot - 1)];
		return standings[static_cast<std::size_t>(position - 1)].Value() + static_cast<float>(WeeksLeft())
			   < lastInside.Value();
	}
	if(position > finalPlayOffSpot)
		return true;
	// Inside the places once the regular season is over: out on losing last week's playoff game.
	if(currentWeek < 1 || currentWeek - 1 >= GetScheduleLength())
		return false;
	// The current week is the one still to come, so the latest result is in the week before it.
	const WeeklySchedule &lastWeek = GetWeeklySchedule(currentWeek - 1);
	if(!lastWeek.IsPlayoffs())
		return false;
	// A team without a game in that week gets null here and counts as still in.
	const ScheduledGame *game = lastWeek.FindGame(team);
	return game && game->gamePlayed && game->GetWinner() != team;
}

bool SeasonSchedule::MustWin(const Standings &standings, Teams team) const
{
	if(!InLeague(team))
		return false;
	const int r = WeeksLeft();
	Teams t = team;
	// Inside the places with one week left, the walk goes down the standings to the first team
	// that decides; it ends at the latest at the first team outside.
	for(;;)
	{
		// A team whose fate is settled has no must-win game. In the walk this also ends the search
		// at the first such team further down.
		if(KnockedOut(standings, t) || ClinchedPlayoff(standings, t))
			return false;
		const int position = PositionIn(standings, t);
		if(position > finalPlayOffSpot)
		{
			if(r < 1)
				return false;
			const TeamSeasonRecord &s = standings[static_cast<std::size_t>(finalPlayOffSpot - 1)];
			const TeamSeasonRecord &own = standings[static_cast<std::size_t>(position - 1)];
			// Half the difference in wins minus losses: 6-2 against 4-4 is (4 - 0) / 2 = 2 games
			// behind. Ties don't enter.
			const float gamesBehind =
				static_cast<float>((s.gamesWon - s.gamesLost) - (own.gamesWon - own.gamesLost)) / 2.0f;
			// Two games behind with two weeks left gives 3 - 2 = 1, a must-win game; with four
			// weeks left it gives 3, and there is still room to lose.
			const float x = static_cast<float>(r + 1) - gamesBehind;
			return x > 0.0f && x <= 2.0f;
		}
		if(r != 1)
			return false;
		// The position counts from 1 and the index from 0, so this is the next team down.
		t = standings[static_cast<std::size_t>(position)].team;
	}
}

}  // namespace gridiron
