// NoPenaltyNotify.cpp
#include "table/NoPenaltyNotify.h"

#include "core/ActionCardDictionary.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "table/BonusYardageStages.h"
#include "table/DialogSteps.h"
#include "table/TutorialHooks.h"

namespace gridiron {

namespace {

const engine::ComponentRegistry::Registration<NoPenaltyNotify> kNoPenaltyNotifyType(
	"NoPenaltyNotify", [](auto &type) {
		type.Field("actionCardImage", &NoPenaltyNotify::actionCardImage)
			.Field("gameControl", &NoPenaltyNotify::gameControl)
			.Field("textPanel", &NoPenaltyNotify::textPanel)
			.Field("actionCardHighlighter", &NoPenaltyNotify::actionCardHighlighter)
			.Field("slideOutTime", &NoPenaltyNotify::slideOutTime)
			.Field("pauseTime", &NoPenaltyNotify::pauseTime)
			.Field("fadeOutDuration", &NoPenaltyNotify::fadeOutDuration)
			.Field("rotateDuration", &NoPenaltyNotify::rotateDuration)
			.Handler("OKButtonPressed", &NoPenaltyNotify::OKButtonPressed);
	});

constexpr float kTextSlide = 225.f;

// The notice slides in and builds up: the action card's mark, then the text.
engine::Task<> Reveal(engine::Ref<NoPenaltyNotify> self, engine::Ref<engine::SceneObject> notice)
{
	using Stages = BonusYardageStages;
	co_await Stages::SlideNoticeIn(notice);
	co_await DialogSteps::Pause(self->pauseTime);
	co_await DialogSteps::FadeInMark(self->actionCardHighlighter, self->fadeOutDuration);
	co_await DialogSteps::Pause(self->pauseTime);
	co_await Stages::SlideInFromLeft(self->textPanel, kTextSlide, self->slideOutTime);
	co_await DialogSteps::Pause(self->pauseTime);
}

}  // namespace

engine::Task<> NoPenaltyNotify::ShowDialog(int actionCardId)
{
	using Stages = BonusYardageStages;
	engine::Ref<NoPenaltyNotify> self(*this);
	engine::Ref<engine::SceneObject> notice(GetObject());
	if(actionCardImage && actionCardDictionary)
		actionCardImage->sprite = actionCardDictionary->GetFace(actionCardId);
	Stages::SetShown(textPanel, false);
	Stages::SetShown(actionCardHighlighter, false);
	const TutorialHooks &tutorial = TutorialHooks::Of(gameControl.Get());
	constexpr TutorialHooks::LessonHook kLesson{TutorialStates::Section15_1, TutorialLesson::Lesson15};
	// The OK button closes the notice at any moment and the reveal ends with it; but while a
	// lesson is due after the reveal, OK waits for it, so that the lesson cannot be skipped.
	engine::Ref<engine::Button> ok;
	if(auto *button = GetObject().GetComponentInChildren<engine::Button>(true))
		ok = engine::Ref<engine::Button>(*button);
	const bool held = tutorial.IsTutorialEnabled() && tutorial.IsDue(kLesson);
	if(held)
		DialogSteps::SetInteractable(ok, false);
	if(co_await DialogSteps::StageUnlessClosed(Reveal(self, notice), notice))
		co_return;
	// The lesson is not part of the reveal, so that OK cannot cut it short.
	if(held)
		DialogSteps::SetInteractable(ok, true);
	co_await TutorialHooks::Of(self->gameControl.Get()).ShowLessonWhenDue(kLesson.firstStep, kLesson.lesson);
	if(!notice || !notice->IsActiveSelf())
		co_return;
	co_await Stages::SlideNoticeOut(notice, self->gameControl);
}

void NoPenaltyNotify::OKButtonPressed()
{
	GetObject().SetActive(false);
}

}  // namespace gridiron
