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
class SeasonSchedule;

// The season as the match table sees it: a component on the match controller's object that
// makes or restores the season of a season game, plays out a bye week, moves the week's
// simulated games on with every card, and answers the scoreboard's records. The season and the
// simulated week live here and are lent to the controller (its seasonSchedule and quicksimWeek),
// so that the saved game and the screens read the same ones.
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
	engine::Task<AfterMatch> EndOfSeasonGame() override;

	// The scoreboard's season records.
	ScoreboardTeamRecord GetTeamSeasonRecord(Teams team) const override;

	// The season of the running match, none outside season mode.
	SeasonSchedule *Schedule() const { return schedule.get(); }
	QuicksimWeek *Week() const { return week.get(); }

	engine::Ref<GameControl> gameControl;

private:
	GameControl &Control() const;
	// Lends the season to the controller (or takes it back) and makes a simulated week for it.
	void Adopt(std::shared_ptr<SeasonSchedule> season);
	Teams PlayersTeam() const;

	std::shared_ptr<SeasonSchedule> schedule;
	std::unique_ptr<QuicksimWeek> week;
};

}  // namespace gridiron
