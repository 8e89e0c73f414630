// CanvasGroup.h
// Settings over a panel and everything under it: an alpha that multiplies into the alpha of
// every graphic below (groups nest by multiplying), an interactable flag that switches off
// every button and slider below, and blocksRaycasts, which when off lets pointers pass
// through the whole subtree as if it were not there. A disabled group has no effect.
#pragma once

#include "engine/Component.h"

#include <memory>

namespace engine {

class SceneObject;

class CanvasGroup final : public Component {
public:
	// What the groups on the object and its ancestors make of it.
	static float EffectiveAlpha(const SceneObject &object);
	static bool AllowsInteraction(const SceneObject &object);
	static bool BlocksRaycasts(const SceneObject &object);

	std::unique_ptr<Component> Clone() const override;

	float alpha = 1.f;
	bool interactable = true;
	bool blocksRaycasts = true;
};

}  // namespace engine
