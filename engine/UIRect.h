// UIRect.h
// The rectangle of a UI object, laid out in its parent's rectangle: the anchors pick a
// point or an area of the parent (0 to 1 across and up), the pivot is the point of this
// rectangle (0 to 1 of its own size) that the anchored position places, and sizeDelta is
// what the size adds to the anchors' area (the whole size for point anchors). The anchored
// position is the object's local position (x, y), so moves and tweens of the local position
// move the rectangle; the local scale (x, y) scales it and its children about its pivot.
//
// The canvas's own object is the whole canvas. An object under a canvas without a UIRect
// counts as one that stretches over its parent; rotation plays no part in UI layout.
#pragma once

#include "engine/Component.h"
#include "engine/UIRectArea.h"
#include "engine/Vec2.h"

#include <memory>
#include <optional>

namespace engine {

class Canvas;
class SceneObject;

class UIRect final : public Component {
public:
	// Where an object's own units sit on its canvas: canvas point = origin + scale * local
	// point, local points measured from the pivot; area is its rectangle in local units.
	struct Layout {
		Vec2 origin;
		Vec2 scale{1.f, 1.f};
		UIRectArea area;

		UIRectArea CanvasArea() const;
	};

	// Layout of any object; nothing when it lies in no canvas.
	static std::optional<Layout> LayoutOf(const SceneObject &object);
	// The layout of a child from its parent's, for walks down a canvas that lay out each
	// object once; the canvas's own layout is CanvasLayout().
	static Layout ChildLayout(const Layout &parent, const SceneObject &child);
	static Layout CanvasLayout(const Canvas &canvas);
	// The object's rectangle on its canvas, in screen pixels.
	static std::optional<UIRectArea> ScreenAreaOf(const SceneObject &object);
	// The part of the screen its scroll views let it show in: the common part of the
	// viewports of every ScrollView above it (not its own); nothing when none clips it.
	static std::optional<UIRectArea> ScreenClipOf(const SceneObject &object);

	// The anchored position, which is the object's local x and y.
	Vec2 AnchoredPosition() const;
	void SetAnchoredPosition(Vec2 position);
	// Anchors, pivot and size in one go.
	void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta);
	void SetStretched();

	// This rectangle in its own units, measured from its pivot; its width is Rect().Width().
	UIRectArea Rect() const;
	std::optional<UIRectArea> CanvasArea() const;
	std::optional<UIRectArea> ScreenArea() const;
	// Whether a screen point lies inside it and inside its clip.
	bool ContainsScreenPoint(Vec2 screenPoint) const;

	std::unique_ptr<Component> Clone() const override;

	Vec2 anchorMin{0.5f, 0.5f};
	Vec2 anchorMax{0.5f, 0.5f};
	Vec2 pivot{0.5f, 0.5f};
	Vec2 sizeDelta{100.f, 100.f};
};

}  // namespace engine
