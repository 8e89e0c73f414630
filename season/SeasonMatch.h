// SeasonMatch.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "match/MatchSeason.h"
#include "table/ScoreboardSeason.h"

#include <memory>
#include <optional>
#include <vector>

namespace gridiron {

class QuicksimWeek;
class PlayerStatsDialog;
class QuicksimWeekScores;
class ScheduleViewerDialog;
class SeasonSchedule;
class StandingsDialog;

// The season as the match table sees it: a component on the match controller's object that
// makes or restores the season of a season game, plays out a bye week, moves the week's
// simulated games on with every card, answers the scoreboard's records, and ends a season game
// (its results recorded, its notices, screens and statistics). The season and the
// simulated week live here and are lent to the controller (its seasonSchedule and quicksimWeek),
// so that the saved game and the screens read the same ones. The schedule viewer of a season
// game's set-up is shown until neither it nor the standings, which it can swap for, is shown.
class SeasonMatch : public engine::Component, public MatchSeason, public ScoreboardSeason {
public:
	using Teams = TeamInfo::Teams;

	SeasonMatch();
	~SeasonMatch() override;

	// The match's season port.
	bool NewSeason(Teams playersTeam, int teamCount) override;
	bool RestoreSeason() override;
	bool ProcessByeWeek() override;
	std::optional<Fixture> ThisWeeksGame() const override;
	std::vector<Teams> LeagueTeams() const override;
	engine::Task<> ShowSchedule() override;
	void SetupQuicksims() override;
	void StepAllGames() override;
	bool IsGameMustWin() const override;
	const ScoreboardSeason *ScoreboardRecords() const override;
	const QuicksimScores &SimulatedWeek() const override;
	void RecordResults() override;
	engine::Task<AfterMatch> EndOfSeasonGame() override;

	// The scoreboard's season records.
	ScoreboardTeamRecord GetTeamSeasonRecord(Teams team) const override;

	// The season of the running match, none outside season mode.
	SeasonSchedule *Schedule() const { return schedule.get(); }
	QuicksimWeek *Week() const { return week.get(); }

	engine::Ref<GameControl> gameControl;
	// The season screens, which a season game shows and waits for.
	engine::Ref<ScheduleViewerDialog> scheduleViewerDialog;
	engine::Ref<StandingsDialog> standingsDialog;
	// The career statistics of a season game's end.
	engine::Ref<PlayerStatsDialog> playerStatsDialog;

private:
	GameControl &Control() const;
	// Lends the season to the controller (or takes it back) and makes a simulated week for it.
	void Adopt(std::shared_ptr<SeasonSchedule> season);
	Teams PlayersTeam() const;
	// The viewer (with the week's running scores when given) or the standings, until neither is
	// shown.
	engine::Task<> ShowSeasonScreen(bool viewer, const QuicksimWeek *runningScores);
	// The week's fixtures left unplayed once its simulated games are recorded (a week whose
	// simulated games could not be restored) are played out, so that the season moves on.
	void PlayOutTheWeek(int weekIndex);

	// What the player's team held before the result was recorded.
	struct Standing {
		bool clinchedFirst = false;
		bool clinchedPlayoff = false;
		bool inVantorBowl = false;
	};
	Standing before;

	std::shared_ptr<SeasonSchedule> schedule;
	std::unique_ptr<QuicksimWeek> week;
	std::unique_ptr<QuicksimWeekScores> weekScores;  // the box score's view of the two
};

}  // namespace gridiron
