// MainControl.cpp
#include "shell/MainControl.h"

#include "core/GameSettings.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Finger.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Scheduler.h"
#include "engine/Wait.h"
#include "shell/ButtonLabel.h"
#include "shell/CreditsPanel.h"
#include "shell/GameSetupPanel.h"
#include "shell/PleaseWaitNotify.h"
#include "shell/SavedGameQuery.h"
#include "shell/SeasonAbortConfirmDialog.h"
#include "shell/Settings.h"
#include "shell/StartScreen.h"
#include "table/MusicAudio.h"

#include <stdexcept>
#include <string>

namespace gridiron {

namespace {

using Log = engine::Log;

// Drives the title screen: a button press starts a routine on this component, which either opens
// another panel or passes a launch row to Launch. Launch writes the row into the launch settings
// and leaves for the match, so it depends on Start having bound gameSettings. Start also begins
// the intro, which Update completes on a touch. Routines that open the season question or the
// credits wait until that object is hidden, and only then go on.
const engine::ComponentRegistry::Registration<MainControl> kMainControlType("MainControl", [](auto &type) {
	type.Field("startButton", &MainControl::startButton)
		.Field("resumeButton", &MainControl::resumeButton)
		.Field("gameSetupScreen", &MainControl::gameSetupScreen)
		.Field("seasonAbortConfirmDialog", &MainControl::seasonAbortConfirmDialog)
		.Field("startScreen", &MainControl::startScreen)
		.Field("pleaseWaitNotify", &MainControl::pleaseWaitNotify)
		.Field("creditsPanel", &MainControl::creditsPanel)
		.Field("settingsDialog", &MainControl::settingsDialog)
		.Field("musicAudio", &MainControl::musicAudio)
		.Field("gameSettings", &MainControl::gameSettings)
		.Handler("StartGameButtonPressed", &MainControl::StartGameButtonPressed)
		.Handler("TutorialButtonPressed", &MainControl::TutorialButtonPressed)
		.Handler("ResumeButtonPressed", &MainControl::ResumeButtonPressed)
		.Handler("ContinueSeasonButtonPressed", &MainControl::ContinueSeasonButtonPressed)
		.Handler("SettingsButtonPressed", &MainControl::SettingsButtonPressed)
		.Handler("CreditsButtonPressed", &MainControl::CreditsButtonPressed);
});

void SetUsable(const engine::Ref<engine::Button> &button, bool usable)
{
	if(engine::Button *found = button.Get())
		ButtonLabel::SetUsable(*found, usable);
}

}  // namespace

void MainControl::StartGameButtonPressed()
{
	StartRoutine(StartGameButtonPressedRoutine(), "MainControl.StartGameButtonPressedRoutine");
}

void MainControl::TutorialButtonPressed()
{
	StartRoutine(StartTutorial(), "MainControl.StartTutorial");
}

void MainControl::ResumeButtonPressed()
{
	StartRoutine(ResumeGame(), "MainControl.ResumeGame");
}

void MainControl::ContinueSeasonButtonPressed()
{
	StartRoutine(ContinueSeason(), "MainControl.ContinueSeason");
}

void MainControl::SettingsButtonPressed()
{
	if(Settings *settings = settingsDialog.Get())
		settings->ShowDialog();
	else
		Log::Write("MainControl.SettingsButtonPressed() - the start scene has no settings panel");
}

void MainControl::CreditsButtonPressed()
{
	StartRoutine(CreditsButtonRoutine(), "MainControl.CreditsButtonRoutine");
}

engine::Task<> MainControl::StartGameButtonPressedRoutine()
{
	// Only a saved season brings up the question; a saved game without one does not, and set-up
	// opens directly.
	if(!SavedGameQuery::Of(GetEngine()).SavedSeasonExists())
	{
		co_await GoToGameSetup();
		co_return;
	}
	engine::Ref<SeasonAbortConfirmDialog> dialog = seasonAbortConfirmDialog;
	if(!dialog)
	{
		Log::Write("MainControl.StartGameButtonPressed() - the start scene has no season-abort confirmation");
		co_return;
	}
	dialog->ShowDialog();
	co_await MenuLaunch::UntilHidden(dialog->GetObject());
	// The wait also ends when the dialog is destroyed, so the reference is tested again before
	// userChoice is read through it.
	if(!dialog)
		co_return;
	const SavedGameQuery &saves = SavedGameQuery::Of(GetEngine());
	switch(dialog->userChoice)
	{
	case SeasonAbortConfirmDialog::UserChoices::StartNewGame:
		co_await GoToGameSetup();
		break;
	case SeasonAbortConfirmDialog::UserChoices::ContinueSeason:
		// A saved game goes before the saved season: when both exist, the match in progress is
		// resumed. With neither, nothing is launched and the title screen stays as it is.
		if(saves.SavedGameExists())
			co_await ResumeGame();
		else if(saves.SavedSeasonExists())
			co_await ContinueSeason();
		break;
	// The title screen has not been sent off yet at this point, so there is nothing to restore.
	case SeasonAbortConfirmDialog::UserChoices::None:
		break;
	}
}

engine::Task<> MainControl::GoToGameSetup()
{
	// Done before the out-animation, because the wait for it spans frames in which another press
	// could start a second routine. This controller does not make the two buttons usable again
	// itself.
	SetUsable(resumeButton, false);
	SetUsable(startButton, false);
	if(StartScreen *screen = startScreen.Get())
		co_await screen->OutAnimation();
	ShowTitleScreen(false);
	if(GameSetupPanel *panel = gameSetupScreen.Get())
		panel->ShowDialog();
	else
		Log::Write("MainControl.GoToGameSetup() - the start scene has no new-game panel");
	co_await engine::NextFrame();
}

engine::Task<> MainControl::StartTutorial()
{
	// Without an out-animation the title screen stays active while the music fades and the
	// please-wait notice comes up.
	co_await Launch("MainControl.StartTutorial()", MenuLaunch::Tutorial(), false);
}

engine::Task<> MainControl::ResumeGame()
{
	co_await Launch("MainControl.ResumeGame()", MenuLaunch::Resume(), true);
}

engine::Task<> MainControl::ContinueSeason()
{
	co_await Launch("MainControl.ContinueSeason()", MenuLaunch::ResumeSeason(), true);
}

engine::Task<> MainControl::CreditsButtonRoutine()
{
	engine::Ref<CreditsPanel> panel = creditsPanel;
	if(!panel)
	{
		Log::Write("MainControl.CreditsButtonRoutine() - the start scene has no credits");
		co_return;
	}
	if(StartScreen *screen = startScreen.Get())
		co_await screen->OutAnimation();
	ShowTitleScreen(false);
	// Activated before the wait, since UntilHidden counts an inactive object as hidden and would
	// end without the credits having been shown.
	panel->GetObject().SetActive(true);
	co_await MenuLaunch::UntilHidden(panel->GetObject());
	ShowTitleScreen(true);
	if(StartScreen *screen = startScreen.Get())
		co_await screen->IntroAnimation();
}

void MainControl::Start()
{
	GameSettings *found = MenuLaunch::FindSettings(GetEngine(), gameSettings.Get());
	if(!found)
	{
		SetEnabled(false);
		throw std::runtime_error("MainControl.Start() - no launch settings: the start scene has no object "
								 "named \"GameSettings\" and no gameSettings of its own, so no menu can "
								 "launch a match");
	}
	// From here on the field names the instance that was found, which may differ from the scene's
	// own reference. Launch writes through it, so its values reach the object kept across loads
	// and not a copy about to destroy itself.
	gameSettings = found;
	StartScreen *screen = startScreen.Get();
	if(!screen)
	{
		Log::Write("MainControl.Start() - the start scene has no title screen");
		return;
	}
	// Only a Restart takes the fast intro; every other launch type gets the normal one.
	if(found->introLaunchType == GameSettings::IntroLaunchTypes::Restart)
	{
		Log::Write("MainControl.Start() - running the fast intro sequence");
		StartRoutine(screen->FastIntro(false, false), "StartScreen.FastIntro");
	}
	else
	{
		Log::Write("MainControl.Start() - running the normal intro sequence");
		StartRoutine(screen->IntroAnimation(), "StartScreen.IntroAnimation");
	}
}

// Has to agree with the test in Update: while a sequence plays, a touch must be looked for in
// every frame, and otherwise Update would return at once, so no frame is asked for.
double MainControl::NextUpdateDue() const
{
	const StartScreen *screen = startScreen.Get();
	return screen && screen->IsSequencePlaying() ? engine::Scheduler::kDueNextFrame
												 : engine::Scheduler::kDueOnChange;
}

void MainControl::Update(float dt)
{
	(void)dt;
	StartScreen *screen = startScreen.Get();
	// The frame count must be past the sequence's own frame, so a finger already down in that
	// frame does not complete it. If SequenceFrame() is 100, frame 100 returns here and frame 101
	// is the first to look at the fingers.
	if(!screen || !screen->IsSequencePlaying() || GetEngine().FrameCount() <= screen->SequenceFrame())
		return;
	// One finger is enough; the return keeps a second one from completing the sequence again.
	for(const auto &finger : engine::Input::Of(GetEngine()).Fingers())
		if(finger->IsDown())
		{
			Log::Write("MainControl.Update() - shutting down the intro animation");
			screen->CompleteSequence();
			return;
		}
}

// The row is taken by value, so the coroutine holds its own copy however late its body runs.
engine::Task<> MainControl::Launch(const char *routineName, MenuLaunch::Row row, bool outAnimation)
{
	Log::Write(std::string("Executing ") + routineName);
	GameSettings *settings = gameSettings.Get();
	if(!settings)
	{
		Log::Write(std::string(routineName) + " - no launch settings to write; nothing is launched");
		co_return;
	}
	// Written before the first wait, so the settings are complete well before the match table
	// loads. Teams the row leaves empty keep their earlier values.
	MenuLaunch::Write(*settings, row);
	if(outAnimation)
	{
		if(StartScreen *screen = startScreen.Get())
			co_await screen->OutAnimation();
		ShowTitleScreen(false);
	}
	co_await MenuLaunch::LeaveForMatch(GetEngine(), musicAudio, pleaseWaitNotify);
}

void MainControl::ShowTitleScreen(bool shown)
{
	if(StartScreen *screen = startScreen.Get())
		screen->GetObject().SetActive(shown);
}

}  // namespace gridiron
