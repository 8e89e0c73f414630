// BonusYardageStages.cpp
#include "table/BonusYardageStages.h"

#include "core/GameControl.h"
#include "core/TeamInfo.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/UiTweens.h"
#include "table/UIPromptAnimations.h"

namespace gridiron {

// Supplies the building blocks of the bonus notices: small setters that prepare a panel while it
// is hidden, and coroutines that reveal it. The class keeps no state, so the caller decides the
// order and awaits each step before the next. Missing panels, images and marks are skipped, which
// lets a notice run on with part of its scene absent; the notice object itself must exist.
void BonusYardageStages::SetPanelColor(const engine::Ref<engine::SceneObject> &panel, engine::Color color)
{
	engine::SceneObject *target = panel.Get();
	if(!target || target->ChildCount() == 0)
		return;
	if(auto *image = target->GetChild(0).GetComponent<engine::Image>())
		image->color = color;
}

void BonusYardageStages::SetPanelText(const engine::Ref<engine::SceneObject> &panel, const std::string &text)
{
	if(engine::SceneObject *target = panel.Get())
		if(auto *label = target->GetComponentInChildren<engine::Text>(true))
			label->text = text;
}

void BonusYardageStages::SetShown(const engine::Ref<engine::SceneObject> &object, bool shown)
{
	if(engine::SceneObject *target = object.Get())
		target->SetActive(shown);
}

// This switches the whole scene object that holds the image, so its children go with it.
void BonusYardageStages::SetShown(const engine::Ref<engine::Image> &image, bool shown)
{
	if(engine::Image *target = image.Get())
		target->GetObject().SetActive(shown);
}

engine::Color BonusYardageStages::OffenceColor(const GameControl &control)
{
	return TeamInfo::GetTeamBackgroundColor(control.GetTeam(control.GetOffensiveTeam()));
}

engine::Task<> BonusYardageStages::SlideInFromLeft(
	engine::Ref<engine::SceneObject> panel, float distance, double duration)
{
	// Without a panel the task ends at once, and the caller's sequence goes on without waiting for
	// the duration.
	if(!panel)
		co_return;
	panel->SetActive(true);
	// The offset is where the move starts, not where it ends: a panel at x = 100 with distance 340
	// begins at -240 and comes to rest at 100.
	co_await engine::Tweens::MoveLocalX(*panel, -distance, duration, {.relative = true, .from = true});
}

engine::Task<> BonusYardageStages::FadeHighlighter(engine::Ref<engine::Image> runMark,
	engine::Ref<engine::Image> passMark, PlayerCard::PlayType playType, double duration)
{
	// Only a pass picks the pass mark; any other play type falls to the run mark.
	engine::Ref<engine::Image> mark = playType == PlayerCard::PlayType::Pass ? passMark : runMark;
	if(!mark)
		co_return;
	mark->GetObject().SetActive(true);
	co_await engine::UiTweens::FadeMaterial(*mark, 0.f, duration, {.from = true});
}

engine::Task<> BonusYardageStages::SlideNoticeIn(engine::Ref<engine::SceneObject> notice)
{
	notice->SetActive(true);
	// A notice without UIPromptAnimations simply appears in its place.
	if(auto *animations = notice->GetComponent<UIPromptAnimations>())
		co_await animations->SlideInLeft();
}

engine::Task<> BonusYardageStages::SlideNoticeOut(
	engine::Ref<engine::SceneObject> notice, engine::Ref<GameControl> control)
{
	// The slide out needs both the animations and the control that runs it. If either is absent
	// the notice is switched off at once, so that it can't stay on the table.
	auto *animations = notice->GetComponent<UIPromptAnimations>();
	if(animations && control)
		co_await control->StartRoutine(animations->SlideOutLeft(), "BonusYardage.SlideOutLeft");
	else
		notice->SetActive(false);
}

}  // namespace gridiron
