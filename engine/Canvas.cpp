// Canvas.cpp
#include "engine/Canvas.h"

#include "engine/CanvasScaler.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

#include <algorithm>

namespace engine {

namespace {

// Finds the outermost canvases in drawing order and converts between screen pixels and canvas
// units. Both conversions and Size() rely on ScaleFactor(), which is 1 without a CanvasScaler on
// the canvas's object.
const ComponentRegistry::Registration<Canvas> kCanvasType(
	"Canvas", [](auto &type) { type.Field("sortOrder", &Canvas::sortOrder); });

}  // namespace

std::vector<Canvas *> Canvas::SortedCanvases(Engine &engine)
{
	std::vector<Canvas *> canvases;
	// Nested canvases are left out, and a disabled outermost canvas also keeps out those below it,
	// as RootCanvasOf() ignores the enabled flag.
	for(const Scene *scene : {&engine.Scenes().ActiveScene(), &engine.Scenes().KeptObjects()})
		for(int i = 0; i < scene->RootCount(); ++i)
			for(Canvas *canvas : scene->GetRoot(i).GetComponentsInChildren<Canvas>())
				if(canvas->IsEnabled() && RootCanvasOf(canvas->GetObject()) == canvas)
					canvases.push_back(canvas);
	// The sort is stable, so canvases of equal sortOrder keep the order of the walk, the active
	// scene's before the kept objects'.
	std::stable_sort(canvases.begin(), canvases.end(),
		[](const Canvas *a, const Canvas *b) { return a->sortOrder < b->sortOrder; });
	return canvases;
}

Canvas *Canvas::RootCanvasOf(const SceneObject &object)
{
	Canvas *outermost = nullptr;
	// The climb goes on to the root, each canvas found replacing the one below it.
	for(const SceneObject *at = &object; at; at = at->GetParent())
		if(Canvas *canvas = at->GetComponent<Canvas>())
			outermost = canvas;
	return outermost;
}

float Canvas::ScaleFactor() const
{
	if(const CanvasScaler *scaler = GetObject().GetComponent<CanvasScaler>())
		return scaler->ScaleFactor();
	return 1.f;
}

Vec2 Canvas::Size() const
{
	const Screen &screen = Screen::Of(GetEngine());
	// A 1920 by 1080 screen at factor 2 gives 960 by 540 canvas units.
	return Vec2{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())} / ScaleFactor();
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint) const
{
	return screenPoint / ScaleFactor();
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) const
{
	return canvasPoint * ScaleFactor();
}

std::unique_ptr<Component> Canvas::Clone() const
{
	return std::make_unique<Canvas>(*this);
}

}  // namespace engine
