// GameControlSetup.cpp
// The launch of a match: the privacy notice of the first run, the launch settings (or the
// default match), the per-match state cleared, both team decks built, the scoreboard and the
// shared decks prepared, the coin toss, and the hand-over to the pregame draft or the first
// half. Also the gathering of a team's cards back into its team deck and a new season's
// other teams. What needs the season and the saved game stands in until they exist.
#include "core/ActionDeck.h"
#include "core/Deck.h"
#include "core/GameControl.h"
#include "core/GameLog.h"
#include "core/GameSettings.h"
#include "core/PlayDeck.h"
#include "core/TeamDeck.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "match/MatchTable.h"
#include "match/MatchTutorial.h"
#include "table/ClutchWarning.h"
#include "table/HandManager.h"
#include "table/OpponentOffensiveThreat.h"
#include "table/PlayerHand.h"
#include "table/Scoreboard.h"

#include <algorithm>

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

	// The launch. The tutorial component, the saved game and the season are not on the table
	// yet: their branches say so and play the default match instead of leaving an empty table.
	bool defaultMatch = gameSettings == nullptr;
	if(gameSettings)
	{
		const GameSettings &settings = *gameSettings;
		if(settings.launchType == LaunchTypes::Tutorial)
			Log::Write("GameControl.Setup() - the tutorial is not built yet; tutorial mode stays off");
		if(settings.launchType == LaunchTypes::StartNew || settings.launchType == LaunchTypes::Tutorial)
		{
			startType = settings.gameStartType;
			gameType = settings.gameType;
			soloMode = settings.soloMode;
			const bool stars = startType == StartType::StarsOnly;
			const bool tutorialMode = MatchTutorial::Enabled(*this);
			BuildableDeck(*this, Players::Player1).SetTeam(settings.team1, stars, tutorialMode);
			if(gameType == GameType::StandardSolo)
				BuildableDeck(*this, Players::Player2).SetTeam(Teams::Solitaire, false, tutorialMode);
			else
			{
				if(soloMode == SoloMode::Season)
				{
					Log::Write(
						"GameControl.Setup() - SeasonSchedule is not built yet; a single game against team2");
					soloMode = SoloMode::SingleGame;
				}
				BuildableDeck(*this, Players::Player2).SetTeam(settings.team2, stars, tutorialMode);
			}
		}
		else
		{
			Log::Write(
				settings.launchType == LaunchTypes::Resume
					? "GameControl.Setup() - SaveRestoreGame.LoadGame is not built yet; the default match"
					: "GameControl.Setup() - SeasonSchedule.Restore is not built yet; the default match");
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

	playoffGame = false;  // only a season's playoff weeks make one
	board.Initialize(GetTeam(Players::Player1), GetTeam(Players::Player2), nullptr);
	co_await board.Show();
	const bool tutorialMode = MatchTutorial::Enabled(*this);
	MatchTable::Require(actionDeck, "actionDeck").Initialize(tutorialMode);
	MatchTable::Require(playDeck, "playDeck").Initialize(startType == StartType::StarsOnly, tutorialMode);

	co_await MatchTutorial::ShowScriptedAdvice(*this, "Section1_1");
	co_await CoinFlip([this](Players first) { firstPlayerInFirstHalf = first; });
	activeTeam = firstPlayerInFirstHalf;
	if(soloMode == SoloMode::Season)
		SetupQuicksims();
	if(startType == StartType::StarsOnly)
		StartRoutine(SetupForPregameDraft(), "GameControl.SetupForPregameDraft");
	else
		StartRoutine(SetupForStartOfHalf(), "GameControl.SetupForStartOfHalf");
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
	Log::Write("GameControl.SetupQuicksims() - QuicksimWeek is not built yet; no simulated games");
}

}  // namespace gridiron
