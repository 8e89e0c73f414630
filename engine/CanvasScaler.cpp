// CanvasScaler.cpp
#include "engine/CanvasScaler.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Turns the screen's size into a single scale and registers the fields that steer it.
// ScaleFactor() reads the screen anew on each call and passes its size to one of two static
// functions, which depend on their arguments alone. Both compare screen and reference through
// Ratio(), axis by axis.
const EnumNames<CanvasScaler::ScreenMatchMode> kModeNames = {
	{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
	{"Expand", CanvasScaler::ScreenMatchMode::Expand}};

const ComponentRegistry::Registration<CanvasScaler> kCanvasScalerType("CanvasScaler", [](auto &type) {
	type.Field("referenceResolution", &CanvasScaler::referenceResolution)
		.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
		.Field("screenMatchMode", &CanvasScaler::screenMatchMode, kModeNames);
});

float Ratio(float screen, float reference)
{
	// The floor of 1 on both sides prevents a division by zero and keeps the ratio above 0, where
	// log2 is finite.
	return std::max(screen, 1.f) / std::max(reference, 1.f);
}

}  // namespace

float CanvasScaler::ScaleFactorFor(Vec2 screenSize, Vec2 reference, float match)
{
	// A NaN balance fails both comparisons of clamp's definition; treat it as 0.
	float balance = match >= 0.f ? std::min(match, 1.f) : 0.f;
	float logWidth = std::log2(Ratio(screenSize.x, reference.x));
	float logHeight = std::log2(Ratio(screenSize.y, reference.y));
	// Ratios 2 and 0.5 at balance 0.5 have logs 1 and -1, which meet at 0: scale 1, where a plain
	// average gives 1.25.
	return std::exp2(logWidth + (logHeight - logWidth) * balance);
}

float CanvasScaler::ExpandScaleFactorFor(Vec2 screenSize, Vec2 reference)
{
	// 1920x1080 against 1920x1200 gives 1 and 0.9; at 0.9 the canvas is about 2133 by 1200 units.
	return std::min(Ratio(screenSize.x, reference.x), Ratio(screenSize.y, reference.y));
}

float CanvasScaler::ScaleFactor() const
{
	const Screen &screen = Screen::Of(GetEngine());
	const Vec2 size{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
	if(screenMatchMode == ScreenMatchMode::Expand)
		return ExpandScaleFactorFor(size, referenceResolution);
	return ScaleFactorFor(size, referenceResolution, matchWidthOrHeight);
}

std::unique_ptr<Component> CanvasScaler::Clone() const
{
	return std::make_unique<CanvasScaler>(*this);
}

}  // namespace engine
