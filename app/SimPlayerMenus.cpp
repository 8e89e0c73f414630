// SimPlayerMenus.cpp
// The scripted player in the start scene: its menus answered through the buttons a player
// presses, one press a frame.
#include "app/SimPlayer.h"

#include "app/SimTranscript.h"
#include "engine/Button.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "shell/GameSetupPanel.h"
#include "shell/StartScreen.h"
#include "shell/TeamFieldNames.h"
#include "shell/TeamSelectionButton.h"

#include <algorithm>
#include <string>
#include <utility>

namespace gridiron {

namespace {

// Answers the start scene's menus for a simulated season by pressing the buttons on screen. Each
// call of AnswerMenus finds the topmost menu that shows, picks one answer from the settings in
// menus, and sends it through PressMenu, which writes it to the transcript. Two pieces of state
// carry over between calls: pressed, which stops a button being pressed twice during one showing
// of its dialog, and startedSeason, which keeps a second season from being begun.
// MenusOfferNothing reads the same scene to tell when the season is over. The object paths below
// must match the scene's own names.
constexpr const char *kTitle = "MenuCanvas/TitleScreen";
constexpr const char *kTitleButtons = "MenuCanvas/TitleScreen/RightColumn/";
constexpr const char *kPanel = "MenuCanvas/GameSetupPanel";
constexpr const char *kPicker = "MenuCanvas/TeamSelectionDialog";
constexpr const char *kLength = "MenuCanvas/SeasonLengthDialog";
constexpr const char *kRules = "MenuCanvas/LeagueRulesNotify";
constexpr const char *kQuestion = "MenuCanvas/SeasonAbortConfirmDialog";

// Looks the name up by its value, the reverse of the table's own order. A team that is not in the
// table gives "?", which turns the picker's path into "Viewport/Content/?Panel/TeamButton".
std::string TeamName(TeamInfo::Teams team)
{
	const auto &names = TeamFieldNames::Get();
	const auto found =
		std::find_if(names.begin(), names.end(), [team](const auto &name) { return name.second == team; });
	return found == names.end() ? std::string("?") : found->first;
}

}  // namespace

SimPlayer::SimPlayer(
	const engine::Scene &startScene, SimPolicy &policy, SimTranscript &transcript, MenuAnswers answers)
	: startScene(&startScene)
	, menus(answers)
	, policy(policy)
	, transcript(transcript)
{}

bool SimPlayer::MenuShown(const std::string &path) const
{
	// Finding an object does not mean it shows, so its active state is asked for separately.
	// Without a scene or an object the answer is false.
	const engine::SceneObject *object = startScene ? startScene->Find(path, true) : nullptr;
	return object && object->IsActiveInHierarchy();
}

bool SimPlayer::PressMenu(std::int64_t frame, const std::string &dialog, const std::string &button)
{
	const engine::SceneObject *shown = startScene->Find(dialog, true);
	const engine::SceneObject *object = startScene->Find(dialog + "/" + button, true);
	engine::Button *press = object ? object->GetComponent<engine::Button>() : nullptr;
	// Nothing is pressed or written unless the button shows, takes input and has not yet been
	// pressed in this showing. The false result lets a caller try another button.
	if(!shown || !press || !object->IsActiveInHierarchy() || !press->IsInteractable()
		|| pressed.contains({shown, press}))
		return false;
	// The transcript names the last part of the dialog's path: "MenuCanvas/GameSetupPanel" and
	// "Team1Button" give "press GameSetupPanel Team1Button".
	transcript.Add(frame, "press " + dialog.substr(dialog.rfind('/') + 1) + " " + button);
	pressed.insert({shown, press});
	++actions;
	press->Press();
	return true;
}

void SimPlayer::AnswerMenus(std::int64_t frame)
{
	// Once a dialog is hidden its presses are forgotten, so the same buttons can answer it when it
	// shows again.
	std::erase_if(pressed, [](const std::pair<const engine::SceneObject *, const engine::Button *> &press) {
		return !press.first->IsActiveInHierarchy();
	});
	// The dialogs over the panel first, as they block what lies under them.
	if(MenuShown(kRules))
	{
		PressMenu(frame, kRules, "ExitButton");
		return;
	}
	if(MenuShown(kLength))
	{
		PressMenu(frame, kLength, "Length" + std::to_string(menus.seasonTeamCount));
		return;
	}
	if(MenuShown(kPicker))
	{
		PressMenu(frame, kPicker, "Viewport/Content/" + TeamName(menus.team) + "Panel/TeamButton");
		return;
	}
	if(MenuShown(kQuestion))
	{
		PressMenu(frame, kQuestion, "ContinueSeasonButton");
		return;
	}
	if(MenuShown(kPanel))
	{
		const engine::SceneObject *panel = startScene->Find(kPanel, true);
		const GameSetupPanel *setUp = panel ? panel->GetComponent<GameSetupPanel>() : nullptr;
		const engine::SceneObject *label = panel ? panel->Find("GameTypeButton/Label") : nullptr;
		const engine::Text *gameType = label ? label->GetComponent<engine::Text>() : nullptr;
		if(!setUp)
			return;
		// The game type is settled first, then the team, then the start, one press a call. A type
		// label that cannot be found skips the first step. The season counts as started only when
		// the start button really took the press.
		if(gameType && gameType->text != GameSetupPanel::kFullSeason)
			PressMenu(frame, kPanel, "GameTypeButton");
		else if(setUp->team1Button && setUp->team1Button->GetSelectedTeamId() != menus.team)
			PressMenu(frame, kPanel, "Team1Button");
		else if(PressMenu(frame, kPanel, "StartGameButton"))
			startedSeason = true;
		return;
	}
	if(!MenuShown(kTitle))
		return;
	// Saved play goes before a new season. The season's resume button is tried when the game's
	// could not be pressed.
	if(PressMenu(frame, kTitle, "RightColumn/ResumeButton")
		|| PressMenu(frame, kTitle, "RightColumn/ResumeSeasonButton"))
		return;
	if(menus.startsSeason && !startedSeason)
		PressMenu(frame, kTitle, "RightColumn/StartButton");
}

bool SimPlayer::MenusOfferNothing() const
{
	// A season still to be started is work to do, so the title screen alone does not mean the end.
	if(!startScene || (menus.startsSeason && !startedSeason) || !MenuShown(kTitle))
		return false;
	const engine::SceneObject *title = startScene->Find(kTitle, true);
	const StartScreen *screen = title ? title->GetComponent<StartScreen>() : nullptr;
	const std::string buttons = kTitleButtons;
	// The intro over: it brings the tutorial button in after the resume buttons.
	if(!screen || screen->IsSequencePlaying() || !MenuShown(buttons + "TutorialButton"))
		return false;
	return !MenuShown(buttons + "ResumeButton") && !MenuShown(buttons + "ResumeSeasonButton");
}

}  // namespace gridiron
