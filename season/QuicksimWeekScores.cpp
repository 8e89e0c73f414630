// QuicksimWeekScores.cpp
#include "season/QuicksimWeekScores.h"

#include "engine/SceneObject.h"
#include "season/QuicksimWeek.h"
#include "season/SeasonSchedule.h"
#include "table/QuicksimScorePanel.h"

namespace gridiron {

namespace {

// Fills score panels on request from the simulated week and the season's records. Nothing is
// cached here: scores and records are looked up at each fill, so a panel shows them as they stood
// then and has to be filled again to follow a running game.
ScoreboardTeamRecord RecordOf(const SeasonSchedule &season, TeamInfo::Teams team)
{
	const TeamSeasonRecord record = season.GetTeamSeasonRecord(team);
	return {record.gamesWon, record.gamesLost, record.gamesTied};
}

}  // namespace

QuicksimWeekScores::QuicksimWeekScores(const QuicksimWeek &week, const SeasonSchedule &season)
	: week(week)
	, season(season)
{}

void QuicksimWeekScores::Fill(
	QuicksimScorePanel &panel, const Quicksim &quicksim, const SeasonSchedule &seasonSchedule)
{
	panel.Initialize(quicksim.team1, quicksim.team2, quicksim.team1Score, quicksim.team2Score,
		RecordOf(seasonSchedule, quicksim.team1), RecordOf(seasonSchedule, quicksim.team2));
}

int QuicksimWeekScores::GetGameCount() const
{
	return static_cast<int>(week.gameList.size());
}

void QuicksimWeekScores::InitializePanel(int index, engine::SceneObject &panel) const
{
	// Tested while still signed, since the cast below would turn a negative index into a huge one.
	if(index < 0 || index >= GetGameCount())
		return;
	if(auto *scores = panel.GetComponent<QuicksimScorePanel>())
		Fill(*scores, week.gameList[static_cast<std::size_t>(index)], season);
}

}  // namespace gridiron
