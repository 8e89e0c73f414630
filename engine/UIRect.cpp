// UIRect.cpp
#include "engine/UIRect.h"

#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Finds where UI objects lie by walking from their root canvas down to them, deriving each
// object's Layout from its parent's. Canvas areas come from the last Layout, and screen areas
// multiply those by the canvas's scale factor. Hit tests combine the screen area with the clip
// gathered from the scroll views above. No layout is stored, so a query repeats the walk and sees
// the current anchors, positions and scales.
const ComponentRegistry::Registration<UIRect> kUIRectType("UIRect", [](auto &type) {
	type.Field("anchorMin", &UIRect::anchorMin)
		.Field("anchorMax", &UIRect::anchorMax)
		.Field("pivot", &UIRect::pivot)
		.Field("sizeDelta", &UIRect::sizeDelta);
});

}  // namespace

UIRectArea UIRect::Layout::CanvasArea() const
{
	Vec2 a = origin + Scale(scale, area.min);
	Vec2 b = origin + Scale(scale, area.max);
	// A negative scale mirrors the rectangle; the area keeps its corners ordered.
	return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

std::optional<UIRect::Layout> UIRect::LayoutOf(const SceneObject &object)
{
	Canvas *canvas = Canvas::RootCanvasOf(object);
	if(!canvas)
		return std::nullopt;
	// The path from the canvas down to the object, laid out in that order.
	std::vector<const SceneObject *> path;
	// The canvas's own object is left off the path, so asking for its layout gives CanvasLayout()
	// unchanged.
	for(const SceneObject *at = &object; at != &canvas->GetObject(); at = at->GetParent())
		path.push_back(at);
	Layout layout = CanvasLayout(*canvas);
	for(auto at = path.rbegin(); at != path.rend(); ++at)
		layout = ChildLayout(layout, **at);
	return layout;
}

UIRect::Layout UIRect::ChildLayout(const Layout &parent, const SceneObject &child)
{
	// An object without a UIRect stretches over its parent.
	Vec2 anchorMin{0.f, 0.f}, anchorMax{1.f, 1.f}, pivot{0.5f, 0.5f}, sizeDelta;
	if(const UIRect *own = child.GetComponent<UIRect>())
	{
		anchorMin = own->anchorMin;
		anchorMax = own->anchorMax;
		pivot = own->pivot;
		sizeDelta = own->sizeDelta;
	}
	Vec2 parentSize = parent.area.Size();
	Vec2 anchorSpan = anchorMax - anchorMin;
	// Point anchors span nothing, leaving sizeDelta as the size; anchors 0 to 1 in a parent 800
	// wide with sizeDelta -20 give 780.
	Vec2 size = Scale(anchorSpan, parentSize) + sizeDelta;
	// The pivot also picks the spot between the anchors from which the local position counts: with
	// a parent from -400 to 400, anchors 0 to 1 and pivot 0.25, that is -400 + 0.25 * 800 = -200.
	Vec2 reference = parent.area.min + Scale(anchorMin + Scale(anchorSpan, pivot), parentSize);
	Vec2 pivotInParent = reference + Vec2::FromVec3(child.LocalPosition());

	Layout layout;
	// The offset is in the parent's units, so only the parent's scale applies to it. The child's
	// own scale goes into layout.scale alone, which resizes it without moving its pivot.
	layout.origin = parent.origin + Scale(parent.scale, pivotInParent);
	layout.scale = Scale(parent.scale, Vec2::FromVec3(child.LocalScale()));
	// Zero is the pivot: size 200 with pivot 0.25 runs from -50 to 150.
	layout.area = {-Scale(pivot, size), Scale(Vec2{1.f, 1.f} - pivot, size)};
	return layout;
}

UIRect::Layout UIRect::CanvasLayout(const Canvas &canvas)
{
	return Layout{{0.f, 0.f}, {1.f, 1.f}, {{0.f, 0.f}, canvas.Size()}};
}

std::optional<UIRectArea> UIRect::ScreenAreaOf(const SceneObject &object)
{
	std::optional<Layout> layout = LayoutOf(object);
	if(!layout)
		return std::nullopt;
	// LayoutOf() has succeeded, so a root canvas exists here.
	float scale = Canvas::RootCanvasOf(object)->ScaleFactor();
	UIRectArea area = layout->CanvasArea();
	return UIRectArea{area.min * scale, area.max * scale};
}

std::optional<UIRectArea> UIRect::ScreenClipOf(const SceneObject &object)
{
	std::optional<UIRectArea> clip;
	for(const SceneObject *at = object.GetParent(); at; at = at->GetParent())
	{
		if(!at->GetComponent<ScrollView>())
			continue;
		std::optional<UIRectArea> viewport = ScreenAreaOf(*at);
		if(!viewport)
			break;
		// Viewports without a common part must give Empty(), since an empty optional means
		// unclipped to callers.
		if(!clip)
			clip = viewport;
		else if(std::optional<UIRectArea> common = clip->Intersect(*viewport))
			clip = common;
		else
			return UIRectArea::Empty();
	}
	return clip;
}

Vec2 UIRect::AnchoredPosition() const
{
	return Vec2::FromVec3(GetObject().LocalPosition());
}

void UIRect::SetAnchoredPosition(Vec2 position)
{
	SceneObject &object = GetObject();
	// Depth is kept; only x and y belong to the layout.
	object.SetLocalPosition(position.ToVec3(object.LocalPosition().z));
}

void UIRect::Set(Vec2 newAnchorMin, Vec2 newAnchorMax, Vec2 newPivot, Vec2 newSizeDelta)
{
	anchorMin = newAnchorMin;
	anchorMax = newAnchorMax;
	pivot = newPivot;
	sizeDelta = newSizeDelta;
}

void UIRect::SetStretched()
{
	Set({0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f});
}

UIRectArea UIRect::Rect() const
{
	if(std::optional<Layout> layout = LayoutOf(GetObject()))
		return layout->area;
	// Outside any canvas only the size of its own is known.
	return {-Scale(pivot, sizeDelta), Scale(Vec2{1.f, 1.f} - pivot, sizeDelta)};
}

std::optional<UIRectArea> UIRect::CanvasArea() const
{
	std::optional<Layout> layout = LayoutOf(GetObject());
	if(!layout)
		return std::nullopt;
	return layout->CanvasArea();
}

std::optional<UIRectArea> UIRect::ScreenArea() const
{
	return ScreenAreaOf(GetObject());
}

bool UIRect::ContainsScreenPoint(Vec2 screenPoint) const
{
	std::optional<UIRectArea> area = ScreenArea();
	if(!area || !area->Contains(screenPoint))
		return false;
	std::optional<UIRectArea> clip = ScreenClipOf(GetObject());
	return !clip || clip->Contains(screenPoint);
}

std::unique_ptr<Component> UIRect::Clone() const
{
	return std::make_unique<UIRect>(*this);
}

}  // namespace engine
