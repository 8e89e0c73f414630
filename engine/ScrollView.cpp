// ScrollView.cpp
#include "engine/ScrollView.h"

#include "engine/Canvas.h"
#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "engine/Scheduler.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

// Keeps a content rectangle at the place that two normalised positions give it. Place() works out
// the target anchors, pivot and offset without writing them, ApplyLayout() writes them, and
// NextUpdateDue() compares them with what the content holds to decide whether a frame is needed.
// Setters and drags change a position or a size and then go through ApplyLayout(), so the offset
// is worked out in one place only.
const ComponentRegistry::Registration<ScrollView> kScrollViewType("ScrollView", [](auto &type) {
	type.Field("content", &ScrollView::content)
		.Field("vertical", &ScrollView::vertical)
		.Field("horizontal", &ScrollView::horizontal);
});

float Clamp01(float value)
{
	// Written so that NaN fails the comparison and becomes 0 instead of reaching a stored
	// position.
	return value >= 0.f ? std::min(value, 1.f) : 0.f;
}

}  // namespace

float ScrollView::ContentHeight() const
{
	return content ? content->Rect().Height() : 0.f;
}

void ScrollView::SetContentHeight(float height)
{
	if(!content)
		return;
	// Both anchors meet on the top edge, so that sizeDelta.y alone gives the height and not an
	// addition to a stretched one.
	content->anchorMin.y = 1.f;
	content->anchorMax.y = 1.f;
	content->sizeDelta.y = std::max(height, 0.f);
	ApplyLayout();
}

float ScrollView::ContentWidth() const
{
	return content ? content->Rect().Width() : 0.f;
}

void ScrollView::SetContentWidth(float width)
{
	if(!content)
		return;
	content->anchorMin.x = 0.f;
	content->anchorMax.x = 0.f;
	content->sizeDelta.x = std::max(width, 0.f);
	ApplyLayout();
}

void ScrollView::SetVerticalNormalizedPosition(float position)
{
	verticalPosition = Clamp01(position);
	ApplyLayout();
}

void ScrollView::SetHorizontalNormalizedPosition(float position)
{
	horizontalPosition = Clamp01(position);
	ApplyLayout();
}

void ScrollView::ApplyLayout()
{
	if(std::optional<Placement> placement = Place())
	{
		UIRect &rect = *content;
		rect.anchorMin = placement->anchorMin;
		rect.anchorMax = placement->anchorMax;
		rect.pivot = placement->pivot;
		rect.SetAnchoredPosition(placement->position);
	}
}

std::optional<ScrollView::Placement> ScrollView::Place() const
{
	// Content outside this object's own tree gets no placement, so a reference to some other
	// rectangle never moves it.
	if(!content || !IsAttached() || !content->GetObject().IsDescendantOf(GetObject()))
		return std::nullopt;
	const UIRect &rect = *content;
	// Starts from the content's present values, so an axis that does not scroll is written back
	// unchanged and compares equal in NextUpdateDue().
	Placement placement{rect.anchorMin, rect.anchorMax, rect.pivot, rect.AnchoredPosition()};
	if(vertical)
	{
		placement.anchorMin.y = 1.f;
		placement.anchorMax.y = 1.f;
		placement.pivot.y = 1.f;
		// Content 500 high in a viewport of 200 has a range of 300: position 1 gives an offset of
		// 0, 0.25 gives 225 and 0 gives 300, which lifts the bottom into view.
		placement.position.y = (1.f - verticalPosition) * VerticalRange();
	}
	if(horizontal)
	{
		placement.anchorMin.x = 0.f;
		placement.anchorMax.x = 0.f;
		placement.pivot.x = 0.f;
		// Negative because the content moves left as the position grows: with a range of 300,
		// position 0.5 gives -150.
		placement.position.x = -horizontalPosition * HorizontalRange();
	}
	return placement;
}

bool ScrollView::Handles(Kind kind) const
{
	return (vertical || horizontal) && kind == Kind::Drag;
}

void ScrollView::OnDrag(const EventSystemPointer &pointer)
{
	std::optional<UIRect::Layout> layout = UIRect::LayoutOf(GetObject());
	Canvas *canvas = Canvas::RootCanvasOf(GetObject());
	if(!layout || !canvas)
		return;
	// Screen pixels to the viewport's own units.
	float scale = canvas->ScaleFactor();
	// With a canvas factor of 2 and a layout scale of 1, a drag of 30 pixels is 15 units, which
	// over a range of 300 changes the position by 0.05.
	Vec2 delta{pointer.delta.x / (scale * layout->scale.x), pointer.delta.y / (scale * layout->scale.y)};
	// The content follows the finger: up shows more of the bottom, right more of the left.
	if(vertical && VerticalRange() > 0.f)
		verticalPosition = Clamp01(verticalPosition - delta.y / VerticalRange());
	// Content that fits has a range of 0; testing it first avoids a division by zero and keeps the
	// stored position.
	if(horizontal && HorizontalRange() > 0.f)
		horizontalPosition = Clamp01(horizontalPosition - delta.x / HorizontalRange());
	ApplyLayout();
}

std::unique_ptr<Component> ScrollView::Clone() const
{
	return std::make_unique<ScrollView>(*this);
}

void ScrollView::RemapReferences(const CloneMap &map)
{
	content = map.Remap(content);
}

void ScrollView::Start()
{
	ApplyLayout();
}

void ScrollView::Update(float dt)
{
	(void)dt;
	ApplyLayout();
}

double ScrollView::NextUpdateDue() const
{
	// Only a change of the screen or of the content's size moves the content.
	std::optional<Placement> placement = Place();
	// Without a placement ApplyLayout() would write nothing, so no frame is asked for.
	if(!placement)
		return Scheduler::kDueOnChange;
	const UIRect &rect = *content;
	const bool placed = rect.anchorMin == placement->anchorMin && rect.anchorMax == placement->anchorMax
						&& rect.pivot == placement->pivot && rect.AnchoredPosition() == placement->position;
	return placed ? Scheduler::kDueOnChange : Scheduler::kDueNextFrame;
}

bool ScrollView::IdleAfterChange() const
{
	// Placed, the layout would only set what the content already holds.
	return NextUpdateDue() == Scheduler::kDueOnChange;
}

float ScrollView::VerticalRange() const
{
	std::optional<UIRect::Layout> viewport = UIRect::LayoutOf(GetObject());
	return viewport ? std::max(ContentHeight() - viewport->area.Height(), 0.f) : 0.f;
}

float ScrollView::HorizontalRange() const
{
	std::optional<UIRect::Layout> viewport = UIRect::LayoutOf(GetObject());
	return viewport ? std::max(ContentWidth() - viewport->area.Width(), 0.f) : 0.f;
}

}  // namespace engine
