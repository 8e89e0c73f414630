// PenaltyOffenseDialog.cpp
#include "table/PenaltyOffenseDialog.h"

#include "core/ActionCardDictionary.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/Wait.h"
#include "table/BonusYardageStages.h"
#include "table/DialogSteps.h"
#include "table/MatchActions.h"
#include "table/UIPromptAnimations.h"

#include <utility>
#include <vector>

namespace gridiron {

namespace {

using Players = GameControl::Players;

// Lets the defence choose what a penalty against the offence costs, and leaves the answer in
// userChoice. ShowDialog resets the previous showing, fills in texts and colours, slides the
// notice in and reveals the panels in stages. For Player1 it then fades the buttons in and
// returns, and the three press handlers go through Choose, which records the option and starts
// HideDialog. For Player2 it calls AIPenaltyChoice, shows the result, pauses and runs HideDialog
// itself. The flag choiceTaken is shared by both paths and keeps a second slide-out from starting.
const engine::EnumNames<PenaltyOffenseDialog::UserChoices> kChoiceNames = {
	{"None", PenaltyOffenseDialog::UserChoices::None},
	{"ResetOffense", PenaltyOffenseDialog::UserChoices::ResetOffense},
	{"DefenseYards", PenaltyOffenseDialog::UserChoices::DefenseYards}};

// The handler strings are what the scene's buttons are bound by, so they must keep matching the
// scene even if the methods are renamed. The card dictionary and choiceTaken are not registered.
const engine::ComponentRegistry::Registration<PenaltyOffenseDialog> kPenaltyOffenseDialogType(
	"PenaltyOffenseDialog", [](auto &type) {
		type.Field("userChoice", &PenaltyOffenseDialog::userChoice, kChoiceNames)
			.Field("resetOffenseButton", &PenaltyOffenseDialog::resetOffenseButton)
			.Field("defenseYardsButton", &PenaltyOffenseDialog::defenseYardsButton)
			.Field("closeButton", &PenaltyOffenseDialog::closeButton)
			.Field("actionCardImage", &PenaltyOffenseDialog::actionCardImage)
			.Field("gameControl", &PenaltyOffenseDialog::gameControl)
			.Field("penaltyAnnouncePanel", &PenaltyOffenseDialog::penaltyAnnouncePanel)
			.Field("penaltyChoosePanel", &PenaltyOffenseDialog::penaltyChoosePanel)
			.Field("penaltyChoice1Panel", &PenaltyOffenseDialog::penaltyChoice1Panel)
			.Field("penaltyChoice2Panel", &PenaltyOffenseDialog::penaltyChoice2Panel)
			.Field("aiChoicePanel", &PenaltyOffenseDialog::aiChoicePanel)
			.Field("buttonPanel", &PenaltyOffenseDialog::buttonPanel)
			.Field("actionCardHighlighter", &PenaltyOffenseDialog::actionCardHighlighter)
			.Field("slideOutTime", &PenaltyOffenseDialog::slideOutTime)
			.Field("pauseTime", &PenaltyOffenseDialog::pauseTime)
			.Field("fadeOutDuration", &PenaltyOffenseDialog::fadeOutDuration)
			.Field("rotateDuration", &PenaltyOffenseDialog::rotateDuration)
			.Field("penaltyAnnouncePanelOffset", &PenaltyOffenseDialog::penaltyAnnouncePanelOffset)
			.Field("penaltyChoosePanelOffset", &PenaltyOffenseDialog::penaltyChoosePanelOffset)
			.Field("penaltyChoice1PanelOffset", &PenaltyOffenseDialog::penaltyChoice1PanelOffset)
			.Field("penaltyChoice2PanelOffset", &PenaltyOffenseDialog::penaltyChoice2PanelOffset)
			.Field("aiChoicePanelOffset", &PenaltyOffenseDialog::aiChoicePanelOffset)
			.Handler("resetOffenseButtonPressed", &PenaltyOffenseDialog::resetOffenseButtonPressed)
			.Handler("defenseYardsButtonPressed", &PenaltyOffenseDialog::defenseYardsButtonPressed)
			.Handler("closeButtonPressed", &PenaltyOffenseDialog::closeButtonPressed);
	});

// Switches the button's whole object on or off, unlike DialogSteps::SetInteractable, which is used
// for the enabled state. An unset button is skipped.
void SetButtonShown(const engine::Ref<engine::Button> &button, bool shown)
{
	if(engine::Button *target = button.Get())
		target->GetObject().SetActive(shown);
}

}  // namespace

std::string PenaltyOffenseDialog::GetAnnounceString(const std::string &offenceName)
{
	return "Offensive Penalty called against " + offenceName;
}

std::string PenaltyOffenseDialog::GetChooseString(const std::string &chooserName)
{
	return chooserName + " Chooses : ";
}

std::string PenaltyOffenseDialog::GetChoice1String(const std::string &offenceName)
{
	return "1. " + offenceName + " Offense Resets";
}

std::string PenaltyOffenseDialog::GetChoice2String(const std::string &chooserName)
{
	return "2. " + chooserName + " +10 Yards On Their Field";
}

// Both ResetOffense and None end in the reset sentence, so this is to be called with a choice
// already made. With DefenseYards the offence's name is not used.
std::string PenaltyOffenseDialog::GetAIChoiceString(
	UserChoices choice, const std::string &chooserName, const std::string &offenceName)
{
	if(choice == UserChoices::DefenseYards)
		return chooserName + " choose the 10 yards.";
	return chooserName + " choose to reset " + offenceName + ".";
}

// The choosing team is the defence, and the offence is worked out as the other team. For the human
// the routine finishes while the dialog still waits for a press; for the computer it finishes
// after the slide-out.
engine::Task<> PenaltyOffenseDialog::ShowDialog(Players choosingTeam, int actionCardId)
{
	using Stages = BonusYardageStages;
	engine::Ref<PenaltyOffenseDialog> self(*this);
	engine::Ref<engine::SceneObject> dialog(GetObject());
	const GameControl &control = *gameControl;
	const std::string chooser = control.GetTeamName(choosingTeam);
	const std::string offence = control.GetTeamName(GameControl::OtherTeam(choosingTeam));

	// Undoes what the last showing left: Choose would drop each press while choiceTaken is true,
	// and HideDialog has disabled the three buttons.
	choiceTaken = false;
	for(const auto *button : {&resetOffenseButton, &defenseYardsButton, &closeButton})
		DialogSteps::SetInteractable(*button, true);
	if(actionCardImage && actionCardDictionary)
		actionCardImage->sprite = actionCardDictionary->GetFace(actionCardId);
	const engine::Color color = DialogSteps::TeamColor(control, choosingTeam);
	for(const auto *panel : {&penaltyAnnouncePanel, &penaltyChoosePanel, &penaltyChoice1Panel,
			&penaltyChoice2Panel, &aiChoicePanel})
		Stages::SetPanelColor(*panel, color);
	Stages::SetPanelText(penaltyAnnouncePanel, GetAnnounceString(offence));
	Stages::SetPanelText(penaltyChoosePanel, GetChooseString(chooser));
	Stages::SetPanelText(penaltyChoice1Panel, GetChoice1String(offence));
	Stages::SetPanelText(penaltyChoice2Panel, GetChoice2String(chooser));
	// Worked out once and kept in the coroutine, since it is needed again after the waits. The
	// computer's showing offers neither choice button.
	const bool computer = choosingTeam == Players::Player2;
	SetButtonShown(resetOffenseButton, !computer);
	SetButtonShown(defenseYardsButton, !computer);

	// Cleared because closing the dialog writes nothing to userChoice; without this a human who
	// closes it would seem to repeat the choice of the last penalty.
	userChoice = UserChoices::None;
	for(const auto *hidden : {&penaltyAnnouncePanel, &penaltyChoosePanel, &penaltyChoice1Panel,
			&penaltyChoice2Panel, &aiChoicePanel, &actionCardHighlighter, &buttonPanel})
		Stages::SetShown(*hidden, false);
	co_await Stages::SlideNoticeIn(dialog);
	// The panels are listed in reading order: the announcement, who chooses, then the two options.
	// Each goes with its own offset, so a scene can tune them apart.
	std::vector<DialogSteps::StagedPanel> staged;
	staged.push_back({self->penaltyAnnouncePanel, self->penaltyAnnouncePanelOffset});
	staged.push_back({self->penaltyChoosePanel, self->penaltyChoosePanelOffset});
	staged.push_back({self->penaltyChoice1Panel, self->penaltyChoice1PanelOffset});
	staged.push_back({self->penaltyChoice2Panel, self->penaltyChoice2PanelOffset});
	co_await DialogSteps::RevealPanels(self->actionCardHighlighter, std::move(staged), self->pauseTime,
		self->slideOutTime, self->fadeOutDuration);

	if(!computer)
	{
		// The aiChoicePanel stays hidden on this path, as the human's choice is still open. Choose
		// takes over from here.
		co_await DialogSteps::FadeInGroup(self->buttonPanel, self->fadeOutDuration);
		co_return;
	}
	// Decided only now, so userChoice stays None while the notice and its options are being
	// revealed.
	self->AIPenaltyChoice(choosingTeam);
	if(self->aiChoicePanel)
	{
		// The panel has been inactive since before the slide-in, so it is switched on before it is
		// moved.
		self->aiChoicePanel->SetActive(true);
		co_await engine::Tweens::MoveLocalX(*self->aiChoicePanel, self->aiChoicePanelOffset,
			self->slideOutTime, {.relative = true, .from = true});
	}
	co_await engine::Seconds(self->pauseTime);
	// Marked as taken before the slide-out, so that a press arriving during it returns early in
	// Choose and cannot overwrite the computer's choice.
	self->choiceTaken = true;
	co_await self->gameControl->StartRoutine(self->HideDialog(), "PenaltyOffenseDialog.HideDialog");
}

void PenaltyOffenseDialog::AIPenaltyChoice(Players choosingTeam)
{
	const GameControl &control = *gameControl;
	// The coach is told which team decides. Its result is cast unchecked, so it has to use the
	// numbers of UserChoices: 1 resets the offence, 2 takes the ten yards.
	userChoice =
		static_cast<UserChoices>(MatchActions::Of(gameControl.Get()).OffensivePenaltyChoice(choosingTeam));
	BonusYardageStages::SetPanelText(
		aiChoicePanel, GetAIChoiceString(userChoice, control.GetTeamName(choosingTeam),
						   control.GetTeamName(GameControl::OtherTeam(choosingTeam))));
}

void PenaltyOffenseDialog::resetOffenseButtonPressed()
{
	Choose(UserChoices::ResetOffense);
}

void PenaltyOffenseDialog::defenseYardsButtonPressed()
{
	Choose(UserChoices::DefenseYards);
}

// Closing goes through Choose like the other buttons, so it uses up the showing's one press; None
// leaves userChoice as ShowDialog cleared it.
void PenaltyOffenseDialog::closeButtonPressed()
{
	Choose(UserChoices::None);
}

engine::Task<> PenaltyOffenseDialog::HideDialog()
{
	// All three buttons go dead together, whichever was pressed, before the notice starts to move.
	for(const auto *button : {&resetOffenseButton, &defenseYardsButton, &closeButton})
		DialogSteps::SetInteractable(*button, false);
	co_await BonusYardageStages::SlideNoticeOut(engine::Ref<engine::SceneObject>(GetObject()), gameControl);
}

// The one way out for the human. The first press wins: after a press on the ten yards, a press on
// the reset changes nothing. Without a gameControl the press is ignored and choiceTaken stays
// false.
void PenaltyOffenseDialog::Choose(UserChoices choice)
{
	if(choiceTaken || !gameControl)
		return;
	choiceTaken = true;
	// Written before HideDialog starts, because the caller reads userChoice as soon as it sees the
	// dialog hidden.
	if(choice != UserChoices::None)
		userChoice = choice;
	gameControl->StartRoutine(HideDialog(), "PenaltyOffenseDialog.HideDialog");
}

}  // namespace gridiron
