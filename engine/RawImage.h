// RawImage.h
// A texture drawn as it is over its rectangle, tinted by the colour: the card faces shown on
// the UI, which change texture at run time.
#pragma once

#include "engine/CanvasGraphic.h"

#include <memory>
#include <string>

namespace engine {

class RawImage : public CanvasGraphic {
public:
	std::unique_ptr<Component> Clone() const override;

	// A texture key of the content; empty draws nothing.
	std::string texture;
};

}  // namespace engine
