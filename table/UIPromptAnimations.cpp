// UIPromptAnimations.cpp
#include "table/UIPromptAnimations.h"

#include "engine/CanvasGroup.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/TweenHandle.h"
#include "engine/Tweens.h"
#include "engine/UIRect.h"
#include "engine/UiTweens.h"

#include <charconv>
#include <string>

namespace gridiron {

namespace {

// Moves, fades and scales the panel it sits on, so that a caller awaits one routine to bring it on
// or take it off. The in-routines start from a displaced, transparent or zero-size state and run
// towards the state the panel is in, which must therefore be the resting one. The out-routines
// animate away and, if the component still exists afterwards, hide the panel and restore that
// state for the next showing.
const engine::ComponentRegistry::Registration<UIPromptAnimations> kUIPromptAnimationsType(
	"UIPromptAnimations", [](auto &type) {
		type.Field("originalLocation", &UIPromptAnimations::originalLocation)
			.Field("slideDuration", &UIPromptAnimations::slideDuration)
			.Field("growShrinkDuration", &UIPromptAnimations::growShrinkDuration)
			.Field("fadeInDuration", &UIPromptAnimations::fadeInDuration)
			.Field("fadeOutDuration", &UIPromptAnimations::fadeOutDuration)
			.Field("horizontalSlideBuffer", &UIPromptAnimations::horizontalSlideBuffer)
			.Field("soundAudio", &UIPromptAnimations::soundAudio)
			.Field("playSound", &UIPromptAnimations::playSound)
			.Field("fadeInSound", &UIPromptAnimations::fadeInSound, SoundAudio::SoundNames())
			.Field("fadeOutSound", &UIPromptAnimations::fadeOutSound, SoundAudio::SoundNames())
			.Field("slideInSound", &UIPromptAnimations::slideInSound, SoundAudio::SoundNames());
	});

// A real as the log writes it: the shortest decimal that reads back the same, no exponent.
std::string FormatReal(float value)
{
	// Fixed notation takes 39 digits for the largest float and about 50 characters for the
	// tiniest, so 64 hold any value.
	char digits[64];
	auto result = std::to_chars(digits, digits + sizeof(digits), value, std::chars_format::fixed);
	return result.ec == std::errc() ? std::string(digits, result.ptr) : std::string("?");
}

// The fades need a group alpha; a panel without one is a content fault, reported once per call.
engine::CanvasGroup *FindGroup(engine::SceneObject &panel, const char *caller)
{
	auto *group = panel.GetComponent<engine::CanvasGroup>();
	if(!group)
		engine::Log::Write(std::string("UIPromptAnimations.") + caller + "() - panel \"" + panel.GetName()
						   + "\" has no CanvasGroup to fade");
	return group;
}

}  // namespace

float UIPromptAnimations::HorizontalSlideOffset(float buffer, int screenWidthPixels, float panelWidthUnits)
{
	// With a buffer of 200, a screen of 1920 and a panel of 600 this is 200 + 960 + 300 = 1460.
	return buffer + 0.5f * static_cast<float>(screenWidthPixels) + 0.5f * panelWidthUnits;
}

float UIPromptAnimations::HorizontalSlideOffset() const
{
	// A panel without a layout counts as having no width, which leaves the buffer and half the
	// screen.
	std::optional<engine::UIRect::Layout> layout = engine::UIRect::LayoutOf(GetObject());
	float panelWidth = layout ? layout->area.Width() : 0.f;
	return HorizontalSlideOffset(horizontalSlideBuffer, engine::Screen::Of(GetEngine()).Width(), panelWidth);
}

engine::Task<> UIPromptAnimations::SlideInLeft()
{
	float offset = HorizontalSlideOffset();
	engine::Log::Write("UIPromptAnimations.SlideInLeft() - offset = " + FormatReal(offset));
	PlayPanelSound(slideInSound);
	// The relative move with from set makes the present position the goal: with offset 1460 a
	// panel resting at x = 0 starts at -1460 and returns to 0.
	co_await engine::Tweens::MoveLocalX(
		GetObject(), -offset, slideDuration, {.relative = true, .from = true});
}

engine::Task<> UIPromptAnimations::SlideInTop()
{
	PlayPanelSound(slideInSound);
	co_await engine::Tweens::MoveLocalY(
		GetObject(), kTopSlideDistance, slideDuration, {.relative = true, .from = true});
}

engine::Task<> UIPromptAnimations::SlideOutLeft()
{
	co_await SlideOutSideways(-1.f, "SlideOutLeft");
}

engine::Task<> UIPromptAnimations::SlideOutRight()
{
	co_await SlideOutSideways(1.f, nullptr);
}

engine::Task<> UIPromptAnimations::SlideOutTop()
{
	engine::Ref<UIPromptAnimations> self(*this);
	// The place is saved before the move because HideAndRestore needs it afterwards. Each
	// out-slide overwrites it, so one must start with the panel at rest.
	originalLocation = GetObject().LocalPosition();
	co_await engine::Tweens::MoveLocalY(GetObject(), kTopSlideDistance, slideDuration);
	if(self)
		HideAndRestore();
}

engine::Task<> UIPromptAnimations::FadeIn()
{
	PlayPanelSound(fadeInSound);
	engine::CanvasGroup *group = FindGroup(GetObject(), "FadeIn");
	if(!group)
		co_return;
	// The fade runs from 0 up to the alpha the group has now, which is why FadeOut sets it back to
	// 1.
	co_await engine::UiTweens::FadeGroup(*group, 0.f, fadeInDuration, {.from = true});
}

engine::Task<> UIPromptAnimations::FadeOut()
{
	engine::Ref<UIPromptAnimations> self(*this);
	PlayPanelSound(fadeOutSound);
	engine::Ref<engine::CanvasGroup> group(FindGroup(GetObject(), "FadeOut"));
	// Without a group there is nothing to fade, and the panel is hidden at once.
	if(group)
		co_await engine::UiTweens::FadeGroup(*group, 0.f, fadeOutDuration);
	if(!self)
		co_return;
	if(group)
		group->alpha = 1.f;
	GetObject().SetActive(false);
}

engine::Task<> UIPromptAnimations::GrowIn()
{
	// Grows from zero to the present scale, so it relies on ShrinkOut having put the scale back.
	co_await engine::Tweens::Scale(GetObject(), engine::Vec3{0.f, 0.f, 0.f}, growShrinkDuration,
		{.ease = engine::Ease::OutQuad, .from = true});
}

engine::Task<> UIPromptAnimations::ShrinkOut()
{
	engine::Ref<UIPromptAnimations> self(*this);
	// The length is the fixed constant; growShrinkDuration affects GrowIn alone.
	co_await engine::Tweens::Scale(GetObject(), 0.f, kShrinkOutDuration, {.ease = engine::Ease::OutQuad});
	if(!self)
		co_return;
	GetObject().SetActive(false);
	GetObject().SetLocalScale(1.f);
}

std::unique_ptr<engine::Component> UIPromptAnimations::Clone() const
{
	return std::make_unique<UIPromptAnimations>(*this);
}

void UIPromptAnimations::RemapReferences(const engine::CloneMap &map)
{
	engine::ComponentRegistry::Global().RemapReferences(*this, map);
}

engine::Task<> UIPromptAnimations::SlideOutSideways(float direction, const char *logName)
{
	engine::Ref<UIPromptAnimations> self(*this);
	float offset = HorizontalSlideOffset();
	if(logName)
		engine::Log::Write(
			std::string("UIPromptAnimations.") + logName + "() - offset = " + FormatReal(offset));
	originalLocation = GetObject().LocalPosition();
	// InBack first draws the panel slightly the other way before it leaves.
	co_await engine::Tweens::MoveLocalX(
		GetObject(), direction * offset, slideDuration, {.ease = engine::Ease::InBack, .relative = true});
	if(self)
		HideAndRestore();
}

void UIPromptAnimations::HideAndRestore()
{
	// The panel is hidden before it jumps back, so the jump is not seen.
	GetObject().SetActive(false);
	GetObject().SetLocalPosition(originalLocation);
}

void UIPromptAnimations::PlayPanelSound(SoundAudio::Sounds sound) const
{
	if(!playSound)
		return;
	if(SoundAudio *player = soundAudio.Get())
		player->Play(sound);
}

}  // namespace gridiron
