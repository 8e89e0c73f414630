// NoPenaltyNotify.cpp
#include "table/NoPenaltyNotify.h"

#include "core/ActionCardDictionary.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "table/BonusYardageStages.h"
#include "table/DialogSteps.h"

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
	// The OK button closes the notice at any moment; the reveal then ends with it.
	auto stage = [&notice](
					 engine::Task<> step) { return DialogSteps::StageUnlessClosed(std::move(step), notice); };
	if(co_await stage(Stages::SlideNoticeIn(notice)))
		co_return;
	if(co_await stage(DialogSteps::Pause(self->pauseTime)))
		co_return;
	if(co_await stage(DialogSteps::FadeInMark(self->actionCardHighlighter, self->fadeOutDuration)))
		co_return;
	if(co_await stage(DialogSteps::Pause(self->pauseTime)))
		co_return;
	if(co_await stage(Stages::SlideInFromLeft(self->textPanel, kTextSlide, self->slideOutTime)))
		co_return;
	if(co_await stage(DialogSteps::Pause(self->pauseTime)))
		co_return;
	co_await Stages::SlideNoticeOut(notice, self->gameControl);
}

void NoPenaltyNotify::OKButtonPressed()
{
	GetObject().SetActive(false);
}

}  // namespace gridiron
