// Image.cpp
#include "engine/Image.h"

#include "engine/ComponentRegistry.h"

#include <algorithm>

namespace engine {

namespace {

// Registers the image's fields by name and multiplies the alpha of the base graphic by the
// material's, so either one at zero hides the picture.
const ComponentRegistry::Registration<Image> kImageType("Image", [](auto &type) {
	type.Field("color", &Image::color)
		.Field("raycastTarget", &Image::raycastTarget)
		.Field("sprite", &Image::sprite)
		.Field("materialAlpha", &Image::materialAlpha);
});

}  // namespace

float Image::RenderedAlpha() const
{
	// Clamps to 0..1: 1.5 gives 1, -0.2 gives 0, and NaN fails the comparison and gives 0.
	float material = materialAlpha >= 0.f ? std::min(materialAlpha, 1.f) : 0.f;
	return CanvasGraphic::RenderedAlpha() * material;
}

std::unique_ptr<Component> Image::Clone() const
{
	return std::make_unique<Image>(*this);
}

}  // namespace engine
