// QuadRenderer.h
// A flat textured rectangle in the world, such as a card lying on the table: width by height
// world units (times the object's world scale) centred on its object, facing the camera, in
// a face texture or a back texture, tinted by a colour and faded by an alpha. The window
// backend draws the shown ones back to front through the main camera; headless runs draw
// nothing.
//
// The quad has two sides. Turning its object about x or y (its own Euler angles) foreshortens
// it, and past a quarter turn the other side faces the camera, so a flip animation turns a
// face-up card over; turning about z turns it in the picture.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

#include <memory>
#include <string>

namespace engine {

class QuadRenderer final : public Component {
public:
	// Which side the camera sees now, and its texture key.
	bool ShowsFace() const;
	const std::string &VisibleTexture() const { return ShowsFace() ? texture : backTexture; }
	// The alpha to draw with, 0 to 1: the colour's alpha times alpha.
	float RenderedAlpha() const;

	std::unique_ptr<Component> Clone() const override;

	// Texture keys of the content (empty: a plain rectangle of the colour).
	std::string texture;
	std::string backTexture;
	// Whether the face is up before any turning.
	bool faceUp = true;
	Color color{255, 255, 255, 255};
	float alpha = 1.f;
	// In world units at scale 1.
	float width = 1.f;
	float height = 1.f;
};

}  // namespace engine
