// Canvas.h
// A screen-space layer of UI. Its object's subtree is laid out in canvas units over the whole
// screen (origin at the bottom-left corner, y up) and drawn in hierarchy order, parents first;
// canvases are drawn in ascending sortOrder, ties in scene order (the active scene, then the
// objects kept across loads), so the last drawn is the topmost for pointer events.
//
// A CanvasScaler on the same object sets how many pixels a canvas unit covers; without one a
// unit is a pixel. A Canvas below another canvas is part of that outer one and is ignored.
#pragma once

#include "engine/Component.h"
#include "engine/Vec2.h"

#include <memory>
#include <vector>

namespace engine {

class Engine;
class SceneObject;

class Canvas final : public Component {
public:
	// The shown, enabled outermost canvases in drawing order (bottom first).
	static std::vector<Canvas *> SortedCanvases(Engine &engine);
	// The outermost canvas the object lies in (itself included, shown or not), or nullptr.
	static Canvas *RootCanvasOf(const SceneObject &object);

	// Units: pixels per canvas unit, and the canvas's size in its units.
	float ScaleFactor() const;
	Vec2 Size() const;
	// Conversions between screen pixels and canvas units.
	Vec2 ScreenToCanvas(Vec2 screenPoint) const;
	Vec2 CanvasToScreen(Vec2 canvasPoint) const;

	std::unique_ptr<Component> Clone() const override;

	int sortOrder = 0;
};

}  // namespace engine
