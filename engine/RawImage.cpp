// RawImage.cpp
#include "engine/RawImage.h"

#include "engine/ComponentRegistry.h"

namespace engine {

namespace {

// Registers the image's colour, raycast flag and texture key as named fields, and clones an image
// through its copy constructor.
const ComponentRegistry::Registration<RawImage> kRawImageType("RawImage", [](auto &type) {
	type.Field("color", &RawImage::color)
		.Field("raycastTarget", &RawImage::raycastTarget)
		.Field("texture", &RawImage::texture);
});

}  // namespace

std::unique_ptr<Component> RawImage::Clone() const
{
	return std::make_unique<RawImage>(*this);
}

}  // namespace engine
