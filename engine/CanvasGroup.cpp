// CanvasGroup.cpp
#include "engine/CanvasGroup.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

#include <algorithm>

namespace engine {

namespace {

// Registers the group's fields by name and answers what the groups around an object add up to.
// Each of the three queries starts from a neutral value and folds one field into it through
// ForEachGroup, which climbs from the object itself to its root. No result is kept, so a changed
// field or parent counts from the next call on.
const ComponentRegistry::Registration<CanvasGroup> kCanvasGroupType("CanvasGroup", [](auto &type) {
	type.Field("alpha", &CanvasGroup::alpha)
		.Field("interactable", &CanvasGroup::interactable)
		.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
});

}  // namespace

namespace {

template <class Visit>
void ForEachGroup(const SceneObject &object, Visit &&visit)
{
	for(const SceneObject *at = &object; at; at = at->GetParent())
		at->ForEachComponent<const CanvasGroup>([&visit](const CanvasGroup &group) {
			if(group.IsEnabled())
				visit(group);
		});
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject &object)
{
	float alpha = 1.f;
	// Each alpha is clamped before it multiplies: 0.5 below 3 gives 0.5, not 1.5.
	ForEachGroup(object, [&alpha](const CanvasGroup &group) { alpha *= std::clamp(group.alpha, 0.f, 1.f); });
	return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject &object)
{
	bool allowed = true;
	ForEachGroup(object, [&allowed](const CanvasGroup &group) { allowed = allowed && group.interactable; });
	return allowed;
}

bool CanvasGroup::BlocksRaycasts(const SceneObject &object)
{
	bool blocks = true;
	ForEachGroup(object, [&blocks](const CanvasGroup &group) { blocks = blocks && group.blocksRaycasts; });
	return blocks;
}

std::unique_ptr<Component> CanvasGroup::Clone() const
{
	return std::make_unique<CanvasGroup>(*this);
}

}  // namespace engine
