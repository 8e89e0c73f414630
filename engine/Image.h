// Image.h
// A picture on a canvas: a sprite (a texture key of the content; empty draws a plain
// rectangle of the colour) tinted by the colour, with a material alpha that fades it on top
// of the colour's own alpha, as the menus animate some images through their material.
#pragma once

#include "engine/CanvasGraphic.h"

#include <memory>
#include <string>

namespace engine {

class Image final : public CanvasGraphic {
public:
	float RenderedAlpha() const override;

	std::unique_ptr<Component> Clone() const override;

	std::string sprite;
	float materialAlpha = 1.f;
};

}  // namespace engine
