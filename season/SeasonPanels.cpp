// SeasonPanels.cpp
#include "season/SeasonPanels.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace gridiron {

// Sets text and colour on scene panels, finding the component afresh on each call, so no pointer
// outlives a change to the panel.
void SeasonPanels::SetLabel(const engine::Ref<engine::SceneObject> &panel, std::string text)
{
	if(engine::SceneObject *object = panel.Get())
		if(auto *label = object->GetComponentInChildren<engine::Text>(true))
			label->text = std::move(text);
}

void SeasonPanels::SetFirstChildColor(const engine::Ref<engine::SceneObject> &panel, engine::Color color)
{
	engine::SceneObject *object = panel.Get();
	// The count is tested first because GetChild(0) needs a child to return.
	if(!object || object->ChildCount() == 0)
		return;
	if(auto *image = object->GetChild(0).GetComponent<engine::Image>())
		image->color = color;
}

}  // namespace gridiron
