// FieldGoalPrompt.cpp
#include "table/FieldGoalPrompt.h"

#include "core/PlayerCardDictionary.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "table/BonusYardageStages.h"
#include "table/DialogSteps.h"
#include "table/TutorialHooks.h"
#include "table/UIPromptAnimations.h"

namespace gridiron {

namespace {

// Asks whether to kick, and keeps the answer in userChoice for others to read. ShowDialog fills
// the panels while the prompt is still hidden, then decides from the chance and the hand whether
// to appear at all; if so it grows in, pauses and only then brings up the buttons. A button
// records the choice before the hiding starts, so the answer is known while the prompt is still
// shrinking. In the first half of a tutorial, Yes is refused and the prompt stays open.
const engine::EnumNames<FieldGoalPrompt::UserChoices> kChoiceNames = {
	{"None", FieldGoalPrompt::UserChoices::None}, {"Yes", FieldGoalPrompt::UserChoices::Yes},
	{"No", FieldGoalPrompt::UserChoices::No}};

const engine::ComponentRegistry::Registration<FieldGoalPrompt> kFieldGoalPromptType(
	"FieldGoalPrompt", [](auto &type) {
		type.Field("userChoice", &FieldGoalPrompt::userChoice, kChoiceNames)
			.Field("gameControl", &FieldGoalPrompt::gameControl)
			.Field("textPanel", &FieldGoalPrompt::textPanel)
			.Field("playCountPanel", &FieldGoalPrompt::playCountPanel)
			.Field("distancePanel", &FieldGoalPrompt::distancePanel)
			.Field("kickingPlayerPanel", &FieldGoalPrompt::kickingPlayerPanel)
			.Field("requiredValuePanel", &FieldGoalPrompt::requiredValuePanel)
			.Field("buttonPanel", &FieldGoalPrompt::buttonPanel)
			.Field("slideOutTime", &FieldGoalPrompt::slideOutTime)
			.Field("pauseTime", &FieldGoalPrompt::pauseTime)
			.Field("fadeOutDuration", &FieldGoalPrompt::fadeOutDuration)
			.Field("rotateDuration", &FieldGoalPrompt::rotateDuration)
			.Handler("YesButtonPressed", &FieldGoalPrompt::YesButtonPressed)
			.Handler("NoButtonPressed", &FieldGoalPrompt::NoButtonPressed);
	});

// A prompt poorer than this is only offered once the offence is short of cards.
constexpr float kPoorChance = 50.f;
constexpr int kCardsToSpare = 3;
constexpr float kRefusalShift = 200.f;

}  // namespace

std::string FieldGoalPrompt::GetPlayCountString(int inPlayCards)
{
	// Takes the number of cards in play as the number of the play, so an absent pile reads "Play 0
	// of 4".
	return "Play " + std::to_string(inPlayCards) + " of 4";
}

std::string FieldGoalPrompt::GetDistanceString(int fieldPosition)
{
	// The division drops the remainder: 37 yards gives 7 + 2, so 9 is needed, the same as from 35.
	return "From " + std::to_string(fieldPosition) + " yards. Needs " + std::to_string(fieldPosition / 5 + 2);
}

std::string FieldGoalPrompt::GetKickerString(const std::string &cardName, int kickerRating)
{
	return cardName + " kicks " + std::to_string(kickerRating);
}

std::string FieldGoalPrompt::GetRequiredString(int cardDrawTarget, float chance)
{
	return "Need " + std::to_string(cardDrawTarget) + " - " + DialogSteps::FormatChance(chance) + "%";
}

bool FieldGoalPrompt::ShouldPrompt(float chance, int offenceHandCards)
{
	// A hopeless kick is refused whatever the hand, even with no cards left.
	if(chance <= 0.f)
		return false;
	// A chance of 30 is refused with 4 cards but offered with 3; a chance of exactly 50 is offered
	// with any hand.
	return !(chance < kPoorChance && offenceHandCards > kCardsToSpare);
}

engine::Task<> FieldGoalPrompt::ShowDialog(GameControl::Players team, int offensivePlayerId, bool defensiveFG)
{
	engine::Ref<FieldGoalPrompt> self(*this);
	GameControl &control = *gameControl;
	const engine::Color color = DialogSteps::TeamColor(control, team);
	for(const auto *panel :
		{&playCountPanel, &distancePanel, &kickingPlayerPanel, &requiredValuePanel, &textPanel})
		DialogSteps::SetOwnColor(*panel, color);

	const CardPile *inPlay = control.GetInPlayDiscards(team);
	BonusYardageStages::SetPanelText(playCountPanel, GetPlayCountString(inPlay ? inPlay->GetCardCount() : 0));
	BonusYardageStages::SetPanelText(distancePanel, GetDistanceString(control.GetFieldPosition(team)));
	// Without a dictionary the kicker's panel keeps the text it had.
	if(playerDictionary)
		BonusYardageStages::SetPanelText(
			kickingPlayerPanel, GetKickerString(playerDictionary->GetCardName(offensivePlayerId),
									playerDictionary->GetFieldGoalAttemptNum(offensivePlayerId)));

	int cardDrawTarget = 0;
	// The call also hands back the draw target, which the required-value panel shows below.
	const float chance = control.GetFGChanceOfSuccess(team, defensiveFG, cardDrawTarget);
	const HandRows *offenceHand = control.GetHandManager(control.GetOffensiveTeam());
	// A missing hand counts as 0 cards, so then only a hopeless chance keeps the prompt away.
	// Leaving here does not touch the object's active state.
	if(!ShouldPrompt(chance, offenceHand ? offenceHand->GetHandCardCount() : 0))
		co_return;
	BonusYardageStages::SetPanelText(requiredValuePanel, GetRequiredString(cardDrawTarget, chance));

	// Hidden before the prompt becomes active, so no answer can be given until it has grown in and
	// the pause is over.
	BonusYardageStages::SetShown(buttonPanel, false);
	GetObject().SetActive(true);
	if(auto *animations = GetObject().GetComponent<UIPromptAnimations>())
		co_await animations->GrowIn();
	co_await engine::Seconds(self->pauseTime);
	BonusYardageStages::SetShown(self->buttonPanel, true);
	if(self->buttonPanel)
		if(auto *animations = self->buttonPanel->GetComponent<UIPromptAnimations>())
			co_await animations->FadeIn();
}

void FieldGoalPrompt::YesButtonPressed()
{
	// The refusal leaves userChoice as it is and does not hide the prompt, so the player can still
	// answer No.
	if(Tutorial().IsTutorialEnabled() && gameControl && gameControl->half == 1)
	{
		gameControl->StartRoutine(
			BadFieldGoalDetectedRoutine(), "FieldGoalPrompt.BadFieldGoalDetectedRoutine");
		return;
	}
	userChoice = UserChoices::Yes;
	StartHide();
}

void FieldGoalPrompt::NoButtonPressed()
{
	userChoice = UserChoices::No;
	StartHide();
}

engine::Task<> FieldGoalPrompt::HideDialog()
{
	// Without animations the prompt is switched off directly, so it ends up hidden either way.
	if(auto *animations = GetObject().GetComponent<UIPromptAnimations>())
		co_await animations->ShrinkOut();
	else
		GetObject().SetActive(false);
}

void FieldGoalPrompt::OnShown()
{
	// Cleared on showing and not on hiding, so the last answer can still be read once the prompt
	// has gone.
	userChoice = UserChoices::None;
}

TutorialHooks &FieldGoalPrompt::Tutorial() const
{
	return TutorialHooks::Of(gameControl.Get());
}

void FieldGoalPrompt::StartHide()
{
	// The shrink needs the match controller to run it; without one the prompt disappears at once.
	if(gameControl)
		gameControl->StartRoutine(HideDialog(), "FieldGoalPrompt.HideDialog");
	else
		GetObject().SetActive(false);
}

engine::Task<> FieldGoalPrompt::BadFieldGoalDetectedRoutine()
{
	// Held by reference because the prompt may be destroyed while the tutorial's message is up; it
	// is tested before being moved back.
	engine::Ref<engine::SceneObject> prompt(GetObject());
	TutorialHooks &hooks = Tutorial();
	// Moved aside by 200 for the message and back by the same amount afterwards, so repeated
	// refusals do not make the prompt drift.
	DialogSteps::ShiftX(*prompt, -kRefusalShift);
	co_await hooks.BadPlayDetectedRoutine(TutorialHooks::BadPlay::BadFieldGoal);
	if(prompt)
		DialogSteps::ShiftX(*prompt, kRefusalShift);
}

}  // namespace gridiron
