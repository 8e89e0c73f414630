// FieldGoalResultNotify.cpp
#include "table/FieldGoalResultNotify.h"

#include "core/ActionCardDictionary.h"
#include "core/PlayerCardDictionary.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/Wait.h"
#include "table/BonusYardageStages.h"
#include "table/DialogSteps.h"
#include "table/FieldGoalPrompt.h"
#include "table/MatchActions.h"
#include "table/SoundAudio.h"
#include "table/TutorialHooks.h"

namespace gridiron {

namespace {

// Registers the field goal notice with its scene fields and plays it as one coroutine. ShowDialog
// first writes texts, colours and pictures into the panels and hides what is to appear later, then
// awaits one stage after another, so the order of the awaits is the order on screen. GetResult
// settles the outcome once, and the picture, the sounds and the scoring all follow that value. The
// kick is already decided by the arguments; the notice only reveals it and hands a good kick to
// MatchActions for scoring.
const engine::ComponentRegistry::Registration<FieldGoalResultNotify> kFieldGoalResultNotifyType(
	"FieldGoalResultNotify", [](auto &type) {
		type.Field("gameControl", &FieldGoalResultNotify::gameControl)
			.Field("actionCardImage", &FieldGoalResultNotify::actionCardImage)
			.Field("playerCardImage", &FieldGoalResultNotify::playerCardImage)
			.Field("resultImage", &FieldGoalResultNotify::resultImage)
			.Field("fgGoodImage", &FieldGoalResultNotify::fgGoodImage)
			.Field("fgMissedImage", &FieldGoalResultNotify::fgMissedImage)
			.Field("fgBlockedImage", &FieldGoalResultNotify::fgBlockedImage)
			.Field("distancePanel", &FieldGoalResultNotify::distancePanel)
			.Field("kickingPlayerPanel", &FieldGoalResultNotify::kickingPlayerPanel)
			.Field("requiredValuePanel", &FieldGoalResultNotify::requiredValuePanel)
			.Field("actionCardPanel", &FieldGoalResultNotify::actionCardPanel)
			.Field("playerCardPanel", &FieldGoalResultNotify::playerCardPanel)
			.Field("resultPanel", &FieldGoalResultNotify::resultPanel)
			.Field("slideOutTime", &FieldGoalResultNotify::slideOutTime)
			.Field("pauseTime", &FieldGoalResultNotify::pauseTime)
			.Field("fadeOutDuration", &FieldGoalResultNotify::fadeOutDuration)
			.Field("rotateDuration", &FieldGoalResultNotify::rotateDuration)
			.Field("playerCardHighlighter", &FieldGoalResultNotify::playerCardHighlighter)
			.Field("actionCardHighlighter", &FieldGoalResultNotify::actionCardHighlighter);
	});

}  // namespace

// The good flag wins over the blocked one: (true, true) gives Good, (false, true) gives Blocked
// and (false, false) gives Missed.
FieldGoalResultNotify::Result FieldGoalResultNotify::GetResult(bool fgGood, bool fgBlocked)
{
	if(fgGood)
		return Result::Good;
	return fgBlocked ? Result::Blocked : Result::Missed;
}

// gameControl has to be set on entry, because the team colour is read through it before the first
// wait. The pictures and both dictionaries are optional: a null one leaves its panel or image as
// it was.
engine::Task<> FieldGoalResultNotify::ShowDialog(GameControl::Players team, int offensivePlayerId,
	int actionCardId, bool fgGood, bool fgBlocked, float chanceOfSuccess, int cardDrawTarget,
	int fieldPosition, int target)
{
	using Stages = BonusYardageStages;
	// These handles live in the coroutine's frame. After the first wait the stages reach the
	// component through self and not through this, so a new stage should do the same.
	engine::Ref<FieldGoalResultNotify> self(*this);
	engine::Ref<engine::SceneObject> notice(GetObject());
	engine::Ref<GameControl> control = gameControl;

	const engine::Color color = DialogSteps::TeamColor(*control, team);
	for(const auto *panel : {&distancePanel, &kickingPlayerPanel, &requiredValuePanel})
		Stages::SetPanelColor(*panel, color);
	// With fieldPosition 32 and target 7 the panel reads "From 32 yards. Needs 7".
	Stages::SetPanelText(
		distancePanel, "From " + std::to_string(fieldPosition) + " yards. Needs " + std::to_string(target));
	if(playerCardDictionary)
		Stages::SetPanelText(kickingPlayerPanel,
			FieldGoalPrompt::GetKickerString(playerCardDictionary->GetCardName(offensivePlayerId),
				playerCardDictionary->GetFieldGoalAttemptNum(offensivePlayerId)));
	Stages::SetPanelText(
		requiredValuePanel, FieldGoalPrompt::GetRequiredString(cardDrawTarget, chanceOfSuccess));
	if(actionCardImage && actionCardDictionary)
		actionCardImage->sprite = actionCardDictionary->GetFace(actionCardId);
	if(playerCardImage && playerCardDictionary)
		playerCardImage->sprite = playerCardDictionary->GetFace(offensivePlayerId);
	const Result result = GetResult(fgGood, fgBlocked);
	if(resultImage)
		resultImage->sprite = result == Result::Good      ? fgGoodImage
							  : result == Result::Blocked ? fgBlockedImage
														  : fgMissedImage;
	// The card starts at angle 0, so that the half turn below begins upright whatever an earlier
	// showing left behind.
	if(playerCardPanel)
		playerCardPanel->SetLocalEuler({0.f, 0.f, 0.f});
	// These must be hidden before the notice slides in; otherwise the result would be on screen
	// before the stages that lead up to it. The player card alone is visible from the start.
	for(const auto *hidden : {&distancePanel, &kickingPlayerPanel, &requiredValuePanel, &actionCardPanel,
			&resultPanel, &playerCardHighlighter, &actionCardHighlighter})
		Stages::SetShown(*hidden, false);
	Stages::SetShown(playerCardPanel, true);

	// Both times are read once, before the first wait, so changing the fields during a showing has
	// no effect on it. The fade and rotate durations are read through self at their own stages.
	const double pause = pauseTime;
	const double slide = slideOutTime;
	co_await Stages::SlideNoticeIn(notice);
	co_await engine::Seconds(pause);
	co_await Stages::SlideInFromLeft(self->distancePanel, Stages::kPanelSlide, slide);
	co_await engine::Seconds(pause);
	if(self->playerCardPanel)
		co_await engine::Tweens::Rotate(*self->playerCardPanel, {0.f, 0.f, 180.f}, self->rotateDuration);
	co_await DialogSteps::FadeInMark(self->playerCardHighlighter, self->fadeOutDuration);
	co_await Stages::SlideInFromLeft(self->kickingPlayerPanel, Stages::kPanelSlide, slide);
	co_await engine::Seconds(pause);
	co_await Stages::SlideInFromLeft(self->requiredValuePanel, Stages::kPanelSlide, slide);
	co_await engine::Seconds(pause);
	// The lesson is awaited between the needed draw and the action card, so when it is due the
	// drawn card stays hidden until it ends.
	co_await TutorialHooks::Of(control.Get())
		.ShowLessonWhenDue(TutorialStates::Section30B_1, TutorialLesson::Lesson30B, TutorialLesson::Lesson30);
	// The action card gets twice the slide time of the other panels: 1 second with the default
	// slideOutTime of 0.5.
	co_await Stages::SlideInFromLeft(self->actionCardPanel, Stages::kCardSlide, 2. * slide);

	if(self->playerCardPanel)
		self->playerCardPanel->SetLocalEuler({0.f, 0.f, 0.f});
	// sound can be non-null only when control is, so the block below uses control without a check
	// of its own.
	SoundAudio *sound = control ? control->soundAudio : nullptr;
	// A failed kick is heard before the result panel fades in, while a good one is heard only
	// after it.
	if(result != Result::Good && sound)
	{
		sound->Play(result == Result::Blocked ? SoundAudio::Sounds::FGBlocked : SoundAudio::Sounds::FGFail);
		// A failed kick by Player2 always brings the crowd's true variant. One by Player1 brings
		// the false variant only when Player1 is behind: at 7 to 10 it plays, at 10 to 10 it does
		// not. The routine is started on the controller and not awaited, so the notice goes on
		// meanwhile.
		if(team == GameControl::Players::Player2)
			control->StartRoutine(sound->PlayCrowdSound(true, 1.f), "SoundAudio.PlayCrowdSound");
		else if(control->player1Score < control->player2Score)
			control->StartRoutine(sound->PlayCrowdSound(false, 1.f), "SoundAudio.PlayCrowdSound");
	}
	co_await DialogSteps::FadeInMark(self->actionCardHighlighter, self->fadeOutDuration);
	co_await DialogSteps::FadeInGroup(self->resultPanel, self->fadeOutDuration);

	if(result == Result::Good && control)
	{
		if(sound)
			sound->Play(SoundAudio::Sounds::FGSuccess);
		const GameControl::ScoreType scoreType = team == control->activeTeam
													 ? GameControl::ScoreType::DefensiveFG
													 : GameControl::ScoreType::FieldGoal;
		// Awaited, so the notice stays on screen until the scoring routine has ended.
		co_await MatchActions::Of(control.Get()).AddToScore(team, scoreType);
	}
	co_await Stages::SlideNoticeOut(notice, control);
	// The made kick's lesson runs on the controller: the notice is hidden by now.
	if(control)
		co_await control->StartRoutine(TutorialHooks::Of(control.Get())
										   .ShowLessonWhenDue(TutorialStates::Section21_1,
											   TutorialLesson::Lesson21, TutorialLesson::Lesson20),
			"Tutorial.ShowScriptedAdvice");
}

}  // namespace gridiron
