// CreditsPanel.cpp
#include "shell/CreditsPanel.h"

#include "engine/CanvasGroup.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/ExternalAddress.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Sequence.h"
#include "engine/Tweens.h"
#include "engine/UiTweens.h"

#include <memory>
#include <string>

namespace gridiron {

namespace {

// Plays the credits as one tween sequence. OnShown starts ShowCredits as a routine, the sequence's
// last callback rewinds the strip and hides the panel, and OnHidden kills a sequence that is still
// playing. Both ends share animationSequence: the callback clears it before hiding, so OnHidden
// then finds nothing to stop. The link buttons go through Visit, which logs the address and opens
// it.
const engine::ComponentRegistry::Registration<CreditsPanel> kCreditsPanelType("CreditsPanel", [](auto &type) {
	type.Field("scrollRect", &CreditsPanel::scrollRect)
		.Field("pauseInterval", &CreditsPanel::pauseInterval)
		.Handler("VisitLumbrookGamesButtonPushed", &CreditsPanel::VisitLumbrookGamesButtonPushed)
		.Handler("VisitOrlinVaskoButtonPushed", &CreditsPanel::VisitOrlinVaskoButtonPushed)
		.Handler("VisitQuenwickButtonPushed", &CreditsPanel::VisitQuenwickButtonPushed);
});

}  // namespace

std::vector<float> CreditsPanel::ScrollStops()
{
	std::vector<float> stops;
	// Adds up in double and narrows when storing. The stops run 0.14125, 0.2825 and so on to
	// 0.98875; an eighth would be 1.13, past the end.
	for(double stop = kScrollStep; stop < 1.; stop += kScrollStep)
		stops.push_back(static_cast<float>(stop));
	return stops;
}

engine::Task<> CreditsPanel::ShowCredits()
{
	auto *group = GetObject().GetComponent<engine::CanvasGroup>();
	engine::ScrollView *view = scrollRect.Get();
	if(!group || !view)
	{
		engine::Log::Write("CreditsPanel.ShowCredits() - the panel needs a CanvasGroup and its scroll view");
		// With no sequence to hide the panel at its end, it has to be hidden here.
		GetObject().SetActive(false);
		co_return;
	}
	std::shared_ptr<engine::Sequence> sequence = engine::Tweens::CreateSequence(GetEngine());
	// With from set, 0 is where the fade starts and the group's present alpha is where it ends, so
	// Rewind must have left that at 1.
	sequence->Append(engine::UiTweens::FadeGroup(*group, 0.f, kFadeInSeconds, {.from = true}));
	sequence->AppendInterval(pauseInterval);
	for(float stop : ScrollStops())
	{
		sequence->Append(engine::Tweens::Fade(*view, &engine::ScrollView::HorizontalNormalizedPosition,
			&engine::ScrollView::SetHorizontalNormalizedPosition, stop, kScrollSeconds));
		sequence->AppendInterval(pauseInterval);
	}
	// With the default pause of 1 second the run lasts 2 + 1 + 7 * (2 + 1) + 1 = 25 seconds.
	sequence->Append(engine::UiTweens::FadeGroup(*group, 0.f, kFadeOutSeconds));
	sequence->AppendCallback([this] {
		// Its own end: nothing left to stop when the panel hides.
		animationSequence = {};
		// Rewinds here because OnHidden skips it once the handle is cleared.
		Rewind();
		GetObject().SetActive(false);
	});
	const engine::TweenHandle running(sequence);
	// The member lets OnHidden reach the run; the routine waits on its own copy, since the
	// callback clears the member.
	animationSequence = running;
	co_await running;
}

void CreditsPanel::VisitLumbrookGamesButtonPushed()
{
	Visit(kLumbrookGamesAddress);
}

void CreditsPanel::VisitOrlinVaskoButtonPushed()
{
	Visit(kOrlinVaskoAddress);
}

void CreditsPanel::VisitQuenwickButtonPushed()
{
	Visit(kQuenwickAddress);
}

void CreditsPanel::OnShown()
{
	StartRoutine(ShowCredits(), "CreditsPanel.ShowCredits");
}

void CreditsPanel::OnHidden()
{
	// Hidden before its end (the scene going away): the strip must not go on moving unseen.
	if(animationSequence.IsPlaying())
	{
		// Killed before rewinding, so that the tween cannot move the strip off its start again.
		animationSequence.Kill();
		Rewind();
	}
	animationSequence = {};
}

void CreditsPanel::Rewind()
{
	if(engine::ScrollView *view = scrollRect.Get())
		view->SetHorizontalNormalizedPosition(0.f);
	if(auto *group = GetObject().GetComponent<engine::CanvasGroup>())
		group->alpha = 1.f;
}

void CreditsPanel::Visit(const char *address)
{
	engine::Log::Write(std::string("CreditsPanel - opening ") + address);
	engine::OpenExternalAddress(GetEngine(), address);
}

}  // namespace gridiron
