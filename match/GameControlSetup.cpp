// GameControlSetup.cpp
// The launch of a match: the privacy notice of the first run, the launch settings (or the
// default match), the per-match state cleared, both team decks built, the scoreboard and the
// shared decks prepared, the coin toss, and the hand-over to the pregame draft or the first
// half. Also the gathering of a team's cards back into its team deck and a new season's
// other teams.
#include "core/ActionDeck.h"
#include "core/ActionDeckDiscards.h"
#include "core/Deck.h"
#include "core/GameControl.h"
#include "core/GameLog.h"
#include "core/GameSettings.h"
#include "core/InjuredPlayerDeck.h"
#include "core/PlayDeck.h"
#include "core/TeamDeck.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "match/MatchSaver.h"
#include "match/MatchSeason.h"
#include "match/MatchTable.h"
#include "match/MatchTutorial.h"
#include "table/ClutchWarning.h"
#include "table/HandManager.h"
#include "table/OpponentOffensiveThreat.h"
#include "table/PlayerHand.h"
#include "table/Scoreboard.h"

#include <algorithm>
#include <optional>

namespace gridiron {

namespace {

using Log = engine::Log;
using Players = GameControl::Players;
using Teams = TeamInfo::Teams;
using LaunchTypes = GameSettings::LaunchTypes;

constexpr const char *kPrivacyKey = "showedPrivacyPolicy";
constexpr const char *kInjuriesKey = "useInjuries";
constexpr const char *kPrivacyNoticeName = "PrivacyDialog";
constexpr std::size_t kDriveRoom = 6;

TeamDeck &BuildableDeck(const GameControl &control, Players player)
{
	return MatchTable::Require(dynamic_cast<TeamDeck *>(&MatchTable::TeamDeck(control, player)),
		player == Players::Player1 ? "player1Deck as a TeamDeck" : "player2Deck as a TeamDeck");
}

}  // namespace

engine::Task<> GameControl::Setup()
{
	Log::Write("Entering GameControl.Setup");
	engine::PreferenceStore &store = GetEngine().Store();
	if(store.GetInt(kPrivacyKey, 0) != 1)
	{
		// The notice is the app shell's panel; the set-up only shows it and waits.
		if(engine::SceneObject *notice = GetEngine().Scenes().FindObject(kPrivacyNoticeName, true))
		{
			notice->SetActive(true);
			co_await engine::Until([notice] { return !notice->IsActiveSelf(); });
			store.SetInt(kPrivacyKey, 1);
			store.Flush();
		}
		else
			Log::Write("GameControl.Setup() - the table has no privacy notice; it is shown at a later run");
	}

	if(engine::SceneObject *settingsObject = GetEngine().Scenes().FindObject("GameSettings", true))
		if(auto *settings = settingsObject->GetComponent<GameSettings>())
			gameSettings = settings;
	useInjuries = store.GetInt(kInjuriesKey, 1) != 0;

	MatchTable::HandView(*this, Players::Player1).SetActive(false);
	MatchTable::HandView(*this, Players::Player2).SetActive(false);
	for(PlayerHand *pool : {draftPool1, draftPool2})
		if(pool)
			pool->SetActive(false);
	if(passTooLongWarning)
		passTooLongWarning->SetActive(false);
	if(clutchWarning)
		clutchWarning->Hide();
	if(opponentOffensiveThreat)
		opponentOffensiveThreat->GetObject().SetActive(false);
	Scoreboard &board = MatchTable::Require(scoreboard, "scoreboard");
	board.GetObject().SetActive(false);

	SetGameState(GameStates::Idle);
	player1Score = 0;
	player2Score = 0;
	half = 1;
	overtimeRound = 0;
	for(std::vector<DriveSummaryEntry> *drives : {&player1DriveSummary, &player2DriveSummary})
	{
		*drives = {};
		drives->reserve(kDriveRoom);
	}
	player1QuarterScores = {};
	player2QuarterScores = {};
	player1TeamStats = {};
	player2TeamStats = {};

	// The launch: a new match (the tutorial's too), a saved game resumed or a season resumed.
	// Without launch settings, or with no saved game or season to resume, the default match.
	MatchTutorial &tutorial = MatchTutorial::Of(this);
	MatchSeason &season = MatchSeason::Of(this);
	playoffGame = false;  // only a season's playoff weeks make one
	bool defaultMatch = gameSettings == nullptr;
	if(gameSettings)
	{
		const GameSettings &settings = *gameSettings;
		if(settings.launchType == LaunchTypes::Tutorial)
			tutorial.EnableTutorialMode();
		if(settings.launchType == LaunchTypes::StartNew || settings.launchType == LaunchTypes::Tutorial)
		{
			startType = settings.gameStartType;
			gameType = settings.gameType;
			soloMode = settings.soloMode;
			const bool stars = startType == StartType::StarsOnly;
			const bool inOrder = tutorial.KeepsDecksInOrder();
			BuildableDeck(*this, Players::Player1).SetTeam(settings.team1, stars, inOrder);
			if(gameType == GameType::StandardSolo)
				BuildableDeck(*this, Players::Player2).SetTeam(Teams::Solitaire, false, inOrder);
			else
			{
				Teams opponent = settings.team2;
				if(soloMode == SoloMode::Season)
				{
					const std::optional<MatchSeason::Fixture> game =
						season.NewSeason(settings.team1, settings.seasonTeamCount) ? season.ThisWeeksGame()
																				   : std::nullopt;
					if(game)
					{
						opponent = game->opponent;
						playoffGame = game->playoffGame;
					}
					else
						soloMode = SoloMode::SingleGame;
				}
				BuildableDeck(*this, Players::Player2).SetTeam(opponent, stars, inOrder);
			}
		}
		else if(settings.launchType == LaunchTypes::Resume)
		{
			if(co_await MatchSaver::Of(this).LoadGame())
			{
				if(soloMode == SoloMode::Season)
					co_await season.ShowSchedule();
				co_await ContinueLoadedPhase();
				if(!gameLog)
					gameLog = std::make_shared<GameLog>();
				co_return;
			}
			defaultMatch = true;
		}
		else
		{
			std::optional<MatchSeason::Fixture> game;
			if(season.RestoreSeason())
			{
				season.ProcessByeWeek();
				game = season.ThisWeeksGame();
			}
			if(game)
			{
				startType = StartType::PrebuiltTeams;
				gameType = GameType::SoloVsAI;
				soloMode = SoloMode::Season;
				playoffGame = game->playoffGame;
				BuildableDeck(*this, Players::Player1).SetTeam(game->playersTeam, false, false);
				BuildableDeck(*this, Players::Player2).SetTeam(game->opponent, false, false);
			}
			else
				defaultMatch = true;
		}
	}
	if(defaultMatch)
	{
		startType = StartType::PrebuiltTeams;
		gameType = GameType::SoloVsAI;
		soloMode = SoloMode::SingleGame;
		BuildableDeck(*this, Players::Player1).SetTeam(Teams::SanFrancisco, false, false);
		BuildableDeck(*this, Players::Player2).SetTeam(Teams::NewEngland, false, false);
	}
	if(!gameLog)
		gameLog = std::make_shared<GameLog>();

	const bool seasonGame = soloMode == SoloMode::Season;
	board.Initialize(GetTeam(Players::Player1), GetTeam(Players::Player2),
		seasonGame ? season.ScoreboardRecords() : nullptr);
	co_await board.Show();
	const bool inOrder = tutorial.KeepsDecksInOrder();
	MatchTable::Require(actionDeck, "actionDeck").Initialize(inOrder);
	PlayDeck &deck = MatchTable::Require(playDeck, "playDeck");
	// A season game against the computer drafts from the season's league.
	if(seasonGame && gameType == GameType::SoloVsAI)
		deck.Initialize(season.LeagueTeams());
	else
		deck.Initialize(startType == StartType::StarsOnly, inOrder);
	if(seasonGame)
		co_await season.ShowSchedule();

	co_await tutorial.ShowScriptedAdvice(TutorialStates::Section1_1);
	// The tutorial goes on to the toss once its first lesson has ended.
	if(tutorial.IsTutorialEnabled() && tutorial.CurrentStep() != TutorialStates::End1)
		co_return;
	co_await CoinFlip([this](Players first) { firstPlayerInFirstHalf = first; });
	activeTeam = firstPlayerInFirstHalf;
	if(soloMode == SoloMode::Season)
		SetupQuicksims();
	if(startType == StartType::StarsOnly)
		StartRoutine(SetupForPregameDraft(), "GameControl.SetupForPregameDraft");
	else
		StartRoutine(SetupForStartOfHalf(), "GameControl.SetupForStartOfHalf");
}

bool GameControl::SetupNextSeasonGame()
{
	if(!gameSettings)
	{
		Log::Write("GameControl.SetupNextSeasonGame() - no launch settings; the start scene follows");
		return false;
	}
	// The season's next game is set up on this very table, from the season just saved, and
	// starts from empty piles and rows as a freshly loaded table does: a card whose flight to
	// its pile ended after the last game's cards were collected stayed there, and the
	// rebuilt team deck held it a second time.
	for(Players player : {Players::Player1, Players::Player2})
	{
		for(Deck *pile : {&MatchTable::InPlay(*this, player), &MatchTable::Discards(*this, player),
				&MatchTable::SavedAudibleDeck(*this, player)})
			pile->DeleteAllCards();
		for(PlayerHand *row : {GetHand(player), GetSavedAudible(player), GetDraftPool(player)})
			if(row)
				row->DeleteAllCards();
	}
	for(Deck *pile : {static_cast<Deck *>(actionDeckDiscards), static_cast<Deck *>(injuredPlayerDeck)})
		if(pile)
			pile->DeleteAllCards();
	gameSettings->launchType = GameSettings::LaunchTypes::ResumeSeason;
	StartRoutine(Setup(), "GameControl.Setup");
	return true;
}

void GameControl::SettingsButtonPressed()
{
	// The settings screen is the app shell's panel, found by its name.
	if(engine::SceneObject *panel = GetEngine().Scenes().FindObject("Settings", true))
		panel->SetActive(true);
	else
		Log::Write("GameControl.SettingsButtonPressed() - the settings screen is not built yet");
}

engine::Task<> GameControl::CollectAllTeamCardsToDeck(Players team)
{
	Deck &teamDeck = MatchTable::TeamDeck(*this, team);
	co_await MatchTable::Discards(*this, team).MoveAllToDeck(teamDeck, true, false);
	co_await MatchTable::InPlay(*this, team).MoveAllToDeck(teamDeck, true, false);
	co_await MatchTable::Require(GetSavedAudible(team), "saved-audible row")
		.MoveAllToDeck(teamDeck, true, false);
}

engine::Task<> GameControl::CollectAllTeamCardsToDecks()
{
	Log::Write("Executing GameControl.CollectAllTeamCardsToDeck()");
	co_await CollectAllTeamCardsToDeck(Players::Player1);
	co_await CollectAllTeamCardsToDeck(Players::Player2);
}

std::vector<TeamInfo::Teams> GameControl::GetOtherLeagueTeams(Teams playersTeam, int numTeams)
{
	std::vector<Teams> league = TeamInfo::GetActiveTeams();
	std::vector<Teams> others;
	if(numTeams + 1 >= static_cast<int>(league.size()))
	{
		for(Teams team : league)
			if(team != Teams::FreeAgents && team != Teams::Solitaire && team != Teams::None
				&& team != playersTeam)
				others.push_back(team);
		return others;
	}
	league.erase(std::remove(league.begin(), league.end(), playersTeam), league.end());
	engine::Random &random = GetEngine().GetRandom();
	for(int i = 0; i < numTeams && !league.empty(); ++i)
	{
		const int index = random.Range(0, static_cast<int>(league.size()));
		others.push_back(league[static_cast<std::size_t>(index)]);
		league.erase(league.begin() + index);
	}
	return others;
}

void GameControl::SetupQuicksims()
{
	MatchSeason::Of(this).SetupQuicksims();
}

}  // namespace gridiron
