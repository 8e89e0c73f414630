// QuadRenderer.cpp
#include "engine/QuadRenderer.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Registers the quad's fields by name and derives, from the object's Euler angles and the two
// alphas, which side is seen and how opaque it is drawn.
const ComponentRegistry::Registration<QuadRenderer> kQuadRendererType("QuadRenderer", [](auto &type) {
	type.Field("texture", &QuadRenderer::texture)
		.Field("backTexture", &QuadRenderer::backTexture)
		.Field("faceUp", &QuadRenderer::faceUp)
		.Field("color", &QuadRenderer::color)
		.Field("alpha", &QuadRenderer::alpha)
		.Field("width", &QuadRenderer::width)
		.Field("height", &QuadRenderer::height);
});

}  // namespace

bool QuadRenderer::ShowsFace() const
{
	if(!IsAttached())
		return faceUp;
	// The quad's normal points at the camera while cos(x) * cos(y) is positive.
	Vec3 euler = GetObject().LocalEuler();
	constexpr double kRadians = std::numbers::pi / 180.;
	// Only the sign counts: x = 180 with y = 0 gives -1 and swaps the side, while 180 on both
	// gives +1 and leaves it.
	bool turned = std::cos(euler.x * kRadians) * std::cos(euler.y * kRadians) < 0.;
	return faceUp != turned;
}

float QuadRenderer::RenderedAlpha() const
{
	// A NaN alpha lands on 0.
	float own = alpha >= 0.f ? std::min(alpha, 1.f) : 0.f;
	// An alpha of 0.5 with color.a at 51 gives 0.5 * 51 / 255 = 0.1.
	return own * static_cast<float>(color.a) / 255.f;
}

std::unique_ptr<Component> QuadRenderer::Clone() const
{
	return std::make_unique<QuadRenderer>(*this);
}

}  // namespace engine
