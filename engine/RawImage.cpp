// RawImage.cpp
#include "engine/RawImage.h"

namespace engine {

std::unique_ptr<Component> RawImage::Clone() const
{
	return std::make_unique<RawImage>(*this);
}

}  // namespace engine
