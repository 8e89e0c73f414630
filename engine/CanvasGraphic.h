// CanvasGraphic.h
// The base of everything drawn on a canvas (Image, RawImage, Text): a colour and whether it
// takes pointer events. A raycast target takes them over its whole rectangle whatever its
// alpha, so a fully transparent image still catches presses (a tap-beside background). The
// alpha it is drawn with multiplies its colour's alpha, the groups above it and, for images,
// a material alpha. A graphic of a button that cannot be pressed (the button on its own
// object or the nearest above it, switched off by its flag or its component) is drawn at
// kDisabledAlpha of that, so that an unusable button looks it.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

class CanvasGraphic : public Component {
public:
	static constexpr float kDisabledAlpha = 0.4f;

	// The alpha, 0 to 1, to draw with.
	virtual float RenderedAlpha() const;
	// Whether it takes pointer events now: a raycast target, enabled, and on a shown object.
	bool IsRaycastable() const;

	// Fades of the colour's alpha (0 to 1), as the tweens drive them.
	float ColorAlpha() const;
	void SetColorAlpha(float alpha);

	Color color{255, 255, 255, 255};
	bool raycastTarget = true;

protected:
	CanvasGraphic() = default;
	CanvasGraphic(const CanvasGraphic &other) = default;
};

}  // namespace engine
