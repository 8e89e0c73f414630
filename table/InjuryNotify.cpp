// InjuryNotify.cpp
#include "table/InjuryNotify.h"

#include "core/ActionCardDictionary.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "table/BonusYardageStages.h"
#include "table/DialogSteps.h"
#include "table/SoundAudio.h"
#include "table/TutorialHooks.h"

#include <optional>

namespace gridiron {

namespace {

const engine::ComponentRegistry::Registration<InjuryNotify> kInjuryNotifyType("InjuryNotify", [](auto &type) {
	type.Field("actionCardImage", &InjuryNotify::actionCardImage)
		.Field("injuredPlayerPanel", &InjuryNotify::injuredPlayerPanel)
		.Field("chooseReplacementPanel", &InjuryNotify::chooseReplacementPanel)
		.Field("okButton", &InjuryNotify::okButton)
		.Field("actionCardHighlighter", &InjuryNotify::actionCardHighlighter)
		.Field("gameControl", &InjuryNotify::gameControl)
		.Field("slideOutTime", &InjuryNotify::slideOutTime)
		.Field("pauseTime", &InjuryNotify::pauseTime)
		.Field("fadeOutDuration", &InjuryNotify::fadeOutDuration)
		.Field("rotateDuration", &InjuryNotify::rotateDuration)
		.Handler("OKButtonPressed", &InjuryNotify::OKButtonPressed);
});

constexpr float kPanelSlide = 357.f;

// The notice slides in and builds up: the action card's mark, the injured player, the call
// for a replacement.
engine::Task<> Reveal(engine::Ref<InjuryNotify> self, engine::Ref<engine::SceneObject> notice, bool injury)
{
	using Stages = BonusYardageStages;
	co_await Stages::SlideNoticeIn(notice);
	co_await DialogSteps::Pause(self->pauseTime);
	co_await DialogSteps::FadeInMark(self->actionCardHighlighter, self->fadeOutDuration);
	co_await DialogSteps::Pause(self->pauseTime);
	co_await Stages::SlideInFromLeft(self->injuredPlayerPanel, kPanelSlide, self->slideOutTime);
	co_await DialogSteps::Pause(self->pauseTime);
	if(!injury)
		co_return;
	if(self->gameControl && self->gameControl->soundAudio)
		self->gameControl->soundAudio->Play(SoundAudio::Sounds::Injury);
	co_await Stages::SlideInFromLeft(self->chooseReplacementPanel, kPanelSlide, self->slideOutTime);
	co_await DialogSteps::Pause(self->pauseTime);
}

}  // namespace

std::string InjuryNotify::GetInjuredString(const std::string &cardName)
{
	return cardName + " is injured and will be removed from game.";
}

engine::Task<> InjuryNotify::ShowDialog(int actionCardId, int offensiveCardId)
{
	using Stages = BonusYardageStages;
	engine::Ref<InjuryNotify> self(*this);
	engine::Ref<engine::SceneObject> notice(GetObject());
	if(actionCardImage && actionCardDictionary)
		actionCardImage->sprite = actionCardDictionary->GetFace(actionCardId);
	const bool injury = actionCardDictionary && actionCardDictionary->GetInjury(actionCardId);
	if(injury)
	{
		Stages::SetPanelText(injuredPlayerPanel,
			GetInjuredString(playerCardDictionary ? playerCardDictionary->GetCardName(offensiveCardId) : ""));
		Stages::SetPanelText(chooseReplacementPanel, kChooseReplacement);
	}
	else
		Stages::SetPanelText(injuredPlayerPanel, kNoInjury);
	Stages::SetShown(injuredPlayerPanel, false);
	Stages::SetShown(chooseReplacementPanel, false);
	Stages::SetShown(actionCardHighlighter, false);
	// The first check's lesson, else the second's, comes after the reveal.
	constexpr TutorialHooks::LessonHook kCheckLessons[] = {
		{TutorialStates::Section13_1, TutorialLesson::Lesson13},
		{TutorialStates::Section16_1, TutorialLesson::Lesson16, TutorialLesson::Lesson13},
	};
	// The OK button closes the notice at any moment and the reveal ends with it; but while a
	// lesson is due after the reveal, OK waits for it, so that the lesson cannot be skipped.
	const TutorialHooks &hooks = TutorialHooks::Of(gameControl.Get());
	const bool held = hooks.IsTutorialEnabled() && hooks.FirstDueLesson(kCheckLessons);
	if(held)
		DialogSteps::SetInteractable(okButton, false);
	if(co_await DialogSteps::StageUnlessClosed(Reveal(self, notice, injury), notice))
		co_return;
	// The lesson is not part of the reveal, so that OK cannot cut it short.
	if(held)
		DialogSteps::SetInteractable(self->okButton, true);
	TutorialHooks &tutorial = TutorialHooks::Of(self->gameControl.Get());
	if(const std::optional<TutorialStates> lesson = tutorial.FirstDueLesson(kCheckLessons))
		co_await tutorial.ShowScriptedAdvice(*lesson);
	if(!notice || !notice->IsActiveSelf())
		co_return;
	co_await Stages::SlideNoticeOut(notice, self->gameControl);
}

void InjuryNotify::OKButtonPressed()
{
	GetObject().SetActive(false);
}

}  // namespace gridiron
