// CanvasScaler.h
// Scales its canvas (on the same object) with the screen: the canvas is laid out at the
// reference resolution and one canvas unit covers ScaleFactor() pixels. Where the screen's
// shape differs from the reference, matchWidthOrHeight chooses what is kept: 0 keeps the
// reference width across the screen, 1 the reference height, and values between blend the
// two in log space, so that halving one ratio and doubling the other balance out. In the
// Expand mode the whole reference area stays on screen whatever its shape: the canvas grows
// along the screen's longer side instead of cutting the other.
#pragma once

#include "engine/Component.h"
#include "engine/Vec2.h"

#include <memory>

namespace engine {

class CanvasScaler final : public Component {
public:
	static constexpr Vec2 kReferenceResolution{1920.f, 1200.f};

	enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

	// The scale for a screen of the given pixels; a non-positive size or reference counts as
	// one pixel, and the balance is clamped to 0..1.
	static float ScaleFactorFor(Vec2 screenSize, Vec2 referenceResolution, float matchWidthOrHeight);
	// The scale that keeps the whole reference area on the screen.
	static float ExpandScaleFactorFor(Vec2 screenSize, Vec2 referenceResolution);
	// The scale on the engine's screen now.
	float ScaleFactor() const;

	std::unique_ptr<Component> Clone() const override;

	Vec2 referenceResolution = kReferenceResolution;
	// 0: match the width, 1: match the height.
	float matchWidthOrHeight = 0.f;
	ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
};

}  // namespace engine
