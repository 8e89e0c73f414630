// Tutorial.cpp
#include "tutorial/Tutorial.h"

#include "core/DeckCard.h"
#include "core/DeckUIRoot.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "match/MatchCoach.h"
#include "match/MatchTable.h"
#include "table/DialogSteps.h"
#include "table/PlayerHand.h"
#include "tutorial/TutorialBadPlayNotify.h"
#include "tutorial/TutorialCardPlayNotify.h"
#include "tutorial/TutorialCardPlayRecommendations.h"
#include "tutorial/TutorialScriptedDialog.h"

#include <string>
#include <utility>

namespace gridiron {

namespace {

const engine::ComponentRegistry::Registration<Tutorial> kTutorialType("Tutorial", [](auto &type) {
	type.Field("tutorialEnabled", &Tutorial::tutorialEnabled)
		.Field("tutorialScriptedDialog", &Tutorial::tutorialScriptedDialog)
		.Field("gameControl", &Tutorial::gameControl)
		.Field("tutorialCardPlayNotify", &Tutorial::tutorialCardPlayNotify)
		.Field("tutorialBadPlayNotify", &Tutorial::tutorialBadPlayNotify);
});

void ScaleBy(engine::SceneObject &object, float factor)
{
	const engine::Vec3 scale = object.LocalScale();
	object.SetLocalScale(engine::Vec3{scale.x * factor, scale.y * factor, scale.z * factor});
}

}  // namespace

Tutorial::Tutorial() = default;
Tutorial::~Tutorial() = default;

bool Tutorial::IsTutorialEnabled() const
{
	return tutorialEnabled;
}

void Tutorial::EnableTutorialMode()
{
	tutorialEnabled = true;
}

std::optional<TutorialStates> Tutorial::CurrentStep() const
{
	if(!tutorialEnabled || !tutorialScriptedDialog)
		return std::nullopt;
	return tutorialScriptedDialog->currentStep;
}

bool Tutorial::IsLessonCompleted(TutorialLesson lesson) const
{
	return tutorialScriptedDialog && tutorialScriptedDialog->IsCompleted(lesson);
}

bool Tutorial::IsTutorialScriptedDialogShown() const
{
	return tutorialScriptedDialog && tutorialScriptedDialog->GetObject().IsActiveInHierarchy();
}

bool Tutorial::IsControllerSwitchedOn() const
{
	return IsEnabled();
}

engine::Task<> Tutorial::ShowScriptedAdvice(TutorialStates startState)
{
	if(!tutorialEnabled)
		co_return;
	engine::Log::Write("Tutorial.ShowScriptedAdvice() - displaying tutorial section "
					   + std::string(TutorialStateName(startState)));
	co_await gameControl->StartRoutine(
		tutorialScriptedDialog->ShowDialog(startState), "TutorialScriptedDialog.ShowDialog");
	engine::Log::Write("Tutorial.ShowScriptedAdvice() - tutorial section completed.");
}

TutorialCardPlayRecommendations &Tutorial::Recommendations()
{
	if(!tutorialCardPlayRecommendations)
		tutorialCardPlayRecommendations = std::make_unique<TutorialCardPlayRecommendations>(
			gameControl ? gameControl->GetHand(Players::Player1) : nullptr,
			gameControl ? gameControl->GetHand(Players::Player2) : nullptr);
	return *tutorialCardPlayRecommendations;
}

engine::Task<> Tutorial::GetTutorialCardPlayRecommendation()
{
	if(!tutorialEnabled || !gameControl)
		co_return;
	engine::Ref<Tutorial> self(*this);
	aiPlay.reset();
	recommendedCard = nullptr;
	recommendedCardId = -1;
	AIPlay play;
	if(gameControl->half == 1)
		play = Recommendations().GetRecommendation(Players::Player1);
	else
	{
		// After the first half the advice is the coach's own choice for the human's side.
		std::optional<AIPlay> answer;
		co_await StartRoutine(
			MatchCoach::Of(gameControl.Get())
				.GetCardToPlay(Players::Player1, [&answer](AIPlay chosen) { answer = chosen; }),
			"AI.GetCardToPlay");
		if(!self || !answer)
			co_return;
		play = *answer;
	}
	aiPlay = play;
	if(play.cardToPlay)
	{
		recommendedCard = play.cardToPlay;
		recommendedCardId = play.cardToPlay->cardId;
	}
	co_await ShowRecommendation();
}

engine::Task<> Tutorial::RepeatCardPlayRecommendation()
{
	// A card put back and a refusal may both ask at once; the card is enlarged only once.
	if(!tutorialEnabled || !aiPlay || tutorialCardPlayAdviceShowing || recommendationComing)
		co_return;
	co_await ShowRecommendation();
}

engine::Task<> Tutorial::ShowRecommendation()
{
	engine::Ref<Tutorial> self(*this);
	if(!recommendedCard || !gameControl)
		co_return;
	recommendationComing = true;
	adviceClosedByPickUp = false;
	PlayerHand &hand = MatchTable::Hand(*gameControl, gameControl->activeTeam);
	co_await StartRoutine(hand.EnsureCardVisible(*recommendedCard), "PlayerHand.EnsureCardVisible");
	if(!self)
		co_return;
	recommendationComing = false;
	if(!recommendedCard)
		co_return;
	ScaleBy(recommendedCard->GetObject(), kRecommendedScale);
	// Grown about its middle, a card at the end of the row would stick out past the screen.
	hand.ScrollCardIntoView(*recommendedCard);
	tutorialCardPlayAdviceShowing = true;
	if(TutorialCardPlayNotify *notice = tutorialCardPlayNotify.Get())
	{
		AIPlay shown = *aiPlay;
		shown.cardToPlay = recommendedCard.Get();
		notice->ShowDialog(shown);
	}
	while(self && tutorialCardPlayAdviceShowing)
		co_await engine::NextFrame();
}

void Tutorial::CloseCardPlayAdvice()
{
	if(!tutorialCardPlayAdviceShowing)
		return;
	tutorialCardPlayAdviceShowing = false;
	adviceClosedByPickUp = true;
	if(TutorialCardPlayNotify *notice = tutorialCardPlayNotify.Get())
		notice->GetObject().SetActive(false);
	if(DeckCard *card = recommendedCard.Get())
		ScaleBy(card->GetObject(), kRecommendedUnscale);
}

void Tutorial::CardPutBack()
{
	if(!tutorialEnabled || !adviceClosedByPickUp || !aiPlay || adviceReturnPending)
		return;
	adviceReturnPending = true;
	StartRoutine(ReturnCardPlayAdvice(), "Tutorial.ReturnCardPlayAdvice");
}

engine::Task<> Tutorial::ReturnCardPlayAdvice()
{
	engine::Ref<Tutorial> self(*this);
	// One frame first: the tap that let the card go opens its zoom window meanwhile.
	do
	{
		co_await engine::NextFrame();
		if(!self)
			co_return;
	} while(DialogKeepsCardsStill());
	adviceReturnPending = false;
	// A play, or a refusal's own repeat, may have come first.
	if(adviceClosedByPickUp)
		co_await RepeatCardPlayRecommendation();
}

bool Tutorial::DialogKeepsCardsStill() const
{
	const PlayerHand *hand = gameControl ? gameControl->GetHand(Players::Player1) : nullptr;
	const engine::SceneObject *root = hand ? hand->qzUI.Get() : nullptr;
	const DeckUIRoot *uiRoot = root ? root->GetComponent<DeckUIRoot>() : nullptr;
	return uiRoot && uiRoot->IsUIDialogShown();
}

void Tutorial::ClearCardPlayRecommendation()
{
	// A card played in any way closes the advice, as picking one up does; the chooser's play
	// button picks up nothing.
	CloseCardPlayAdvice();
	adviceClosedByPickUp = false;
	aiPlay.reset();
	recommendedCard = nullptr;
	recommendedCardId = -1;
}

std::optional<int> Tutorial::RecommendedCardId() const
{
	if(!aiPlay || recommendedCardId == -1)
		return std::nullopt;
	return recommendedCardId;
}

std::optional<AIPlay::AIPlayTypes> Tutorial::RecommendedPlayType() const
{
	if(!RecommendedCardId())
		return std::nullopt;
	return aiPlay->aiPlayType;
}

void Tutorial::BadPlayDetected(BadPlay mode)
{
	StartRoutine(BadPlayDetectedRoutine(mode), "Tutorial.BadPlayDetectedRoutine");
}

engine::Task<> Tutorial::BadPlayDetectedRoutine(BadPlay mode)
{
	if(!tutorialEnabled)
		co_return;
	engine::Ref<Tutorial> self(*this);
	engine::Ref<TutorialScriptedDialog> dialog = tutorialScriptedDialog;
	if(dialog)
	{
		dialog->DisableNormalPlay();
		DialogSteps::ShiftX(dialog->GetObject(), -kRefusalShift);
	}
	engine::Ref<TutorialBadPlayNotify> notice = tutorialBadPlayNotify;
	if(notice)
	{
		notice->ShowDialog(mode);
		while(notice && notice->GetObject().IsActiveSelf())
			co_await engine::NextFrame();
	}
	if(!self)
		co_return;
	if(dialog)
		DialogSteps::ShiftX(dialog->GetObject(), kRefusalShift);
	if(mode == BadPlay::BadCardPlay || mode == BadPlay::BadDefensiveAudible)
		co_await StartRoutine(RepeatCardPlayRecommendation(), "Tutorial.RepeatCardPlayRecommendation");
	if(self && dialog)
		dialog->EnableNormalPlay();
}

bool Tutorial::FitsLessonPlan(BadPlay move, int cardId) const
{
	switch(move)
	{
	case BadPlay::BadCardPlay:
		return !RecommendedCardId() || cardId == *RecommendedCardId();
	case BadPlay::BadAudibleSave:
		return cardId == kLessonAudible;
	case BadPlay::BadInjuryReplacement:
		return cardId == kLessonReplacement;
	default:
		return true;
	}
}

std::optional<AIPlay> Tutorial::ScriptedComputerPlay(Players team)
{
	if(!tutorialEnabled)
		return std::nullopt;
	const AIPlay play = Recommendations().GetRecommendation(team);
	// A scripted card the hand does not hold is left to the coach's own choice.
	if(!play.cardToPlay)
		return std::nullopt;
	return play;
}

}  // namespace gridiron
