// SettingsSlider.cpp
#include "shell/SettingsSlider.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "shell/Settings.h"

namespace gridiron {

// On release, finds the panel on the referenced object and passes it to the subclass's Report; an
// empty reference or an object without the panel is logged and nothing is reported.
void SettingsSlider::OnPointerUp(const engine::EventSystemPointer &pointer)
{
	(void)pointer;
	engine::SceneObject *object = settings.Get();
	Settings *panel = object ? object->GetComponent<Settings>() : nullptr;
	if(!panel)
	{
		engine::Log::Write("SettingsSlider - slider \"" + GetObject().GetName() + "\" has no settings panel");
		return;
	}
	Report(*panel);
}

}  // namespace gridiron
