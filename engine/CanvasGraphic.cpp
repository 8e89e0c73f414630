// CanvasGraphic.cpp
#include "engine/CanvasGraphic.h"

#include "engine/CanvasGroup.h"
#include "engine/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasGraphic::RenderedAlpha() const
{
	return ColorAlpha() * CanvasGroup::EffectiveAlpha(GetObject());
}

bool CanvasGraphic::IsRaycastable() const
{
	return raycastTarget && IsEnabled() && IsAttached() && GetObject().IsActiveInHierarchy();
}

float CanvasGraphic::ColorAlpha() const
{
	return static_cast<float>(color.a) / 255.f;
}

void CanvasGraphic::SetColorAlpha(float alpha)
{
	// NaN lands on 0 rather than on an undefined conversion.
	float clamped = alpha >= 0.f ? std::min(alpha, 1.f) : 0.f;
	color.a = static_cast<std::uint8_t>(std::lround(clamped * 255.f));
}

}  // namespace engine
