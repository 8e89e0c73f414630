// Benchmarks of the UI raycast that every press and finger move runs (to tell whether the
// finger is over UI): a table's worth of UI, 20 dialogs of 5 rows of 5 buttons with labels,
// most of them hidden as in a match, hit at points spread over the screen; and a frame of
// the touch input with a finger dragging across it.
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/UIRect.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace engine;

constexpr int kDialogs = 20;

// The dialogs; `shown` of them are left shown.
void BuildTable(Engine &engine, int shown)
{
	Screen::Of(engine).SetSize(2400, 1200);
	engine.Scenes().ActiveScene().CreateObject("EventSystem").AddComponent<EventSystem>();
	SceneObject &root = engine.Scenes().ActiveScene().CreateObject("QZUI");
	root.AddComponent<Canvas>();
	root.AddComponent<CanvasScaler>();
	for(int d = 0; d < kDialogs; ++d)
	{
		SceneObject &dialog = root.CreateChild("Dialog" + std::to_string(d));
		dialog.AddComponent<UIRect>().sizeDelta = {1200.f, 800.f};
		dialog.AddComponent<Image>();
		for(int r = 0; r < 5; ++r)
		{
			SceneObject &row = dialog.CreateChild("Row" + std::to_string(r));
			row.AddComponent<UIRect>().Set({0.f, 0.2f * r}, {1.f, 0.2f * (r + 1)}, {0.5f, 0.5f}, {0.f, 0.f});
			for(int b = 0; b < 5; ++b)
			{
				SceneObject &button = row.CreateChild("Button" + std::to_string(b));
				button.AddComponent<UIRect>().Set(
					{0.2f * b, 0.f}, {0.2f * (b + 1), 1.f}, {0.5f, 0.5f}, {-20.f, -20.f});
				button.AddComponent<Image>();
				button.AddComponent<Button>();
				SceneObject &label = button.CreateChild("Label");
				label.AddComponent<UIRect>().SetStretched();
				label.AddComponent<Text>().text = "OK";
			}
		}
		dialog.SetActive(d < shown);
	}
}

void BM_RaycastUi(benchmark::State &state)
{
	Engine engine;
	BuildTable(engine, static_cast<int>(state.range(0)));
	int i = 0;
	for(auto _ : state)
	{
		Vec2 point{static_cast<float>((i * 397) % 2400), static_cast<float>((i * 211) % 1200)};
		benchmark::DoNotOptimize(EventSystem::RaycastUi(engine, point));
		++i;
	}
}
BENCHMARK(BM_RaycastUi)->Arg(1)->Arg(3)->Arg(20);

void BM_InputFrameWithADraggingFinger(benchmark::State &state)
{
	Engine engine;
	BuildTable(engine, 3);
	Input &input = Input::Of(engine);
	input.PressFinger(0, {100.f, 100.f});
	engine.Step(1. / 60.);
	float x = 100.f;
	for(auto _ : state)
	{
		x = x > 2300.f ? 100.f : x + 7.f;
		input.MoveFinger(0, {x, 600.f});
		engine.Step(1. / 60.);
	}
}
BENCHMARK(BM_InputFrameWithADraggingFinger);

}  // namespace
