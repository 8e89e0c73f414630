// DialogSteps.cpp
#include "table/DialogSteps.h"

#include "core/TeamInfo.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/UiTweens.h"
#include "engine/Wait.h"
#include "engine/WhenAny.h"

#include <cmath>
#include <cstdio>
#include <functional>

namespace gridiron {

// Small stateless steps from which dialogs build their reveals. The setters and fades skip an
// unset reference, so a dialog may lack a panel, button or mark. The fades activate their object
// first and then tween from 0 to the alpha it already has; RevealPanels strings such steps
// together with pauses, and StageUnlessClosed can end a reveal early.
void DialogSteps::SetOwnColor(const engine::Ref<engine::SceneObject> &panel, engine::Color color)
{
	if(engine::SceneObject *target = panel.Get())
		if(auto *image = target->GetComponent<engine::Image>())
			image->color = color;
}

void DialogSteps::SetInteractable(const engine::Ref<engine::Button> &button, bool interactable)
{
	if(engine::Button *target = button.Get())
		target->interactable = interactable;
}

void DialogSteps::ShiftX(engine::SceneObject &object, float dx)
{
	engine::Vec3 position = object.LocalPosition();
	position.x += dx;
	object.SetLocalPosition(position);
}

engine::Color DialogSteps::TeamColor(const GameControl &control, GameControl::Players team)
{
	return TeamInfo::GetTeamBackgroundColor(control.GetTeam(team));
}

engine::Task<> DialogSteps::FadeInGroup(engine::Ref<engine::SceneObject> panel, double duration)
{
	if(!panel)
		co_return;
	panel->SetActive(true);
	// A panel without a CanvasGroup simply appears, with no wait.
	if(auto *group = panel->GetComponent<engine::CanvasGroup>())
		co_await engine::UiTweens::FadeGroup(*group, 0.f, duration, {.from = true});
}

engine::Task<> DialogSteps::FadeInMark(engine::Ref<engine::SceneObject> mark, double duration)
{
	if(!mark)
		co_return;
	mark->SetActive(true);
	if(auto *image = mark->GetComponent<engine::Image>())
		co_await engine::UiTweens::FadeMaterial(*image, 0.f, duration, {.from = true});
}

engine::Task<bool> DialogSteps::StageUnlessClosed(
	engine::Task<> stage, engine::Ref<engine::SceneObject> notice)
{
	// The stage starts first, so a slide-in shows the notice before the watch looks.
	auto closed = [notice] { return !notice || !notice->IsActiveSelf(); };
	// The condition is a parameter, not a capture: a coroutine keeps its parameters in its own
	// frame, while captures would die with the lambda object.
	auto watch = [](std::function<bool()> condition) -> engine::Task<> { co_await engine::Until(condition); };
	co_await engine::WhenAny(std::move(stage), watch(closed));
	// Asked afresh, because the race does not tell which side ended first; a stage that finished
	// on a notice since closed also answers true.
	co_return closed();
}

engine::Task<> DialogSteps::Pause(double seconds)
{
	co_await engine::Seconds(seconds);
}

engine::Task<> DialogSteps::RevealPanels(engine::Ref<engine::SceneObject> mark,
	std::vector<StagedPanel> panels, double pause, double slide, double fade)
{
	co_await engine::Seconds(pause);
	co_await FadeInMark(mark, fade);
	for(StagedPanel &staged : panels)
	{
		// The pause comes before the check, so an unset panel still takes up its time in the
		// sequence.
		co_await engine::Seconds(pause);
		if(staged.panel)
		{
			staged.panel->SetActive(true);
			// The panel starts its offset away and ends at its own place: resting at x 100 with
			// offset -300, it slides from -200 to 100.
			co_await engine::Tweens::MoveLocalX(
				*staged.panel, staged.offset, slide, {.relative = true, .from = true});
		}
	}
	co_await engine::Seconds(pause);
}

std::string DialogSteps::FormatChance(float chance)
{
	// Rounded to whole tenths before the format is chosen: 66.67 becomes 667 and prints "66.7",
	// while 49.96 becomes 500 and prints "50", not "50.0".
	const double tenths = std::round(static_cast<double>(chance) * 10.);
	char text[32];
	if(std::fmod(tenths, 10.) == 0.)
		std::snprintf(text, sizeof text, "%.0f", tenths / 10.);
	else
		std::snprintf(text, sizeof text, "%.1f", tenths / 10.);
	return text;
}

}  // namespace gridiron
