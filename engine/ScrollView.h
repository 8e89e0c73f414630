// ScrollView.h
// A viewport (this object's rectangle) over a larger content rectangle (a child), scrolled
// vertically, horizontally or both, by code or by dragging inside it. Everything under the
// viewport is clipped to it, for drawing and for pointer events.
//
// The view owns the content's place: on the axes it scrolls, the content hangs from the
// viewport's top (vertical) and left (horizontal) edge and is moved by the normalised scroll
// positions, which grow as the scene's axes do, upwards and to the right: vertical 1 shows the
// top of the content and 0 its bottom, horizontal 0 its left end and 1 its right end. Content
// no larger than the viewport does not move. Positions are clamped to 0..1; there is no
// elastic overshoot and no inertia.
#pragma once

#include "engine/Component.h"
#include "engine/EventSystemHandler.h"
#include "engine/Ref.h"
#include "engine/UIRect.h"
#include "engine/Vec2.h"

#include <memory>
#include <optional>

namespace engine {

class CloneMap;

class ScrollView final : public Component, public EventSystemHandler {
public:
	// Content size in canvas units: height on the vertical axis, width on the horizontal.
	float ContentHeight() const;
	void SetContentHeight(float height);
	float ContentWidth() const;
	void SetContentWidth(float width);

	// Scroll positions, 0 to 1.
	float VerticalNormalizedPosition() const { return verticalPosition; }
	void SetVerticalNormalizedPosition(float position);
	float HorizontalNormalizedPosition() const { return horizontalPosition; }
	void SetHorizontalNormalizedPosition(float position);

	// Puts the content where the positions say (done by every setter and once per frame, so
	// the view follows changes of the screen and of the content's size).
	void ApplyLayout();

	// Dragging scrolls.
	bool Handles(Kind kind) const override;
	void OnDrag(const EventSystemPointer &pointer) override;

	std::unique_ptr<Component> Clone() const override;
	void RemapReferences(const CloneMap &map) override;

	Ref<UIRect> content;
	bool vertical = true;
	bool horizontal = false;

protected:
	void Start() override;
	void Update(float dt) override;
	double NextUpdateDue() const override;

private:
	// Where ApplyLayout() puts the content; none without content in the view.
	struct Placement {
		Vec2 anchorMin;
		Vec2 anchorMax;
		Vec2 pivot;
		Vec2 position;
	};
	std::optional<Placement> Place() const;

	// How far the content can move on each axis, in canvas units (0 when it fits).
	float VerticalRange() const;
	float HorizontalRange() const;

	float verticalPosition = 1.f;
	float horizontalPosition = 0.f;
};

}  // namespace engine
