// SeasonMatch.cpp
#include "season/SeasonMatch.h"

#include "core/PlayerCardDictionary.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "season/QuicksimWeek.h"
#include "season/SeasonSchedule.h"
#include "table/QuicksimScores.h"

#include <stdexcept>
#include <string>

namespace gridiron {

namespace {

const engine::ComponentRegistry::Registration<SeasonMatch> kSeasonMatchType(
	"SeasonMatch", [](auto &type) { type.Field("gameControl", &SeasonMatch::gameControl); });

}  // namespace

SeasonMatch::SeasonMatch() = default;
SeasonMatch::~SeasonMatch() = default;

bool SeasonMatch::NewSeason(Teams playersTeam, int teamCount)
{
	GameControl &control = Control();
	std::vector<Teams> teams{playersTeam};
	const std::vector<Teams> others = control.GetOtherLeagueTeams(playersTeam, teamCount - 1);
	teams.insert(teams.end(), others.begin(), others.end());
	try
	{
		Adopt(std::make_shared<SeasonSchedule>(teams, GetEngine().GetRandom()));
	}
	catch(const std::invalid_argument &error)
	{
		engine::Log::Write(std::string("SeasonMatch.NewSeason() - no season: ") + error.what());
		Adopt(nullptr);
		return false;
	}
	return true;
}

bool SeasonMatch::RestoreSeason()
{
	engine::Log::Write("SeasonMatch.RestoreSeason() - the saved season is not built yet; the default match");
	Adopt(nullptr);
	return false;
}

bool SeasonMatch::ProcessByeWeek()
{
	if(!schedule || schedule->IsSeasonComplete())
		return false;
	const WeeklySchedule &thisWeek = schedule->GetWeeklySchedule(schedule->currentWeek);
	if(thisWeek.FindGame(PlayersTeam()))
		return false;
	SetupQuicksims();
	week->PlayAllGames();
	for(const Quicksim &game : week->gameList)
		schedule->SaveResult(game.team1, game.team1Score, game.team2, game.team2Score);
	engine::Log::Write("SeasonMatch.ProcessByeWeek() - saving the season is not built yet");
	return true;
}

std::optional<MatchSeason::Fixture> SeasonMatch::ThisWeeksGame() const
{
	if(!schedule || schedule->IsSeasonComplete())
		return std::nullopt;
	Fixture fixture;
	fixture.playersTeam = PlayersTeam();
	try
	{
		fixture.opponent = schedule->GetOpponent(fixture.playersTeam);
	}
	catch(const std::invalid_argument &)
	{
		return std::nullopt;
	}
	fixture.playoffGame = schedule->currentWeek >= schedule->lastWeekOfSeason;
	return fixture;
}

std::vector<TeamInfo::Teams> SeasonMatch::LeagueTeams() const
{
	return schedule ? schedule->teamList : std::vector<Teams>{};
}

engine::Task<> SeasonMatch::ShowSchedule()
{
	engine::Log::Write("SeasonMatch.ShowSchedule() - the schedule viewer is not built yet");
	co_return;
}

void SeasonMatch::SetupQuicksims()
{
	if(!schedule || !week)
		return;
	week->Initialize();
	if(schedule->currentWeek >= schedule->GetScheduleLength())
		return;
	const WeeklySchedule &thisWeek = schedule->GetWeeklySchedule(schedule->currentWeek);
	const bool playoff = thisWeek.weekType != WeeklySchedule::WeekType::RegularSeason;
	const Teams player = PlayersTeam();
	for(const ScheduledGame &game : thisWeek.weeklyGames)
		if(game.team1 != player && game.team2 != player)
			week->AddGame(game.team1, game.team2, playoff);
}

void SeasonMatch::StepAllGames()
{
	if(week)
		week->StepAllGames();
}

bool SeasonMatch::IsGameMustWin() const
{
	return schedule && schedule->IsGameMustWin(PlayersTeam());
}

const ScoreboardSeason *SeasonMatch::ScoreboardRecords() const
{
	return schedule ? this : nullptr;
}

const QuicksimScores &SeasonMatch::SimulatedWeek() const
{
	engine::Log::Write("SeasonMatch.SimulatedWeek() - the box score's simulated games are not built yet");
	return QuicksimScores::EmptyWeek();
}

engine::Task<MatchSeason::AfterMatch> SeasonMatch::EndOfSeasonGame()
{
	engine::Log::Write("SeasonMatch.EndOfSeasonGame() - the season's end of a game is not built yet; the "
					   "result is not recorded and the season ends here");
	co_return AfterMatch::BackToStart;
}

ScoreboardTeamRecord SeasonMatch::GetTeamSeasonRecord(Teams team) const
{
	ScoreboardTeamRecord record;
	if(!schedule)
		return record;
	const TeamSeasonRecord season = schedule->GetTeamSeasonRecord(team);
	record.gamesWon = season.gamesWon;
	record.gamesLost = season.gamesLost;
	record.gamesTied = season.gamesTied;
	return record;
}

GameControl &SeasonMatch::Control() const
{
	if(!gameControl)
		throw std::logic_error("SeasonMatch has no gameControl");
	return *gameControl;
}

void SeasonMatch::Adopt(std::shared_ptr<SeasonSchedule> season)
{
	GameControl &control = Control();
	schedule = std::move(season);
	control.seasonSchedule = schedule;
	if(schedule && !week)
	{
		if(!control.playerDictionary)
			throw std::logic_error("SeasonMatch needs the controller's player-card dictionary");
		week = std::make_unique<QuicksimWeek>(*control.playerDictionary, GetEngine().GetRandom());
	}
	if(week)
		week->Initialize();
	control.quicksimWeek = schedule ? week.get() : nullptr;
}

TeamInfo::Teams SeasonMatch::PlayersTeam() const
{
	return schedule ? schedule->GetPlayersTeam() : Teams::None;
}

}  // namespace gridiron
