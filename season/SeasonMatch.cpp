// SeasonMatch.cpp
#include "season/SeasonMatch.h"

#include "core/PlayerCardDictionary.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceBatch.h"
#include "engine/PreferenceStore.h"
#include "engine/Wait.h"
#include "match/MatchSaver.h"
#include "season/PlayerStatsDialog.h"
#include "season/QuicksimWeek.h"
#include "season/QuicksimWeekScores.h"
#include "season/ScheduleViewerDialog.h"
#include "season/SeasonEnd.h"
#include "season/SeasonSchedule.h"
#include "season/StandingsDialog.h"
#include "table/ContinueSeasonDialog.h"
#include "table/KnockedOutNotify.h"
#include "table/NotifyDialog.h"
#include "table/QuicksimScores.h"
#include "table/Scoreboard.h"
#include "table/SoundAudio.h"

#include <stdexcept>
#include <string>

namespace gridiron {

namespace {

// Carries a season through its matches: it makes or restores a schedule, simulates the other games
// of the week, records the results and then shows what they changed. Adopt is the one place where
// a season is installed or dropped, and it keeps the schedule, the simulated week and the
// controller's pointers to them in step. SetupQuicksims fills the week that StepAllGames moves on.
// RecordResults must run before EndOfSeasonGame, which finds news by comparing the schedule with
// the standing saved there.
template <class Dialog>
bool IsShown(const engine::Ref<Dialog> &dialog)
{
	// A reference that no longer resolves counts as not shown, so a wait on a dialog ends if the
	// dialog goes away.
	return dialog && dialog->GetObject().IsActiveSelf();
}

const engine::ComponentRegistry::Registration<SeasonMatch> kSeasonMatchType("SeasonMatch", [](auto &type) {
	type.Field("gameControl", &SeasonMatch::gameControl)
		.Field("scheduleViewerDialog", &SeasonMatch::scheduleViewerDialog)
		.Field("standingsDialog", &SeasonMatch::standingsDialog)
		.Field("playerStatsDialog", &SeasonMatch::playerStatsDialog);
});

}  // namespace

// Both are defined here because the header only forward-declares the types held by unique_ptr, and
// destroying those members needs the complete types.
SeasonMatch::SeasonMatch() = default;
SeasonMatch::~SeasonMatch() = default;

bool SeasonMatch::NewSeason(Teams playersTeam, int teamCount)
{
	GameControl &control = Control();
	// The player's team must go in first, since SeasonSchedule takes the front of the list as the
	// player's. A teamCount of 8 then asks the controller for 7 others.
	std::vector<Teams> teams{playersTeam};
	const std::vector<Teams> others = control.GetOtherLeagueTeams(playersTeam, teamCount - 1);
	teams.insert(teams.end(), others.begin(), others.end());
	try
	{
		// The schedule is fully built before Adopt is entered, so a league that the constructor
		// refuses never reaches the controller half made.
		Adopt(std::make_shared<SeasonSchedule>(teams, GetEngine().GetRandom()));
	}
	catch(const std::invalid_argument &error)
	{
		engine::Log::Write(std::string("SeasonMatch.NewSeason() - no season: ") + error.what());
		// A refused league also drops the season held before, so a false return leaves no season
		// at all.
		Adopt(nullptr);
		return false;
	}
	return true;
}

bool SeasonMatch::RestoreSeason()
{
	const engine::PreferenceStore &store = GetEngine().Store();
	auto season = std::make_shared<SeasonSchedule>();
	// Restore fills a local season, and the members change only through Adopt once the outcome is
	// known.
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
	// Adopt has to come before the week is read: it creates the week if there is none and
	// initialises it, which would undo an earlier restore.
	Adopt(std::move(season));
	// The week's games are saved only with a game in progress; between games there are none.
	const GameControl &control = Control();
	const std::string refusal =
		QuicksimWeek::SavedRefusal(store, schedule->teamList, *control.playerDictionary);
	// An empty refusal means the saved week can be used. Otherwise the season is still restored
	// and the week stays as Adopt left it; PlayOutTheWeek later covers the fixtures that then lack
	// a simulated game.
	if(refusal.empty())
		week->Restore(store);
	else
		engine::Log::Write("SeasonMatch.RestoreSeason() - the saved week's games are not used: " + refusal);
	return true;
}

// Plays one week and returns true only if the player has no fixture in it, as when seeds 1 and 2
// of a ten-team league sit out the wild cards. A second idle week needs another call.
bool SeasonMatch::ProcessByeWeek()
{
	if(!schedule || schedule->IsSeasonComplete())
		return false;
	// This reference points into the schedule's vector of weeks, which SaveResult may extend with
	// a playoff week, so it is not used once results are being recorded.
	const WeeklySchedule &thisWeek = schedule->GetWeeklySchedule(schedule->currentWeek);
	if(thisWeek.FindGame(PlayersTeam()))
		return false;
	SetupQuicksims();
	// With the player idle, SetupQuicksims has left no fixture out, so recording these games
	// completes the week and moves the season on.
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
	// GetOpponent throws when the team has no game in the current week; here that is an ordinary
	// bye and gives no fixture.
	try
	{
		fixture.opponent = schedule->GetOpponent(fixture.playersTeam);
	}
	catch(const std::invalid_argument &)
	{
		return std::nullopt;
	}
	// Week numbers are indexes from 0, so the first playoff week equals the count of regular
	// weeks: 14 for eight teams.
	fixture.playoffGame = schedule->currentWeek >= schedule->lastWeekOfSeason;
	return fixture;
}

std::vector<TeamInfo::Teams> SeasonMatch::LeagueTeams() const
{
	return schedule ? schedule->teamList : std::vector<Teams>{};
}

engine::Task<> SeasonMatch::ShowSchedule()
{
	// A resumed game's week has its games under way: the viewer shows their running scores.
	const QuicksimWeek *running = week && !week->gameList.empty() ? week.get() : nullptr;
	co_await ShowSeasonScreen(true, running);
}

engine::Task<> SeasonMatch::ShowSeasonScreen(bool viewer, const QuicksimWeek *runningScores)
{
	ScheduleViewerDialog *schedules = scheduleViewerDialog.Get();
	StandingsDialog *standings = standingsDialog.Get();
	// Only the screen asked for has to exist; the other may be missing.
	if(!schedule || (viewer ? !schedules : !standings))
	{
		engine::Log::Write("SeasonMatch.ShowSeasonScreen() - no season or no season screen to show");
		co_return;
	}
	// The dialog runs as a routine of the controller and is not awaited itself. The wait below
	// watches both screens instead, so it also covers a change from one to the other.
	if(viewer)
		Control().StartRoutine(
			schedules->ShowDialog(schedule, runningScores), "ScheduleViewerDialog.ShowDialog");
	else
		Control().StartRoutine(standings->ShowDialog(schedule), "StandingsDialog.ShowDialog");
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
	// The player's own game is left out because its score comes from the table and RecordResults
	// enters it separately.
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

// The reference is valid with or without a season, but Adopt replaces the view behind it, so it
// should not be kept across a change of season.
const QuicksimScores &SeasonMatch::SimulatedWeek() const
{
	if(weekScores)
		return *weekScores;
	return QuicksimScores::EmptyWeek();
}

void SeasonMatch::RecordResults()
{
	if(!schedule || schedule->IsSeasonComplete())
	{
		engine::Log::Write("SeasonMatch.RecordResults() - no season week to record the game in");
		return;
	}
	const GameControl &control = Control();
	const Teams player = PlayersTeam();
	// Taken before the first SaveResult, because the week's last result adds to the stored event
	// results. Taken later, nothing would look new to EndOfSeasonGame.
	before = {schedule->IsTeamClinchedFirstPlace(player), schedule->IsTeamClinchedPlayoffSpot(player),
		schedule->IsTeamInVantorBowl(player)};
	// SaveResult may advance currentWeek, so the week being recorded is remembered for
	// PlayOutTheWeek to compare.
	const int weekIndex = schedule->currentWeek;
	try
	{
		// If this pair is not in the current week the call throws, and the simulated results below
		// are skipped with it.
		schedule->SaveResult(control.GetTeam(GameControl::Players::Player1), control.player1Score,
			control.GetTeam(GameControl::Players::Player2), control.player2Score);
		if(week)
			for(const Quicksim &game : week->gameList)
				schedule->SaveResult(game.team1, game.team1Score, game.team2, game.team2Score);
		PlayOutTheWeek(weekIndex);
	}
	catch(const std::exception &error)
	{
		// A game outside this week's fixtures: what was recorded stands, the season is saved.
		engine::Log::Write(std::string("SeasonMatch.RecordResults() - error: ") + error.what());
	}
	// The recorded games are cleared so that ShowSchedule does not present them as running scores.
	if(week)
		week->Initialize();
	schedule->Save(GetEngine().Store());
}

void SeasonMatch::PlayOutTheWeek(int weekIndex)
{
	// A changed week number means that every fixture was recorded. The bowl week never advances,
	// so a finished season needs its own test.
	if(schedule->currentWeek != weekIndex || schedule->IsSeasonComplete())
		return;
	const WeeklySchedule &thisWeek = schedule->GetWeeklySchedule(weekIndex);
	const bool playoff = thisWeek.weekType != WeeklySchedule::WeekType::RegularSeason;
	if(!week)
		return;
	week->Initialize();
	// Fixtures already recorded are passed over. In a ten-team week of 5 games with only the
	// player's recorded, 4 are added.
	for(const ScheduledGame &game : thisWeek.weeklyGames)
		if(!game.gamePlayed)
			week->AddGame(game.team1, game.team2, playoff);
	if(week->gameList.empty())
		return;
	engine::Log::Write("SeasonMatch.RecordResults() - " + std::to_string(week->gameList.size())
					   + " of the week's games had no simulated game; they are played out");
	week->PlayAllGames();
	for(const Quicksim &game : week->gameList)
		schedule->SaveResult(game.team1, game.team1Score, game.team2, game.team2Score);
}

engine::Task<MatchSeason::AfterMatch> SeasonMatch::EndOfSeasonGame()
{
	if(!schedule)
		co_return AfterMatch::BackToStart;
	GameControl &control = Control();
	const Teams player = PlayersTeam();
	constexpr GameControl::Players kPlayer1 = GameControl::Players::Player1;
	// The season's sounds have no clips yet: the line tells what was asked for.
	auto play = [&control](SoundAudio::Sounds sound) {
		engine::Log::Write("SeasonMatch.EndOfSeasonGame() - playing " + SoundAudio::GetSoundName(sound));
		if(control.soundAudio)
			control.soundAudio->Play(sound);
	};

	// At most two notices: first place, then the bowl game or else a playoff place.
	if(!before.clinchedFirst && schedule->IsTeamClinchedFirstPlace(player) && control.clinchFirstNotify)
		co_await control.clinchFirstNotify->ShowDialog(kPlayer1);
	// Winning an eight-team semifinal moves the season from week 14 to bowl week 15, so this turns
	// true. After the bowl game itself the earlier standing was already true, and the notice is
	// not repeated.
	if(!before.inVantorBowl && schedule->IsTeamInVantorBowl(player))
	{
		play(SoundAudio::Sounds::MadeItToFinal);
		if(control.clinchVantorBowlNotify)
			co_await control.clinchVantorBowlNotify->ShowDialog(kPlayer1);
	}
	else if(!before.clinchedPlayoff && schedule->IsTeamClinchedPlayoffSpot(player))
	{
		play(SoundAudio::Sounds::MadeItToPlayoffs);
		if(control.clinchPlayoffNotify)
			co_await control.clinchPlayoffNotify->ShowDialog(kPlayer1);
	}
	const bool complete = schedule->IsSeasonComplete();
	const bool champion = complete && schedule->IsTeamChampion(player);
	if(complete)
		play(champion ? SoundAudio::Sounds::WonFinal : SoundAudio::Sounds::LostFinal);

	// The game that ends the regular season still leads to the standings; the schedule viewer
	// takes over once the first playoff week has been played.
	const bool playoffs = schedule->IsPlayoffsStarted();
	co_await ShowSeasonScreen(playoffs, nullptr);
	const bool knockedOut = schedule->IsTeamKnockedOut(player);
	if(knockedOut)
	{
		play(SoundAudio::Sounds::NoPlayoffs);
		if(control.knockedOutNotify)
			co_await control.knockedOutNotify->ShowDialog(kPlayer1, playoffs);
	}
	if(!playoffs && control.scoreboard)
		co_await control.scoreboard->Hide();

	const bool over = complete || knockedOut;
	PlayerStatsDialog::SeasonGame game;
	game.pointsScored = control.player1Score;
	game.pointsConceded = control.player2Score;
	game.seasonOver = over;
	game.wonFinal = champion;
	// True only after the bowl game is decided, since champion and runner-up are both unset until
	// then.
	game.madeFinal = schedule->WasTeamInVantorBowl(player);
	game.madePlayoffs = schedule->IsTeamInPlayoffSpot(player);
	{
		// The season's last figures and the erase of its save are one write, so that a
		// season is never left saved once they are counted.
		engine::PreferenceBatch batch(GetEngine().Store());
		// Nothing is awaited while the batch is open; the wait for this dialog comes after the
		// block has closed it.
		if(PlayerStatsDialog *stats = playerStatsDialog.Get())
			stats->ShowDialog(player, game);
		else
			engine::Log::Write(
				"SeasonMatch.EndOfSeasonGame() - no statistics dialog: the game is not counted");
		if(over)
			MatchSaver::Of(&control).EraseSave();
	}
	co_await engine::Until([this] { return !IsShown(playerStatsDialog); });
	if(over)
		co_return AfterMatch::SeasonOver;

	ContinueSeasonDialog *question = control.continueSeasonDialog;
	if(!question)
		co_return AfterMatch::BackToStart;
	// Clears the answer of an earlier game, which would otherwise count if the dialog closed
	// without a choice.
	question->userChoice = ContinueSeasonDialog::UserChoices::None;
	co_await question->ShowDialog(player);
	co_await engine::Until([this] {
		// The dialog is looked up again on each test, not held by pointer across the wait. If it
		// has gone, the wait ends and the answer counts as no.
		const ContinueSeasonDialog *shown = Control().continueSeasonDialog;
		return !shown || !shown->GetObject().IsActiveSelf();
	});
	const ContinueSeasonDialog *answered = Control().continueSeasonDialog;
	const bool next = answered && answered->userChoice == ContinueSeasonDialog::UserChoices::Yes;
	co_return next ? AfterMatch::NextGame : AfterMatch::BackToStart;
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
	// Fetched first, so that a missing controller throws before any member has changed.
	GameControl &control = Control();
	schedule = std::move(season);
	control.seasonSchedule = schedule;
	// The simulated week is made with the first season and reused by later ones, so the player
	// dictionary is required only here.
	if(schedule && !week)
	{
		if(!control.playerDictionary)
			throw std::logic_error("SeasonMatch needs the controller's player-card dictionary");
		week = std::make_unique<QuicksimWeek>(*control.playerDictionary, GetEngine().GetRandom());
	}
	if(week)
		week->Initialize();
	// The controller gets a plain pointer while the week stays owned here. Without a season it
	// gets null, even though the week object is kept.
	control.quicksimWeek = schedule ? week.get() : nullptr;
	// Built last, from the week and schedule just settled. A non-null schedule guarantees a week
	// by this point, and a null view sends SimulatedWeek to its empty fallback.
	weekScores = schedule ? std::make_unique<QuicksimWeekScores>(*week, *schedule) : nullptr;
}

TeamInfo::Teams SeasonMatch::PlayersTeam() const
{
	return schedule ? schedule->GetPlayersTeam() : Teams::None;
}

}  // namespace gridiron
