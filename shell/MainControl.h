// MainControl.h
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "shell/MenuLaunch.h"

namespace engine {
class Button;
}  // namespace engine

namespace gridiron {

class CreditsPanel;
class GameSettings;
class GameSetupPanel;
class MusicAudio;
class PleaseWaitNotify;
class SeasonAbortConfirmDialog;
class Settings;
class StartScreen;

// The start scene's controller. When it starts it finds the launch settings (or stops with an
// error: without them no menu can launch anything) and runs the title screen's intro; a tap
// completes a running intro or out-animation at once. Its buttons lead to the new-game panel,
// the tutorial, the saved game, the saved season, the settings and the credits.
//
// The menus' routines run on this object, so that they go on while the panel that started
// them is hidden; the new-game panel starts its own here too.
class MainControl : public engine::Component {
public:
	// Bound to the title screen's buttons; each but the settings one starts its routine here.
	void StartGameButtonPressed();
	void TutorialButtonPressed();
	void ResumeButtonPressed();
	void ContinueSeasonButtonPressed();
	void SettingsButtonPressed();
	void CreditsButtonPressed();

	// The routines behind the buttons.
	engine::Task<> StartGameButtonPressedRoutine();
	engine::Task<> GoToGameSetup();
	engine::Task<> StartTutorial();
	engine::Task<> ResumeGame();
	engine::Task<> ContinueSeason();
	engine::Task<> CreditsButtonRoutine();

	engine::Ref<engine::Button> startButton;
	engine::Ref<engine::Button> resumeButton;
	engine::Ref<GameSetupPanel> gameSetupScreen;
	engine::Ref<SeasonAbortConfirmDialog> seasonAbortConfirmDialog;
	engine::Ref<StartScreen> startScreen;
	engine::Ref<PleaseWaitNotify> pleaseWaitNotify;
	engine::Ref<CreditsPanel> creditsPanel;
	engine::Ref<Settings> settingsDialog;
	engine::Ref<MusicAudio> musicAudio;
	engine::Ref<GameSettings> gameSettings;

protected:
	void Start() override;
	void Update(float dt) override;
	// Every frame while the intro plays (a press cuts it short), else none.
	double NextUpdateDue() const override;

private:
	// A launch: the row written, the title screen sent off when asked, then out of the menus.
	engine::Task<> Launch(const char *routineName, MenuLaunch::Row row, bool outAnimation);
	void ShowTitleScreen(bool shown);
};

}  // namespace gridiron
