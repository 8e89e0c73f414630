// GameSetupPanel.cpp
#include "shell/GameSetupPanel.h"

#include "core/CardContentNames.h"
#include "core/GameSettings.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "shell/ButtonLabel.h"
#include "shell/LeagueRulesNotify.h"
#include "shell/MainControl.h"
#include "shell/MenuLaunch.h"
#include "shell/PleaseWaitNotify.h"
#include "shell/SeasonLengthDialog.h"
#include "shell/StartScreen.h"
#include "shell/TeamSelectionButton.h"
#include "shell/TeamSelectionDialog.h"
#include "table/MusicAudio.h"
#include "table/UIPromptAnimations.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace gridiron {

namespace {

using Log = engine::Log;
using Teams = TeamInfo::Teams;
using Panel = GameSetupPanel;

// Runs the menu that sets up a new match. The buttons hold the state: presses change their labels
// and teams, and StartGame reads them back into a launch row. A change of teams or game type is
// followed by UpdateStartButton, which shows the result of the CanStart test that a start press
// repeats. Routines that hide the panel run on RoutineOwner, and the leaving flag lets one start
// or exit through until ShowDialog clears it. StartGame writes the settings, settles a season's
// length, shows the league rules and leaves for the match.
const engine::ComponentRegistry::Registration<GameSetupPanel> kGameSetupPanelType(
	"GameSetupPanel", [](auto &type) {
		type.Field("numberOfPlayersButton", &Panel::numberOfPlayersButton)
			.Field("startWithButton", &Panel::startWithButton)
			.Field("team1Button", &Panel::team1Button)
			.Field("team2Button", &Panel::team2Button)
			.Field("teamSelectionDialog", &Panel::teamSelectionDialog)
			.Field("gameTypeButton", &Panel::gameTypeButton)
			.Field("startGameButton", &Panel::startGameButton)
			.Field("mainControl", &Panel::mainControl)
			.Field("team2ButtonPanel", &Panel::team2ButtonPanel)
			.Field("atPanel", &Panel::atPanel)
			.Field("gameSettings", &Panel::gameSettings)
			.Field("pleaseWaitNotify", &Panel::pleaseWaitNotify)
			.Field("seasonLengthDialog", &Panel::seasonLengthDialog)
			.Field("leagueRulesNotify", &Panel::leagueRulesNotify)
			.Field("musicAudio", &Panel::musicAudio)
			.Handler("NumberOfPlayersButtonPressed", &Panel::NumberOfPlayersButtonPressed)
			.Handler("Team1ButtonPressed", &Panel::Team1ButtonPressed)
			.Handler("Team2ButtonPressed", &Panel::Team2ButtonPressed)
			.Handler("StartWithButtonPressed", &Panel::StartWithButtonPressed)
			.Handler("GameTypeButtonPressed", &Panel::GameTypeButtonPressed)
			.Handler("StartGameButtonPressed", &Panel::StartGameButtonPressed)
			.Handler("ExitButtonPressed", &Panel::ExitButtonPressed);
	});

std::string NameOf(Teams team)
{
	return std::string(CardContentNames::Name(team));
}

std::string LabelOf(const engine::Ref<engine::Button> &button)
{
	const engine::Button *found = button.Get();
	return found ? ButtonLabel::Read(*found) : std::string();
}

void SetLabel(const engine::Ref<engine::Button> &button, const char *text)
{
	if(const engine::Button *found = button.Get())
		ButtonLabel::Write(*found, text);
}

void SetTeam(const engine::Ref<TeamSelectionButton> &button, Teams team)
{
	if(TeamSelectionButton *found = button.Get())
		found->SetSelectedTeamId(team);
}

Teams TeamOf(const engine::Ref<TeamSelectionButton> &button)
{
	const TeamSelectionButton *found = button.Get();
	return found ? found->GetSelectedTeamId() : Teams::None;
}

void Show(const engine::Ref<engine::SceneObject> &object, bool shown)
{
	if(engine::SceneObject *found = object.Get())
		found->SetActive(shown);
}

}  // namespace

void GameSetupPanel::ShowDialog()
{
	// Start and exit ignore presses once this flag is set, so a panel shown again would stay stuck
	// without the reset.
	leaving = false;
	SetTeam(team1Button, Teams::Dallas);
	SetTeam(team2Button, Teams::NewEngland);
	UpdateStartButton();
	GetObject().SetActive(true);
	if(auto *animations = GetObject().GetComponent<UIPromptAnimations>())
		StartRoutine(animations->FadeIn(), "UIPromptAnimations.FadeIn");
}

void GameSetupPanel::NumberOfPlayersButtonPressed()
{
	if(LabelOf(numberOfPlayersButton) == kOnePlayer)
	{
		SetLabel(numberOfPlayersButton, kTwoPlayers);
		// Replaces the free agents with a real team that differs from team 1: Dallas, or New
		// England when team 1 is Dallas.
		SetTeam(team2Button, TeamOf(team1Button) == Teams::Dallas ? Teams::NewEngland : Teams::Dallas);
	}
	else
	{
		SetLabel(numberOfPlayersButton, kOnePlayer);
		// The free agents mean that no opponent is chosen yet. CanStart refuses a single game
		// against them, so the start button fades until team 2 is picked.
		SetTeam(team2Button, Teams::FreeAgents);
	}
	UpdateStartButton();
}

void GameSetupPanel::Team1ButtonPressed()
{
	// Runs on RoutineOwner because ChooseTeam deactivates this panel while the picker is open.
	RoutineOwner().StartRoutine(Team1ButtonPressedRoutine(), "GameSetupPanel.Team1ButtonPressedRoutine");
}

void GameSetupPanel::Team2ButtonPressed()
{
	RoutineOwner().StartRoutine(Team2ButtonPressedRoutine(), "GameSetupPanel.Team2ButtonPressedRoutine");
}

void GameSetupPanel::StartWithButtonPressed()
{
	SetLabel(startWithButton, LabelOf(startWithButton) == kFullTeams ? kStarsOnly : kFullTeams);
}

void GameSetupPanel::GameTypeButtonPressed()
{
	// Describes the state after the press: a label that reads full season now switches to one
	// game.
	const bool oneGame = LabelOf(gameTypeButton) == kFullSeason;
	SetLabel(gameTypeButton, oneGame ? kOneGame : kFullSeason);
	Show(team2ButtonPanel, oneGame);
	Show(atPanel, oneGame);
	// Only a single game offers this choice. Switching back from a season frees the button but
	// keeps the full teams that the season set.
	if(engine::Button *startWith = startWithButton.Get())
		ButtonLabel::SetUsable(*startWith, oneGame);
	// A season is always played with full teams.
	if(!oneGame)
		SetLabel(startWithButton, kFullTeams);
	UpdateStartButton();
}

void GameSetupPanel::StartGameButtonPressed()
{
	Log::Write("Executing GameSetupPanel.StartGame()");
	if(leaving)
		return;
	// Tested here as well as in the button's look, and before leaving is set, so that a refused
	// press blocks neither a later start nor the exit.
	if(!CanStart())
	{
		Log::Write(
			"GameSetupPanel.StartGame() - the free agents have no team deck to deal; choose an opponent");
		return;
	}
	leaving = true;
	RoutineOwner().StartRoutine(StartGame(), "GameSetupPanel.StartGame");
}

void GameSetupPanel::ExitButtonPressed()
{
	if(leaving)
		return;
	leaving = true;
	RoutineOwner().StartRoutine(ExitButtonPressedRoutine(), "GameSetupPanel.ExitButtonPressedRoutine");
}

engine::Task<> GameSetupPanel::Team1ButtonPressedRoutine()
{
	co_await ChooseTeam(team1Button, team2Button, "GameSetupPanel.Team1ButtonPressed()");
}

engine::Task<> GameSetupPanel::Team2ButtonPressedRoutine()
{
	co_await ChooseTeam(team2Button, team1Button, nullptr);
}

engine::Task<> GameSetupPanel::StartGame()
{
	// Looked up again: a press can come before the panel's first Start, while its own
	// reference may still be the copy a later load of the start scene brought.
	gameSettings = MenuLaunch::FindSettings(GetEngine(), gameSettings.Get());
	// This local reference is tested again after the length dialog closes, because the settings
	// object may be gone by then.
	engine::Ref<GameSettings> settings = gameSettings;
	if(!settings)
	{
		Log::Write("GameSetupPanel.StartGame() - no launch settings to write; nothing is launched");
		co_return;
	}
	MenuLaunch::Row row;
	row.launchType = GameSettings::LaunchTypes::StartNew;
	row.team1 = TeamOf(team1Button);
	row.team2 = TeamOf(team2Button);
	row.soloMode = LabelOf(gameTypeButton) == kOneGame ? GameControl::SoloMode::SingleGame
													   : GameControl::SoloMode::Season;
	row.gameStartType = LabelOf(startWithButton) == kFullTeams ? GameControl::StartType::PrebuiltTeams
															   : GameControl::StartType::StarsOnly;
	// The choices are read from the buttons and written before the panel fades out; the season's
	// team count follows once the player has settled it.
	MenuLaunch::Write(*settings, row);
	co_await FadeOutAndHide();

	// Stays 0 for a single game, replacing any count left by an earlier season.
	settings->seasonTeamCount = 0;
	if(row.soloMode == GameControl::SoloMode::Season)
	{
		// The default stands when the panel has no length dialog, or when the dialog goes away
		// while it is open.
		settings->seasonTeamCount = SeasonLengthDialog::kDefaultTeamCount;
		if(engine::Ref<SeasonLengthDialog> length = seasonLengthDialog)
		{
			length->ShowDialog();
			co_await MenuLaunch::UntilHidden(length->GetObject());
			// Read after the dialog is hidden, when the selection is final. Both references are
			// tested because either object may have been destroyed during the wait.
			if(length && settings)
				settings->seasonTeamCount = length->selectedTeamCount;
		}
		// Comes after the length dialog because the rules are shown for the chosen number of
		// teams.
		if(engine::Ref<LeagueRulesNotify> rules = leagueRulesNotify; rules && settings)
		{
			rules->ShowDialog(settings->seasonTeamCount);
			co_await MenuLaunch::UntilHidden(rules->GetObject());
		}
	}
	co_await MenuLaunch::LeaveForMatch(GetEngine(), musicAudio, pleaseWaitNotify);
}

engine::Task<> GameSetupPanel::ExitButtonPressedRoutine()
{
	co_await FadeOutAndHide();
	// Looked up after the fade, so the wait cannot leave a stale title screen here; without a main
	// control the reference stays empty.
	engine::Ref<StartScreen> screen = mainControl ? mainControl->startScreen : engine::Ref<StartScreen>();
	if(!screen)
	{
		Log::Write("GameSetupPanel.ExitButtonPressed() - there is no title screen to return to");
		co_return;
	}
	screen->GetObject().SetActive(true);
	co_await screen->FastIntro();
}

engine::Task<> GameSetupPanel::SelectTeam(Teams otherTeamId, std::function<void(Teams)> callback)
{
	Log::Write("GameSetupPanel.SelectTeam() - opening team selection dialog.");
	engine::Ref<TeamSelectionDialog> dialog = teamSelectionDialog;
	// None stands for no choice, and remains the answer when there is no picker or it goes away
	// while open.
	Teams chosen = Teams::None;
	if(dialog)
	{
		// A season (the second team's group hidden) may be played with any league team.
		const bool singleGame = team2ButtonPanel && team2ButtonPanel->IsActiveSelf();
		// In a single game the picker is told the other side's team: opened from the team 2 button
		// with Dallas as team 1, it receives Dallas.
		dialog->ShowDialog(singleGame ? otherTeamId : Teams::None);
		co_await MenuLaunch::UntilHidden(dialog->GetObject());
		if(dialog)
			chosen = dialog->selectedTeamId;
	}
	else
		Log::Write("GameSetupPanel.SelectTeam() - the panel has no team picker");
	Log::Write("GameSetupPanel.SelectTeam() - selectedTeam = " + NameOf(chosen));
	// Called with or without a picker, so ChooseTeam gets None instead of no answer.
	callback(chosen);
}

void GameSetupPanel::Start()
{
	GameSettings *found = MenuLaunch::FindSettings(GetEngine(), gameSettings.Get());
	// Missing settings raise an error as soon as the panel starts; StartGame repeats the lookup
	// but just logs and launches nothing.
	if(!found)
		throw std::runtime_error("GameSetupPanel.Start() - no launch settings: the start scene has no object "
								 "named \"GameSettings\" and the panel no gameSettings of its own");
	gameSettings = found;
}

engine::Component &GameSetupPanel::RoutineOwner()
{
	// The main control carries the routines that outlast this panel's visibility; without one the
	// panel has to run them itself.
	if(MainControl *control = mainControl.Get())
		return *control;
	return *this;
}

engine::Task<> GameSetupPanel::ChooseTeam(
	engine::Ref<TeamSelectionButton> button, engine::Ref<TeamSelectionButton> other, const char *logName)
{
	GetObject().SetActive(false);
	Teams result = Teams::None;
	// Capturing result by reference works because it lives in this coroutine's frame, which stays
	// suspended at the co_await below until SelectTeam has called back.
	const std::function<void(Teams)> take = [&result](Teams chosen) { result = chosen; };
	co_await SelectTeam(TeamOf(other), take);
	if(logName)
		Log::Write(std::string(logName) + " - selectedTeam = " + NameOf(result));
	if(result == Teams::None)
		Log::Write("GameSetupPanel - the team picker was closed without a choice; the button keeps "
				   + NameOf(TeamOf(button)));
	else
		SetTeam(button, result);
	// Done before the panel returns, since a new team 2 can turn a refused start into an allowed
	// one.
	UpdateStartButton();
	GetObject().SetActive(true);
}

engine::Task<> GameSetupPanel::FadeOutAndHide()
{
	// Taken before the fade because the panel may be destroyed during it; after the wait only this
	// local is used, no member.
	engine::Ref<engine::SceneObject> panel(GetObject());
	if(auto *animations = GetObject().GetComponent<UIPromptAnimations>())
		co_await animations->FadeOut();
	if(panel)
		panel->SetActive(false);
}

bool GameSetupPanel::CanStart() const
{
	// A season draws its opponents from the league; only a single game plays team 2.
	const bool singleGame = LabelOf(gameTypeButton) == kOneGame;
	// Free agents as team 2 block a single game; with a full season chosen the same team 2 passes,
	// because the first half is already true.
	return !singleGame || TeamOf(team2Button) != Teams::FreeAgents;
}

void GameSetupPanel::UpdateStartButton()
{
	if(engine::Button *button = startGameButton.Get())
		ButtonLabel::SetUsable(*button, CanStart());
}

}  // namespace gridiron
