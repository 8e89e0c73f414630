// AdaptingEventSystemDragThreshold.cpp
#include "table/AdaptingEventSystemDragThreshold.h"

#include "engine/ComponentRegistry.h"
#include "engine/EventSystem.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

#include <cmath>
#include <string>

namespace gridiron {

namespace {

// Works out a drag threshold from the screen's density and writes it to an event system. Awake
// finds the event system and, if runOnAwake is set, passes the screen's density to
// UpdatePixelDrag, which leaves the arithmetic to the static PixelDragFor. UpdatePixelDrag can be
// called again with another density, since it starts from the reference values each time and not
// from the last threshold.
const engine::ComponentRegistry::Registration<AdaptingEventSystemDragThreshold> kAdaptingType(
	"AdaptingEventSystemDragThreshold", [](auto &type) {
		type.Field("eventSystem", &AdaptingEventSystemDragThreshold::eventSystem)
			.Field("referenceDPI", &AdaptingEventSystemDragThreshold::referenceDPI)
			.Field("referencePixelDrag", &AdaptingEventSystemDragThreshold::referencePixelDrag)
			.Field("runOnAwake", &AdaptingEventSystemDragThreshold::runOnAwake);
	});

}  // namespace

// referenceDPI has to be non-zero for the quotient to have an int value. Both densities are
// widened to double first, so the division keeps its fraction.
int AdaptingEventSystemDragThreshold::PixelDragFor(
	float screenDpi, int referenceDPI, float referencePixelDrag)
{
	// std::nearbyint rounds half to even in the default rounding mode.
	double pixels = static_cast<double>(referencePixelDrag)
					* (static_cast<double>(screenDpi) / static_cast<double>(referenceDPI));
	// With 5 pixels at 100, a density of 150 gives 7.5 and so 8, while 250 gives 12.5 and so 12.
	return static_cast<int>(std::nearbyint(pixels));
}

void AdaptingEventSystemDragThreshold::UpdatePixelDrag(float screenDpi)
{
	engine::EventSystem *system = eventSystem.Get();
	if(!system)
	{
		engine::Log::Write(
			"Trying to set pixel drag for adapting to screen dpi, but there is no event system "
			"assigned to the script");
		return;
	}
	engine::Log::Write("AdaptingEventSystemDragThreshold.UpdatePixelDrag() - updating pixelDragThreshold");
	system->pixelDragThreshold = PixelDragFor(screenDpi, referenceDPI, referencePixelDrag);
	engine::Log::Write("AdaptingEventSystemDragThreshold.UpdatePixelDrag() - pixelDragThreshold = "
					   + std::to_string(system->pixelDragThreshold));
}

std::unique_ptr<engine::Component> AdaptingEventSystemDragThreshold::Clone() const
{
	return std::make_unique<AdaptingEventSystemDragThreshold>(*this);
}

void AdaptingEventSystemDragThreshold::Awake()
{
	// An event system set in the scene wins over the object's own. The search runs even when
	// runOnAwake is off, so a later UpdatePixelDrag has its target.
	if(!eventSystem)
		if(auto *own = GetObject().GetComponent<engine::EventSystem>())
			eventSystem = *own;
	if(runOnAwake)
		UpdatePixelDrag(engine::Screen::Of(GetEngine()).Dpi());
}

}  // namespace gridiron
