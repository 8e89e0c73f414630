// SeasonMatch.cpp
#include "season/SeasonMatch.h"

#include "core/PlayerCardDictionary.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Wait.h"
#include "match/MatchSaver.h"
#include "season/QuicksimWeek.h"
#include "season/QuicksimWeekScores.h"
#include "season/ScheduleViewerDialog.h"
#include "season/SeasonEnd.h"
#include "season/SeasonSchedule.h"
#include "season/StandingsDialog.h"
#include "table/QuicksimScores.h"

#include <stdexcept>
#include <string>

namespace gridiron {

namespace {

template <class Dialog>
bool IsShown(const engine::Ref<Dialog> &dialog)
{
	return dialog && dialog->GetObject().IsActiveSelf();
}

const engine::ComponentRegistry::Registration<SeasonMatch> kSeasonMatchType("SeasonMatch", [](auto &type) {
	type.Field("gameControl", &SeasonMatch::gameControl)
		.Field("scheduleViewerDialog", &SeasonMatch::scheduleViewerDialog)
		.Field("standingsDialog", &SeasonMatch::standingsDialog);
});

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
	const engine::PreferenceStore &store = GetEngine().Store();
	auto season = std::make_shared<SeasonSchedule>();
	if(!SeasonSchedule::SaveExists(store) || !season->Restore(store))
	{
		Adopt(nullptr);
		return false;
	}
	if(SeasonEnd::SettleIfOver(GetEngine().Store(), *season, "SeasonMatch.RestoreSeason()"))
	{
		MatchSaver::Of(&Control()).EraseSave();
		Adopt(nullptr);
		return false;
	}
	Adopt(std::move(season));
	// The week's games are saved only with a game in progress; between games there are none.
	const GameControl &control = Control();
	const std::string refusal =
		QuicksimWeek::SavedRefusal(store, schedule->teamList, *control.playerDictionary);
	if(refusal.empty())
		week->Restore(store);
	else
		engine::Log::Write("SeasonMatch.RestoreSeason() - the saved week's games are not used: " + refusal);
	return true;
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
	schedule->Save(GetEngine().Store());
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
	ScheduleViewerDialog *viewer = scheduleViewerDialog.Get();
	if(!schedule || !viewer)
	{
		engine::Log::Write("SeasonMatch.ShowSchedule() - no season or no schedule viewer to show");
		co_return;
	}
	Control().StartRoutine(viewer->ShowDialog(schedule, nullptr), "ScheduleViewerDialog.ShowDialog");
	// Captures only this: the dialogs are the scene's, and a copied capture in an awaited
	// temporary is not safe with every compiler.
	co_await engine::Until([this] { return !IsShown(scheduleViewerDialog) && !IsShown(standingsDialog); });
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
	if(weekScores)
		return *weekScores;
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
	weekScores = schedule ? std::make_unique<QuicksimWeekScores>(*week, *schedule) : nullptr;
}

TeamInfo::Teams SeasonMatch::PlayersTeam() const
{
	return schedule ? schedule->GetPlayersTeam() : Teams::None;
}

}  // namespace gridiron
