// Image.cpp
#include "engine/Image.h"

#include <algorithm>

namespace engine {

float Image::RenderedAlpha() const
{
	float material = materialAlpha >= 0.f ? std::min(materialAlpha, 1.f) : 0.f;
	return CanvasGraphic::RenderedAlpha() * material;
}

std::unique_ptr<Component> Image::Clone() const
{
	return std::make_unique<Image>(*this);
}

}  // namespace engine
