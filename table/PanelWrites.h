// PanelWrites.h
// Writes to a dialog's scene references that a scene may leave unset: a label's text, a
// panel's colour, an object (or a component's object) shown or hidden. An unset or destroyed reference is
// skipped, so a panel laid out without one of its parts still shows the rest.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

#include <string>
#include <utility>

namespace gridiron {

inline void SetText(const engine::Ref<engine::Text> &label, std::string text)
{
	if(engine::Text *target = label.Get())
		target->text = std::move(text);
}

inline void SetColor(const engine::Ref<engine::Image> &panel, engine::Color color)
{
	if(engine::Image *target = panel.Get())
		target->color = color;
}

inline void SetShown(engine::SceneObject *object, bool shown)
{
	if(object)
		object->SetActive(shown);
}

inline void SetShown(engine::Component *component, bool shown)
{
	if(component)
		component->GetObject().SetActive(shown);
}

inline void SetShown(const engine::Ref<engine::SceneObject> &object, bool shown)
{
	SetShown(object.Get(), shown);
}

}  // namespace gridiron
