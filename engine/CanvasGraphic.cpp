// CanvasGraphic.cpp
#include "engine/CanvasGraphic.h"

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Whether the nearest button at or above the object is switched off.
bool UnderDisabledButton(const SceneObject &object)
{
	for(const SceneObject *at = &object; at; at = at->GetParent())
		if(const Button *button = at->GetComponent<Button>())
			return !button->interactable || !button->IsEnabled();
	return false;
}

}  // namespace

float CanvasGraphic::RenderedAlpha() const
{
	const float alpha = ColorAlpha() * CanvasGroup::EffectiveAlpha(GetObject());
	return UnderDisabledButton(GetObject()) ? alpha * kDisabledAlpha : alpha;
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
