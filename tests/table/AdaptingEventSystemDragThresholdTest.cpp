// AdaptingEventSystemDragThresholdTest.cpp
// The UI drag threshold scaled by the screen's density: rounding half to even, an unknown
// density counted as 96, the event system taken from the component's own object, and the
// warning when there is none.
#include "table/AdaptingEventSystemDragThreshold.h"

#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/LogCapture.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

#include <gtest/gtest.h>

namespace gridiron::test {
namespace {

// Fresh engine for each density, so neither the threshold nor the log carries over from one case
// to the next.
TEST(AdaptingEventSystemDragThresholdTest, ThresholdOnWakingByDensity)
{
	struct Case {
		float dpi;
		int threshold;
	};
	// The expected threshold is the density times 0.08, rounded to a whole pixel. 156.25 and
	// 168.75 land exactly on a half and go to the even neighbour, one down to 12 and one up to 14,
	// which plain rounding up would not give.
	const Case cases[] = {
		{326.f, 26},    // 26.08
		{160.f, 13},    // 12.8
		{100.f, 8},     // 8
		{0.f, 8},       // unknown: 96 gives 7.68
		{156.25f, 12},  // 12.5, half to even
		{168.75f, 14},  // 13.5, half to even
	};
	for(const Case &c : cases)
	{
		engine::LogCapture log;
		engine::Engine engine;
		engine::Screen::Of(engine).SetDpi(c.dpi);
		engine::SceneObject &object = engine.Scenes().ActiveScene().CreateObject("EventSystem");
		auto &system = object.AddComponent<engine::EventSystem>();
		// Added last: the adapter sets the threshold as it wakes, with no frame run here, so the
		// density and the event system must already be in place.
		object.AddComponent<AdaptingEventSystemDragThreshold>();
		EXPECT_EQ(system.pixelDragThreshold, c.threshold) << c.dpi << " dpi";
		EXPECT_EQ(
			log.Lines().back(), "AdaptingEventSystemDragThreshold.UpdatePixelDrag() - pixelDragThreshold = "
									+ std::to_string(c.threshold));
	}
}

TEST(AdaptingEventSystemDragThresholdTest, WithoutAnEventSystemOnlyWarns)
{
	engine::LogCapture log;
	engine::Engine engine;
	engine::Screen::Of(engine).SetDpi(326.f);
	// The event system sits on another object, so an adapter that searched the whole scene would
	// find it and fail the test.
	engine::SceneObject &other = engine.Scenes().ActiveScene().CreateObject("EventSystem");
	auto &system = other.AddComponent<engine::EventSystem>();
	engine::SceneObject &object = engine.Scenes().ActiveScene().CreateObject("Adapter");
	auto &adapter = object.AddComponent<AdaptingEventSystemDragThreshold>();
	EXPECT_EQ(log.Lines().back(),
		"Trying to set pixel drag for adapting to screen dpi, but there is no event system "
		"assigned to the script");
	EXPECT_EQ(system.pixelDragThreshold, engine::EventSystem::kDefaultPixelDragThreshold);

	// With the reference set by hand the same adapter works. The density is the argument, 160
	// giving 12.8 and so 13, not the screen's 326.
	adapter.eventSystem = system;
	adapter.UpdatePixelDrag(160.f);
	EXPECT_EQ(system.pixelDragThreshold, 13);
}

TEST(AdaptingEventSystemDragThresholdTest, RunOnAwakeOffLeavesTheThreshold)
{
	engine::LogCapture log;
	engine::Engine engine;
	engine::SceneObject &object = engine.Scenes().ActiveScene().CreateObject("EventSystem");
	// The object sleeps while the adapter is added, so runOnAwake can be cleared before the
	// adapter wakes.
	object.SetActive(false);
	auto &system = object.AddComponent<engine::EventSystem>();
	object.AddComponent<AdaptingEventSystemDragThreshold>().runOnAwake = false;
	object.SetActive(true);
	EXPECT_EQ(system.pixelDragThreshold, engine::EventSystem::kDefaultPixelDragThreshold);
}

}  // namespace
}  // namespace gridiron::test
