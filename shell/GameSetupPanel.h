// GameSetupPanel.h
#pragma once

#include "core/TeamInfo.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <functional>

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace gridiron {

class GameSettings;
class LeagueRulesNotify;
class MainControl;
class MusicAudio;
class PleaseWaitNotify;
class SeasonLengthDialog;
class TeamSelectionButton;
class TeamSelectionDialog;

// The new-game panel: the player's team and the opponent, one game or a full season, full
// teams or stars only. The choices live in its buttons' labels until the start copies them
// into the launch settings; a season first asks for its size and shows its rules. Its
// routines run on the menu controller's object, so that they go on while the panel is hidden
// for the team picker or fading out.
//
// A team picker closed without a choice leaves the button's team as it was: the match is
// never launched for no team. Nor for the free agents: with one player the opponent reads "All
// Stars", a team that has no deck of its own to deal (its cards are the play deck's), so a single
// game cannot start then and its start button is greyed.
class GameSetupPanel : public engine::Component {
public:
	// The labels its toggles read and write.
	static constexpr const char *kOnePlayer = "1";
	static constexpr const char *kTwoPlayers = "2";
	static constexpr const char *kFullTeams = "Full Teams";
	static constexpr const char *kStarsOnly = "Stars Only";
	static constexpr const char *kOneGame = "One Game";
	static constexpr const char *kFullSeason = "Full Season";

	// Opened by the menu controller: the teams reset to Dallas and New England, the other
	// choices kept; the panel fades in.
	void ShowDialog();

	// Bound to the panel's buttons.
	void NumberOfPlayersButtonPressed();
	void Team1ButtonPressed();
	void Team2ButtonPressed();
	void StartWithButtonPressed();
	void GameTypeButtonPressed();
	void StartGameButtonPressed();
	void ExitButtonPressed();

	// The routines behind them.
	engine::Task<> Team1ButtonPressedRoutine();
	engine::Task<> Team2ButtonPressedRoutine();
	engine::Task<> StartGame();
	engine::Task<> ExitButtonPressedRoutine();
	// Runs the team picker, leaving out otherTeamId in a single game, and hands the picker's
	// choice (None when it was closed without one) to the callback.
	engine::Task<> SelectTeam(TeamInfo::Teams otherTeamId, std::function<void(TeamInfo::Teams)> callback);

	engine::Ref<engine::Button> numberOfPlayersButton;  // "1" or "2"
	engine::Ref<engine::Button> startWithButton;        // "Full Teams" or "Stars Only"
	engine::Ref<TeamSelectionButton> team1Button;
	engine::Ref<TeamSelectionButton> team2Button;
	engine::Ref<TeamSelectionDialog> teamSelectionDialog;
	engine::Ref<engine::Button> gameTypeButton;  // "One Game" or "Full Season"
	engine::Ref<engine::Button> startGameButton;
	engine::Ref<MainControl> mainControl;
	engine::Ref<engine::SceneObject> team2ButtonPanel;  // holds the second team's button
	engine::Ref<engine::SceneObject> atPanel;           // the label between the two teams
	engine::Ref<GameSettings> gameSettings;
	engine::Ref<PleaseWaitNotify> pleaseWaitNotify;
	engine::Ref<SeasonLengthDialog> seasonLengthDialog;
	engine::Ref<LeagueRulesNotify> leagueRulesNotify;
	engine::Ref<MusicAudio> musicAudio;

protected:
	void Start() override;

private:
	// Where the routines run; the panel's own object while there is no controller.
	engine::Component &RoutineOwner();
	engine::Task<> ChooseTeam(
		engine::Ref<TeamSelectionButton> button, engine::Ref<TeamSelectionButton> other, const char *logName);
	engine::Task<> FadeOutAndHide();
	// Whether the choices make a match that can be dealt, and the start button greyed if not.
	bool CanStart() const;
	void UpdateStartButton();

	// Set from a start or an exit until the panel is shown again: a second press while it fades
	// out would launch twice, or launch and return to the title screen at once.
	bool leaving = false;
};

}  // namespace gridiron
