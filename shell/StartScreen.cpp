// StartScreen.cpp
#include "shell/StartScreen.h"

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "engine/Tweens.h"
#include "engine/UiTweens.h"
#include "engine/Wait.h"
#include "shell/ButtonLabel.h"
#include "shell/SavedGameQuery.h"
#include "table/MusicAudio.h"

#include <optional>
#include <utility>

namespace gridiron {

namespace {

using ObjectRef = engine::Ref<engine::SceneObject>;

// Runs the title screen's entrances and exit as coroutines. The forms without arguments ask the
// saves which buttons to offer and pass the answer to the forms that do the work. The animated
// ones build a sequence step by step and await it in Play, which keeps a handle in
// animationSequence so that CompleteSequence can end it early. The slides and fades start from an
// offset and end at the element's current place or alpha, so OutAnimation must restore both before
// the next intro.
const engine::ComponentRegistry::Registration<StartScreen> kStartScreenType("StartScreen", [](auto &type) {
	type.Field("logo", &StartScreen::logo)
		.Field("boxImage", &StartScreen::boxImage)
		.Field("lumbrookLogo", &StartScreen::lumbrookLogo)
		.Field("toolBar", &StartScreen::toolBar)
		.Field("tutorialButton", &StartScreen::tutorialButton)
		.Field("resumeButton", &StartScreen::resumeButton)
		.Field("startButton", &StartScreen::startButton)
		.Field("resumeSeasonButton", &StartScreen::resumeSeasonButton)
		.Field("congratulationsMessage", &StartScreen::congratulationsMessage)
		.Field("slideDuration", &StartScreen::slideDuration)
		.Field("fadeDuration", &StartScreen::fadeDuration)
		.Field("musicAudio", &StartScreen::musicAudio);
});

void Show(const ObjectRef &element, bool shown)
{
	if(engine::SceneObject *object = element.Get())
		object->SetActive(shown);
}

engine::CanvasGroup *GroupOf(const ObjectRef &element)
{
	engine::SceneObject *object = element.Get();
	return object ? object->GetComponent<engine::CanvasGroup>() : nullptr;
}

// Silent when the element or its button is missing, so a screen without a resume button still
// works.
void MakeUsable(const ObjectRef &element)
{
	if(engine::SceneObject *object = element.Get())
		if(auto *button = object->GetComponent<engine::Button>())
			ButtonLabel::SetUsable(*button, true);
}

}  // namespace

// A saved game wins: with both a game and a season saved the result is resume only, and the season
// is not even asked about.
StartScreen::ButtonOffers StartScreen::DecideButtons(const SavedGameQuery &saves)
{
	ButtonOffers offers;
	offers.resume = saves.SavedGameExists();
	offers.continueSeason = !offers.resume && saves.SavedSeasonExists();
	return offers;
}

// The store is checked for first, so an engine without one simply shows no message.
bool StartScreen::ShowsCongratulations() const
{
	return GetEngine().HasStore() && GetEngine().Store().GetInt(kChampionKey, 0) == 1;
}

engine::Task<> StartScreen::IntroAnimation()
{
	const ButtonOffers offers = DecideButtons(Saves());
	co_await IntroAnimation(offers.resume, offers.continueSeason);
}

engine::Task<> StartScreen::IntroAnimation(bool useResumeButton, bool useContinueSeasonButton)
{
	if(MusicAudio *music = musicAudio.Get())
		music->Play(MusicAudio::Sounds::ThemeSong);
	// Each step shows its own element; what no step brings in stays hidden.
	for(const ObjectRef &element : Elements())
		Show(element, false);

	// Appended steps play one after another, in the order below. At the default 0.5 seconds each,
	// five slides and the logo's fade take 3 seconds; a resume or continue-season button adds 0.5,
	// and so does the congratulations message.
	std::shared_ptr<engine::Sequence> sequence = engine::Tweens::CreateSequence(GetEngine());
	AppendSlideIn(*sequence, toolBar, 0.f, -kSlideDistance);
	AppendSlideIn(*sequence, logo, kSlideDistance, 0.f);
	AppendSlideIn(*sequence, boxImage, -kSlideDistance, 0.f);
	AppendSlideIn(*sequence, startButton, kSlideDistance, 0.f);
	if(useResumeButton)
		AppendSlideIn(*sequence, resumeButton, kSlideDistance, 0.f);
	if(useContinueSeasonButton)
		AppendSlideIn(*sequence, resumeSeasonButton, kSlideDistance, 0.f);
	AppendSlideIn(*sequence, tutorialButton, kSlideDistance, 0.f);
	AppendFadeIn(*sequence, lumbrookLogo);
	if(ShowsCongratulations())
		AppendFadeIn(*sequence, congratulationsMessage);
	co_await Play(std::move(sequence));
}

engine::Task<> StartScreen::FastIntro()
{
	MakeUsable(resumeButton);
	MakeUsable(startButton);
	const ButtonOffers offers = DecideButtons(Saves());
	co_await FastIntro(offers.resume, offers.continueSeason);
}

// Sets visibility only and moves nothing, so it relies on the elements already standing in their
// places.
engine::Task<> StartScreen::FastIntro(bool useResumeButton, bool useContinueSeasonButton)
{
	Show(boxImage, true);
	Show(logo, true);
	Show(lumbrookLogo, true);
	Show(startButton, true);
	Show(tutorialButton, true);
	Show(resumeButton, useResumeButton);
	Show(resumeSeasonButton, useContinueSeasonButton);
	Show(toolBar, true);
	Show(congratulationsMessage, ShowsCongratulations());
	// Nothing here needs time; the wait lets the caller go on one frame later.
	co_await engine::NextFrame();
}

engine::Task<> StartScreen::OutAnimation()
{
	// Positions taken halfway through an intro would be put back halfway.
	if(IsSequencePlaying())
		CompleteSequence();
	const std::vector<ObjectRef> moved = {
		tutorialButton, resumeSeasonButton, resumeButton, startButton, boxImage, logo, lumbrookLogo};
	// References are kept, not pointers, because an element may be destroyed while this coroutine
	// is suspended; each is looked up again before it is put back.
	std::vector<std::pair<ObjectRef, engine::Vec3>> places;
	for(const ObjectRef &element : moved)
		if(engine::SceneObject *object = element.Get())
			places.emplace_back(element, object->LocalPosition());
	engine::Ref<engine::CanvasGroup> logoGroup(GroupOf(lumbrookLogo));
	const std::optional<float> logoAlpha =
		logoGroup ? std::optional<float>(logoGroup->alpha) : std::optional<float>();

	std::shared_ptr<engine::Sequence> sequence = engine::Tweens::CreateSequence(GetEngine());
	// The resume and continue-season buttons slide only when shown, as a hidden one would add an
	// idle half second at the default duration. Unlike the intro's offsets, x is an absolute local
	// position here.
	const auto slideTo = [&](const ObjectRef &element, float x, bool onlyWhenShown) {
		engine::SceneObject *object = element.Get();
		if(object && (!onlyWhenShown || object->IsActiveSelf()))
			sequence->Append(engine::Tweens::MoveLocalX(*object, x, slideDuration));
	};
	slideTo(tutorialButton, kSlideDistance, false);
	slideTo(resumeSeasonButton, kSlideDistance, true);
	slideTo(resumeButton, kSlideDistance, true);
	slideTo(startButton, kSlideDistance, false);
	slideTo(boxImage, -kSlideDistance, false);
	slideTo(logo, kSlideDistance, false);
	if(logoGroup)
		sequence->Append(engine::UiTweens::FadeGroup(*logoGroup, 0.f, fadeDuration));
	co_await Play(std::move(sequence));

	// Reached whether the sequence ran out or a tap completed it.
	for(const auto &[element, place] : places)
		if(engine::SceneObject *object = element.Get())
			object->SetLocalPosition(place);
	// The alpha was recorded whenever the group existed at the start, so a group found here has a
	// value to restore.
	if(engine::CanvasGroup *group = logoGroup.Get())
		group->alpha = *logoAlpha;
}

void StartScreen::CompleteSequence()
{
	// The member is emptied before completing, so whatever the completion sets off sees no
	// sequence playing. With nothing running, this completes an empty handle.
	engine::TweenHandle running = std::exchange(animationSequence, {});
	running.Complete();
}

// One axis per step: a nonzero dx slides sideways and dy is ignored, otherwise dy is used. With dx
// 1200, an element resting at x = 100 starts at 1300 and ends at 100.
void StartScreen::AppendSlideIn(
	engine::Sequence &sequence, const ObjectRef &element, float dx, float dy) const
{
	engine::SceneObject *object = element.Get();
	if(!object)
	{
		engine::Log::Write("StartScreen - an element of the title screen is missing; its step is left out");
		return;
	}
	// Runs when the step's turn comes, after this method has returned, so the reference is
	// captured by copy.
	sequence.AppendCallback([element] { Show(element, true); });
	const engine::TweenSettings fromOffset{.relative = true, .from = true};
	sequence.Append(dx != 0.f ? engine::Tweens::MoveLocalX(*object, dx, slideDuration, fromOffset)
							  : engine::Tweens::MoveLocalY(*object, dy, slideDuration, fromOffset));
}

void StartScreen::AppendFadeIn(engine::Sequence &sequence, const ObjectRef &element) const
{
	engine::CanvasGroup *group = GroupOf(element);
	if(!group)
	{
		engine::Log::Write(
			"StartScreen - a faded element of the title screen has no CanvasGroup; it is left out");
		return;
	}
	sequence.AppendCallback([element] { Show(element, true); });
	// Fades from 0 up to the alpha the group has now, so a group left at 0 would stay invisible.
	sequence.Append(engine::UiTweens::FadeGroup(*group, 0.f, fadeDuration, {.from = true}));
}

engine::Task<> StartScreen::Play(std::shared_ptr<engine::Sequence> sequence)
{
	// The local handle keeps the awaited sequence reachable after a tap has emptied the member.
	engine::TweenHandle handle(std::move(sequence));
	animationSequence = handle;
	sequenceFrame = GetEngine().FrameCount();
	co_await handle;
	// A tap that completed it has already let it go; a newer sequence is not this one's.
	if(animationSequence.Get() == handle.Get())
		animationSequence = {};
}

// The full set that the intro hides first. An element added to the screen belongs here too, or it
// would be visible before its step.
std::vector<engine::Ref<engine::SceneObject>> StartScreen::Elements() const
{
	return {toolBar, logo, boxImage, startButton, resumeButton, resumeSeasonButton, tutorialButton,
		lumbrookLogo, congratulationsMessage};
}

// Looked up at each call, so a query installed later is used from the next decision on.
const SavedGameQuery &StartScreen::Saves() const
{
	return SavedGameQuery::Of(GetEngine());
}

}  // namespace gridiron
