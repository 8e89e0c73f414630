// PenaltyDefenseDialog.cpp
#include "table/PenaltyDefenseDialog.h"

#include "core/ActionCardDictionary.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/Wait.h"
#include "table/BonusYardageStages.h"
#include "table/DialogSteps.h"
#include "table/MatchActions.h"

#include <utility>
#include <vector>

namespace gridiron {

namespace {

using Players = GameControl::Players;

// Shows what follows from a penalty called against the defence and leaves the option taken in
// userChoice. ShowDialog fills in card faces, texts and team colour, slides the notice in, reveals
// the panels in stages and then has AIPenaltyChoice decide, whichever team is choosing. From there
// the paths part: for Player1 the button group fades in and closeButtonPressed later starts
// HideDialog, while for Player2 ShowDialog pauses and runs HideDialog itself. Both ways out set
// closed, which ShowDialog clears at its start, so one showing slides out once.
const engine::EnumNames<PenaltyDefenseDialog::UserChoices> kChoiceNames = {
	{"None", PenaltyDefenseDialog::UserChoices::None},
	{"RunPlay", PenaltyDefenseDialog::UserChoices::RunPlay},
	{"OffenseYards", PenaltyDefenseDialog::UserChoices::OffenseYards}};

// The strings are the names that fields and handlers are registered under, so renaming a C++
// member should leave its string alone. The two card dictionaries are plain pointers and are not
// registered here.
const engine::ComponentRegistry::Registration<PenaltyDefenseDialog> kPenaltyDefenseDialogType(
	"PenaltyDefenseDialog", [](auto &type) {
		type.Field("userChoice", &PenaltyDefenseDialog::userChoice, kChoiceNames)
			.Field("closeButton", &PenaltyDefenseDialog::closeButton)
			.Field("actionCardImage", &PenaltyDefenseDialog::actionCardImage)
			.Field("offensivePlayerImage", &PenaltyDefenseDialog::offensivePlayerImage)
			.Field("defensivePlayerImage", &PenaltyDefenseDialog::defensivePlayerImage)
			.Field("gameControl", &PenaltyDefenseDialog::gameControl)
			.Field("penaltyAnnouncePanel", &PenaltyDefenseDialog::penaltyAnnouncePanel)
			.Field("penaltyChoosePanel", &PenaltyDefenseDialog::penaltyChoosePanel)
			.Field("penaltyChoice1Panel", &PenaltyDefenseDialog::penaltyChoice1Panel)
			.Field("penaltyChoice2Panel", &PenaltyDefenseDialog::penaltyChoice2Panel)
			.Field("aiChoicePanel", &PenaltyDefenseDialog::aiChoicePanel)
			.Field("buttonPanel", &PenaltyDefenseDialog::buttonPanel)
			.Field("actionCardHighlighter", &PenaltyDefenseDialog::actionCardHighlighter)
			.Field("playerCardsPanel", &PenaltyDefenseDialog::playerCardsPanel)
			.Field("slideOutTime", &PenaltyDefenseDialog::slideOutTime)
			.Field("pauseTime", &PenaltyDefenseDialog::pauseTime)
			.Field("fadeOutDuration", &PenaltyDefenseDialog::fadeOutDuration)
			.Field("rotateDuration", &PenaltyDefenseDialog::rotateDuration)
			.Field("penaltyAnnouncePanelOffset", &PenaltyDefenseDialog::penaltyAnnouncePanelOffset)
			.Field("penaltyChoosePanelOffset", &PenaltyDefenseDialog::penaltyChoosePanelOffset)
			.Field("penaltyChoice1PanelOffset", &PenaltyDefenseDialog::penaltyChoice1PanelOffset)
			.Field("penaltyChoice2PanelOffset", &PenaltyDefenseDialog::penaltyChoice2PanelOffset)
			.Field("aiChoicePanelOffset", &PenaltyDefenseDialog::aiChoicePanelOffset)
			.Handler("closeButtonPressed", &PenaltyDefenseDialog::closeButtonPressed);
	});

}  // namespace

std::string PenaltyDefenseDialog::GetAnnounceString(const std::string &defenceName)
{
	return "Defensive Penalty called against " + defenceName;
}

std::string PenaltyDefenseDialog::GetChooseString(const std::string &chooserName)
{
	return chooserName + " Chooses: ";
}

// The plus sign is fixed text in front of the number: 7 yards reads "1.  Offensive Play Yardage (
// +7 Yards)".
std::string PenaltyDefenseDialog::GetChoice1String(int offensiveYards)
{
	return "1.  Offensive Play Yardage ( +" + std::to_string(offensiveYards) + " Yards)";
}

std::string PenaltyDefenseDialog::GetChoice2String()
{
	return "2.  +10 Yards ";
}

// OffenseYards means the flat ten yards here, not the yardage of the play. Any other value, None
// included, gets the play yardage sentence, so userChoice has to be settled before this text is
// built.
std::string PenaltyDefenseDialog::GetAIChoiceString(UserChoices choice, const std::string &chooserName)
{
	if(choice == UserChoices::OffenseYards)
		return chooserName + " choose the 10 yards.";
	return chooserName + " choose to take the play yardage.";
}

// Needs gameControl set, since it is dereferenced at once. The arguments are taken by value and so
// stay valid across the waits; after the first wait the members are reached through self.
engine::Task<> PenaltyDefenseDialog::ShowDialog(
	Players choosingTeam, int actionCardId, int offensiveCardId, int defensiveCardId, int offensiveYards)
{
	using Stages = BonusYardageStages;
	engine::Ref<PenaltyDefenseDialog> self(*this);
	engine::Ref<engine::SceneObject> dialog(GetObject());
	const GameControl &control = *gameControl;

	// The dialog object can be shown again, so what the last HideDialog left is undone first: with
	// closed still true, closeButtonPressed would ignore the press.
	closed = false;
	DialogSteps::SetInteractable(closeButton, true);
	// An image or dictionary that is not set is passed over, and the image then keeps the sprite
	// it had.
	if(actionCardImage && actionCardDictionary)
		actionCardImage->sprite = actionCardDictionary->GetFace(actionCardId);
	if(playerDictionary)
	{
		if(offensivePlayerImage)
			offensivePlayerImage->sprite = playerDictionary->GetFace(offensiveCardId);
		if(defensivePlayerImage)
			defensivePlayerImage->sprite = playerDictionary->GetFace(defensiveCardId);
	}
	Stages::SetShown(playerCardsPanel, true);
	const engine::Color color = DialogSteps::TeamColor(control, choosingTeam);
	for(const auto *panel : {&penaltyAnnouncePanel, &penaltyChoosePanel, &penaltyChoice1Panel,
			&penaltyChoice2Panel, &aiChoicePanel})
		Stages::SetPanelColor(*panel, color);
	// The chooser is the offence, so the penalised defence is the other team.
	Stages::SetPanelText(
		penaltyAnnouncePanel, GetAnnounceString(control.GetTeamName(GameControl::OtherTeam(choosingTeam))));
	Stages::SetPanelText(penaltyChoosePanel, GetChooseString(control.GetTeamName(choosingTeam)));
	Stages::SetPanelText(penaltyChoice1Panel, GetChoice1String(offensiveYards));
	Stages::SetPanelText(penaltyChoice2Panel, GetChoice2String());

	userChoice = UserChoices::None;
	// Hidden before the notice slides in, so that it arrives bare and the stages below can bring
	// the parts in one after another.
	for(const auto *hidden : {&penaltyAnnouncePanel, &penaltyChoosePanel, &penaltyChoice1Panel,
			&penaltyChoice2Panel, &aiChoicePanel, &actionCardHighlighter, &buttonPanel})
		Stages::SetShown(*hidden, false);
	co_await Stages::SlideNoticeIn(dialog);
	// The aiChoicePanel is left out of the stages because its text is not known until
	// AIPenaltyChoice has run.
	std::vector<DialogSteps::StagedPanel> staged;
	staged.push_back({self->penaltyAnnouncePanel, self->penaltyAnnouncePanelOffset});
	staged.push_back({self->penaltyChoosePanel, self->penaltyChoosePanelOffset});
	staged.push_back({self->penaltyChoice1Panel, self->penaltyChoice1PanelOffset});
	staged.push_back({self->penaltyChoice2Panel, self->penaltyChoice2PanelOffset});
	co_await DialogSteps::RevealPanels(self->actionCardHighlighter, std::move(staged), self->pauseTime,
		self->slideOutTime, self->fadeOutDuration);

	self->AIPenaltyChoice(choosingTeam, offensiveYards);
	if(self->aiChoicePanel)
	{
		self->aiChoicePanel->SetActive(true);
		// The offset is given as a relative starting point, not as a destination: with the default
		// of -225 the panel starts 225 units to the side and ends where it was laid out.
		co_await engine::Tweens::MoveLocalX(*self->aiChoicePanel, self->aiChoicePanelOffset,
			self->slideOutTime, {.relative = true, .from = true});
	}
	// For the human this routine ends with the dialog still up, so its end does not mean that the
	// dialog was closed. The choice is already in userChoice by then; the button merely confirms
	// it.
	if(choosingTeam == Players::Player1)
	{
		co_await DialogSteps::FadeInGroup(self->buttonPanel, self->fadeOutDuration);
		co_await engine::NextFrame();
		co_return;
	}
	co_await engine::Seconds(self->pauseTime);
	// Set before the slide-out starts, so that a press on the close button in the meantime cannot
	// start a second HideDialog.
	self->closed = true;
	co_await self->gameControl->StartRoutine(self->HideDialog(), "PenaltyDefenseDialog.HideDialog");
	co_await engine::NextFrame();
}

void PenaltyDefenseDialog::AIPenaltyChoice(Players choosingTeam, int offensivePlayYards)
{
	// The coach's result is cast without a check, so its numbers must agree with UserChoices: 1
	// for the play's yardage, 2 for the ten yards. The team is not passed on; it serves the text
	// alone.
	userChoice = static_cast<UserChoices>(
		MatchActions::Of(gameControl.Get()).DefensivePenaltyChoice(offensivePlayYards));
	BonusYardageStages::SetPanelText(
		aiChoicePanel, GetAIChoiceString(userChoice, gameControl->GetTeamName(choosingTeam)));
}

void PenaltyDefenseDialog::closeButtonPressed()
{
	// Without a gameControl nothing can run the routine, so the press is dropped and closed stays
	// false.
	if(closed || !gameControl)
		return;
	closed = true;
	gameControl->StartRoutine(HideDialog(), "PenaltyDefenseDialog.HideDialog");
}

engine::Task<> PenaltyDefenseDialog::HideDialog()
{
	DialogSteps::SetInteractable(closeButton, false);
	co_await BonusYardageStages::SlideNoticeOut(engine::Ref<engine::SceneObject>(GetObject()), gameControl);
}

}  // namespace gridiron
