// StartOfOvertimeNotify.cpp
#include "table/StartOfOvertimeNotify.h"

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "engine/UiTweens.h"
#include "table/UIPromptAnimations.h"

#include <cstddef>
#include <stdexcept>

namespace gridiron {

namespace {

// Shows the overtime notice and, on request, swaps its announcement for four rules panels that
// fade in one by one. ShowDialog resets what an earlier showing left behind, and the two button
// handlers start the reveal or the close as routines on gameControl. Both meet in the reveal
// handle and the tween slots, which StopReveal ends. ShowDialog has to come first, because the
// reveal takes its target alphas from the values read there.
const engine::ComponentRegistry::Registration<StartOfOvertimeNotify> kStartOfOvertimeNotifyType(
	"StartOfOvertimeNotify", [](auto &type) {
		type.Field("fadeOutDuration", &StartOfOvertimeNotify::fadeOutDuration)
			.Field("fadeInDuration", &StartOfOvertimeNotify::fadeInDuration)
			.Field("rulesRefresherButton", &StartOfOvertimeNotify::rulesRefresherButton)
			.Field("continueButton", &StartOfOvertimeNotify::continueButton)
			.Field("contentPanel", &StartOfOvertimeNotify::contentPanel)
			.Field("rulesRefreshmentPanel", &StartOfOvertimeNotify::rulesRefreshmentPanel)
			.Field("startYardsAndCardsPanel", &StartOfOvertimeNotify::startYardsAndCardsPanel)
			.Field("simultaneousPanel", &StartOfOvertimeNotify::simultaneousPanel)
			.Field("noAudibles", &StartOfOvertimeNotify::noAudibles)
			.Field("firstTeamPanel", &StartOfOvertimeNotify::firstTeamPanel)
			.Field("gameControl", &StartOfOvertimeNotify::gameControl)
			.Handler("RulesRefresherButtonPressed", &StartOfOvertimeNotify::RulesRefresherButtonPressed)
			.Handler("CloseButtonPressed", &StartOfOvertimeNotify::CloseButtonPressed);
	});

}  // namespace

engine::Task<> StartOfOvertimeNotify::ShowDialog()
{
	StopReveal();
	const std::array<engine::CanvasGroup *, 4> rules = RulesPanels();
	// Read once, before a reveal has faded the panels; from then on the stored values are what the
	// panels are put back to.
	if(!rulesAlphasRead)
	{
		for(std::size_t i = 0; i < rules.size(); ++i)
			rulesAlphas[i] = rules[i]->alpha;
		rulesAlphasRead = true;
	}

	rulesRefresherButton->interactable = true;
	continueButton->interactable = true;
	// An earlier reveal left the button and the announcement at alpha 0, and StopReveal restores
	// only the rules panels.
	RulesButtonGroup().alpha = 1.f;
	contentPanel->alpha = 1.f;

	rulesRefreshmentPanel->SetActive(false);
	for(engine::CanvasGroup *panel : rules)
		panel->GetObject().SetActive(false);
	contentPanel->GetObject().SetActive(true);
	GetObject().SetActive(true);
	co_await GetObject().GetComponent<UIPromptAnimations>()->SlideInLeft();
}

engine::Task<> StartOfOvertimeNotify::ShowRulesRefresher()
{
	// Faded out, the button would still take presses and start the reveal over.
	rulesRefresherButton->interactable = false;
	fades[0] = engine::UiTweens::FadeGroup(RulesButtonGroup(), 0.f, fadeOutDuration);
	fades[1] = engine::UiTweens::FadeGroup(*contentPanel, 0.f, fadeOutDuration);
	// Both fades start together and last equally long, so waiting for the second covers the first.
	co_await fades[1];

	rulesRefreshmentPanel->SetActive(true);
	const std::array<engine::CanvasGroup *, 4> rules = RulesPanels();
	for(std::size_t i = 0; i < rules.size(); ++i)
	{
		// The fade below runs from 0 up to the alpha the panel has when it starts, so the resting
		// value must be in place first.
		rules[i]->alpha = rulesAlphas[i];
		rules[i]->GetObject().SetActive(true);
		fades[2 + i] = engine::UiTweens::FadeGroup(*rules[i], 0.f, fadeInDuration, {.from = true});
		// Waiting inside the loop makes the panels follow each other: with the default durations
		// they start at 0.5, 1.5, 2.5 and 3.5, and the last is done at 4.5.
		co_await fades[2 + i];
	}
}

engine::Task<> StartOfOvertimeNotify::HideDialog()
{
	// Off before the slide begins, so neither button can start another routine while the notice
	// moves out.
	rulesRefresherButton->interactable = false;
	continueButton->interactable = false;
	StopReveal();
	co_await GetObject().GetComponent<UIPromptAnimations>()->SlideOutRight();
}

void StartOfOvertimeNotify::RulesRefresherButtonPressed()
{
	// The handle is kept so that a close or a new showing can stop the reveal midway.
	reveal = gameControl->StartRoutine(ShowRulesRefresher(), "StartOfOvertimeNotify.ShowRulesRefresher");
}

void StartOfOvertimeNotify::CloseButtonPressed()
{
	gameControl->StartRoutine(HideDialog(), "StartOfOvertimeNotify.HideDialog");
}

std::array<engine::CanvasGroup *, 4> StartOfOvertimeNotify::RulesPanels() const
{
	// The order also fixes the indices: panel i has its alpha in rulesAlphas[i] and its tween in
	// fades[2 + i].
	std::array<engine::CanvasGroup *, 4> panels = {
		startYardsAndCardsPanel.Get(), simultaneousPanel.Get(), noAudibles.Get(), firstTeamPanel.Get()};
	for(engine::CanvasGroup *panel : panels)
		if(!panel)
			throw std::logic_error("StartOfOvertimeNotify - a rules panel is not set in the scene");
	return panels;
}

engine::CanvasGroup &StartOfOvertimeNotify::RulesButtonGroup() const
{
	auto *group = rulesRefresherButton->GetObject().GetComponent<engine::CanvasGroup>();
	if(!group)
		throw std::logic_error("StartOfOvertimeNotify - the rules button has no group alpha");
	return *group;
}

void StartOfOvertimeNotify::StopReveal()
{
	// The routine goes first, so it is no longer waiting on a tween when that is killed and cannot
	// move on to the next panel.
	reveal.Stop();
	for(engine::TweenHandle &fade : fades)
	{
		fade.Kill();
		fade = {};
	}
	// Before the first showing rulesAlphas holds zeros, and writing them would make the panels
	// invisible.
	if(rulesAlphasRead)
	{
		const std::array<engine::CanvasGroup *, 4> rules = RulesPanels();
		for(std::size_t i = 0; i < rules.size(); ++i)
			rules[i]->alpha = rulesAlphas[i];
	}
}

}  // namespace gridiron
