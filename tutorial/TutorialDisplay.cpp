// TutorialDisplay.cpp
#include "tutorial/TutorialDisplay.h"

#include <array>
#include <cstddef>

namespace gridiron {

namespace {

// Canvas units. The three layouts over the middle of the table share the dialog's place.
constexpr engine::Vec3 kPreviewDialog{-78.9f, 202.4f, -195.f};
constexpr engine::Vec2 kPreviewText{26.f, -236.f};
constexpr engine::Vec2 kPreviewTextSize{429.f, 434.1f};
constexpr engine::Vec3 kPreviewButtons{-621.f, -550.f, 0.f};
constexpr engine::Vec2 kWideText{457.4f, -57.f};
constexpr engine::Vec2 kWideTextSize{900.f, 170.3f};
constexpr engine::Vec3 kWideButtons{-82.f, -234.f, 0.f};

const std::array<TutorialLayout, 10> kLayouts = {{
	// Hands
	{engine::Vec3{-11.f, 39.f, -195.f}, kWideText, kWideTextSize, kWideButtons, true, {}},
	// PlayPreview1
	{kPreviewDialog, kPreviewText, kPreviewTextSize, kPreviewButtons, false, {}},
	// PlayPreview2
	{kPreviewDialog, kPreviewText, kPreviewTextSize, kPreviewButtons, false, {}},
	// CoinFlip: only the text panel, and the coin picture and the question moved aside for it.
	{{}, engine::Vec2{120.f, -134.f}, engine::Vec2{264.f, 254.7f}, {}, false,
		CoinTossPlaces{225.f, engine::Vec2{-155.f, 206.f}, engine::Vec2{510.f, 176.f}}},
	// CardCloseup
	{engine::Vec3{-89.f, 125.f, -195.f}, engine::Vec2{299.f, -19.f}, engine::Vec2{542.3f, 307.f},
		engine::Vec3{-394.f, -266.f, 0.f}, false, {}},
	// FieldGoal: only the dialog.
	{engine::Vec3{-26.f, 155.f, -195.f}, {}, {}, {}, false, {}},
	// SelectAudible
	{kPreviewDialog, kPreviewText, kPreviewTextSize, kPreviewButtons, false, {}},
	// SelectAudibleRight
	{engine::Vec3{702.f, 202.4f, -195.f}, kPreviewText, kPreviewTextSize, engine::Vec3{-707.f, -552.f, 0.f},
		false, {}},
	// Bottom
	{engine::Vec3{-11.f, -211.f, -195.f}, kWideText, kWideTextSize, kWideButtons, true, {}},
	// Top
	{engine::Vec3{-11.f, 182.f, -195.f}, engine::Vec2{457.4f, 69.7f}, engine::Vec2{900.f, 143.5f},
		engine::Vec3{-82.f, -94.f, 0.f}, false, {}},
}};

}  // namespace

std::optional<TutorialLayout> TutorialLayout::For(TutorialDisplay display)
{
	auto index = static_cast<std::size_t>(display);
	if(index >= kLayouts.size())
		return std::nullopt;
	return kLayouts[index];
}

}  // namespace gridiron
