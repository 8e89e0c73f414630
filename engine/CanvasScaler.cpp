// CanvasScaler.cpp
#include "engine/CanvasScaler.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

const ComponentRegistry::Registration<CanvasScaler> kCanvasScalerType("CanvasScaler", [](auto &type) {
	type.Field("referenceResolution", &CanvasScaler::referenceResolution)
		.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
});

}  // namespace

float CanvasScaler::ScaleFactorFor(Vec2 screenSize, Vec2 reference, float match)
{
	auto ratio = [](float screen, float ref) { return std::max(screen, 1.f) / std::max(ref, 1.f); };
	// A NaN balance fails both comparisons of clamp's definition; treat it as 0.
	float balance = match >= 0.f ? std::min(match, 1.f) : 0.f;
	float logWidth = std::log2(ratio(screenSize.x, reference.x));
	float logHeight = std::log2(ratio(screenSize.y, reference.y));
	return std::exp2(logWidth + (logHeight - logWidth) * balance);
}

float CanvasScaler::ScaleFactor() const
{
	const Screen &screen = Screen::Of(GetEngine());
	return ScaleFactorFor({static_cast<float>(screen.Width()), static_cast<float>(screen.Height())},
		referenceResolution, matchWidthOrHeight);
}

std::unique_ptr<Component> CanvasScaler::Clone() const
{
	return std::make_unique<CanvasScaler>(*this);
}

}  // namespace engine
