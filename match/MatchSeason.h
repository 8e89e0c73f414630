// MatchSeason.h
#pragma once

#include "core/GameControl.h"
#include "core/TeamInfo.h"
#include "engine/Task.h"

#include <optional>
#include <vector>

namespace gridiron {

class QuicksimScores;
class ScoreboardSeason;

// The season as the match asks it: the set-up of a season game (a new season, or the saved
// one restored with a bye week played out, and this week's game), the week's simulated games
// stepped with every card, the must-win test, the records the scoreboard and the box score
// show, and the season's end of a season game. The season implements it on the match
// controller's object, where Of() finds it; None() is a table without a season: none can be
// made or restored, so the match is a single game.
class MatchSeason {
public:
	// This week's game of the player's team.
	struct Fixture {
		TeamInfo::Teams playersTeam = TeamInfo::Teams::None;
		TeamInfo::Teams opponent = TeamInfo::Teams::None;
		bool playoffGame = false;  // the current week is a playoff week
	};
	// What follows a season game once the season has recorded it.
	enum class AfterMatch { NextGame, BackToStart, SeasonOver };

	virtual ~MatchSeason() = default;

	// The season of a new season game, of the player's team and teamCount - 1 other league
	// teams, or the saved season restored; false when none is made. Then the bye week: when the
	// player's team has no game this week, the week is played out and recorded (true). Then
	// this week's game, none outside a season.
	virtual bool NewSeason(TeamInfo::Teams playersTeam, int teamCount) = 0;
	virtual bool RestoreSeason() = 0;
	virtual bool ProcessByeWeek() = 0;
	virtual std::optional<Fixture> ThisWeeksGame() const = 0;
	// The season's league, whose players make up a season game's play deck.
	virtual std::vector<TeamInfo::Teams> LeagueTeams() const = 0;
	// The schedule viewer of a season game's set-up; ends when it has been closed.
	virtual engine::Task<> ShowSchedule() = 0;

	// The week's other games: set up after the coin toss, and each moved on by one card with
	// every card played outside overtime.
	virtual void SetupQuicksims() = 0;
	virtual void StepAllGames() = 0;

	// Whether the player's coming game decides its place in the playoffs.
	virtual bool IsGameMustWin() const = 0;
	// The season records of the scoreboard (none outside a season) and the week's simulated
	// games of the box score.
	virtual const ScoreboardSeason *ScoreboardRecords() const = 0;
	virtual const QuicksimScores &SimulatedWeek() const = 0;

	// The end of a season game, in two parts. First its result and the week's other games
	// recorded and the season saved, inside the batch of the store that erased the saved game,
	// so that the erase and the record are one write. Then, with that written, what the result
	// decided: the clinch notices, the season's end sounds, the standings or the schedule, the
	// knocked-out notice, the career statistics, and either the season's end (its save erased)
	// or the question of the next game; ends with what follows.
	virtual void RecordResults() = 0;
	virtual engine::Task<AfterMatch> EndOfSeasonGame() = 0;

	static MatchSeason &Of(const GameControl *control);
	static MatchSeason &None();
};

}  // namespace gridiron
