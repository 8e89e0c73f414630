// SdlPainter.cpp
#include "engine/sdl/SdlPainter.h"

#include "engine/sdl/SdlFontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace engine {

namespace {

// Paints generated pictures into target textures through an SDL renderer. PaintTexture() makes the
// texture and leaves the painting to PaintInto(), which redirects the renderer, clears the target
// and runs the generator with a short-lived SdlPainter. The Do methods draw into whatever target
// is set at that moment, so they count on that redirection. Rounded rectangles and ellipses share
// FillSpans() and supply just the inset of a row, while texts take their fonts from the shared
// cache.
SDL_Color ToSdl(Color color)
{
	return {color.r, color.g, color.b, color.a};
}

// The renderer's settings that painting changes, put back when painting ends.
class RendererState {
public:
	// Takes the snapshot, so it has to be built before the target, colour or blend mode is
	// changed. The old target is only pointed to and must outlive this object.
	explicit RendererState(SDL_Renderer *renderer)
		: renderer(renderer)
		, target(SDL_GetRenderTarget(renderer))
	{
		SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
		SDL_GetRenderDrawBlendMode(renderer, &blend);
	}
	~RendererState()
	{
		SDL_SetRenderTarget(renderer, target);
		SDL_SetRenderDrawColor(renderer, r, g, b, a);
		SDL_SetRenderDrawBlendMode(renderer, blend);
	}
	RendererState(const RendererState &) = delete;
	RendererState &operator=(const RendererState &) = delete;

private:
	SDL_Renderer *renderer;
	SDL_Texture *target;
	Uint8 r = 0, g = 0, b = 0, a = 0;
	SDL_BlendMode blend = SDL_BLENDMODE_NONE;
};

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer *renderer, SdlFontCache &fonts, int width, int height)
	: Painter(width, height)
	, renderer(renderer)
	, fonts(fonts)
{}

SdlPainter::~SdlPainter() = default;

SdlPainter::PaintResult SdlPainter::PaintTexture(SDL_Renderer *renderer, SdlFontCache &fonts,
	const TextureGenerators::Generator &generator, std::string_view key)
{
	PaintResult result;
	SDL_Texture *texture = SDL_CreateTexture(
		renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, generator.width, generator.height);
	if(!texture)
	{
		result.error = std::string("cannot make a target texture: ") + SDL_GetError();
		return result;
	}
	SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
	SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
	result = PaintInto(renderer, fonts, generator, key, texture);
	if(result.texture)
		return result;
	// Declined or failed: result.texture is null, so the caller could not free the texture.
	// PaintInto() has already put the old target back, so it is no longer being rendered to when
	// it goes.
	SDL_DestroyTexture(texture);
	return result;
}

SdlPainter::PaintResult SdlPainter::PaintInto(SDL_Renderer *renderer, SdlFontCache &fonts,
	const TextureGenerators::Generator &generator, std::string_view key, SDL_Texture *target)
{
	PaintResult result;
	// Declared before the target changes, so its destructor restores the renderer on every return
	// below.
	RendererState saved(renderer);
	if(SDL_SetRenderTarget(renderer, target) != 0)
	{
		result.error = std::string("cannot paint into the target texture: ") + SDL_GetError();
		return result;
	}
	SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
	// Transparent black over the whole target, so a reused texture keeps nothing of its earlier
	// picture, even outside the generator's size.
	SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
	SDL_RenderClear(renderer);
	SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
	try
	{
		SdlPainter painter(renderer, fonts, generator.width, generator.height);
		if(!generator.paint(painter, key))
		{
			// Leaves error empty, which lets the caller tell an unknown key from a failure.
			result.declined = true;
			return result;
		}
	}
	catch(const std::exception &failure)
	{
		// The message is copied, since the exception ends with this handler.
		result.error = failure.what();
		return result;
	}
	result.texture = target;
	return result;
}

void SdlPainter::DoFillRect(const PaintRect &rect, Color color)
{
	SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
	SDL_FRect target{rect.x, rect.y, rect.width, rect.height};
	SDL_RenderFillRectF(renderer, &target);
}

void SdlPainter::DoFillRoundedRect(const PaintRect &rect, float radius, Color color)
{
	FillSpans(rect, color, [&](float y) {
		// How far the row is inside the corner's quarter circle, from the straight edges.
		float fromTop = y - rect.y;
		float fromBottom = rect.Bottom() - y;
		float intoCorner = radius - std::min(fromTop, fromBottom);
		if(intoCorner <= 0.f)
			return 0.f;
		// With radius 10, a row 2 below the top edge is 8 into the corner: 10 - sqrt(100 - 64) = 4
		// pixels of inset. The max() keeps rounding from giving sqrt a negative number.
		return radius - std::sqrt(std::max(0.f, radius * radius - intoCorner * intoCorner));
	});
}

void SdlPainter::DoFillEllipse(const PaintRect &rect, Color color)
{
	const float halfWidth = 0.5f * rect.width;
	const float halfHeight = 0.5f * rect.height;
	FillSpans(rect, color, [&](float y) {
		// Runs from -1 at the top to 1 at the bottom. In an ellipse 100 wide and 50 high, a row 15
		// from the centre gives 0.6, a half width of 40 and so an inset of 10. A height of zero
		// yields no rows, so the division is not reached.
		float across = (y - rect.CentreY()) / halfHeight;
		return halfWidth - halfWidth * std::sqrt(std::max(0.f, 1.f - across * across));
	});
}

void SdlPainter::DoLine(float x1, float y1, float x2, float y2, float thickness, Color color)
{
	float dx = x2 - x1;
	float dy = y2 - y1;
	float length = std::hypot(dx, dy);
	// A line without length has no direction to divide by; written this way, the test also stops
	// NaN.
	if(!(length > 0.f))
		return;
	// Half the thickness across the line on each side.
	float nx = -dy / length * 0.5f * thickness;
	// A horizontal line of thickness 4 gets the offset (0, 2), so it reaches 2 to each side of its
	// path.
	float ny = dx / length * 0.5f * thickness;
	SDL_Color tint = ToSdl(color);
	const SDL_Vertex corners[4] = {{{x1 + nx, y1 + ny}, tint, {0.f, 0.f}},
		{{x2 + nx, y2 + ny}, tint, {0.f, 0.f}}, {{x2 - nx, y2 - ny}, tint, {0.f, 0.f}},
		{{x1 - nx, y1 - ny}, tint, {0.f, 0.f}}};
	// Two triangles sharing the diagonal from corner 0 to corner 2; this relies on the corners
	// going round the quad in order.
	const int indices[6] = {0, 1, 2, 0, 2, 3};
	SDL_RenderGeometry(renderer, nullptr, corners, 4, indices, 6);
}

void SdlPainter::DoText(const PaintRect &rect, std::string_view text, const TextStyle &style, bool turned)
{
	std::string line(text);
	int size = std::max(1, static_cast<int>(std::lround(style.size)));
	TTF_Font *font = fonts.Get(style.font, size);
	int width = 0;
	int height = 0;
	if(!font || TTF_SizeUTF8(font, line.c_str(), &width, &height) != 0)
		return;
	// Shrink a line that does not fit to the size that does: first in proportion, then a
	// pixel at a time, since glyph widths do not scale exactly.
	if(static_cast<float>(width) > rect.width && size > 1)
	{
		// Size 40 measuring 200 wide in a rectangle of 150 starts again at 30; if that still
		// measures 152, 29 is next. Every size tried is opened through the font cache and stays
		// there.
		size =
			std::max(1, static_cast<int>(static_cast<float>(size) * rect.width / static_cast<float>(width)));
		while(true)
		{
			font = fonts.Get(style.font, size);
			if(!font || TTF_SizeUTF8(font, line.c_str(), &width, &height) != 0)
				return;
			// Size 1 ends the search even when the line is still too wide, and it is then drawn
			// overhanging.
			if(static_cast<float>(width) <= rect.width || size == 1)
				break;
			--size;
		}
	}
	SDL_Surface *surface = TTF_RenderUTF8_Blended(font, line.c_str(), ToSdl(style.color));
	if(!surface)
		return;
	SDL_Texture *glyphs = SDL_CreateTextureFromSurface(renderer, surface);
	// The texture has its own copy of the pixels, so the surface can go before the result is
	// checked.
	SDL_FreeSurface(surface);
	if(!glyphs)
		return;
	SDL_SetTextureBlendMode(glyphs, SDL_BLENDMODE_BLEND);
	SDL_SetTextureAlphaMod(glyphs, style.color.a);
	float x = rect.x;
	if(style.align == TextAlign::Centre)
		x = rect.CentreX() - 0.5f * static_cast<float>(width);
	else if(style.align == TextAlign::Right)
		x = rect.Right() - static_cast<float>(width);
	// Centred vertically for every alignment. A turned text is flipped within this same rectangle,
	// so it does not move.
	SDL_FRect target{x, rect.CentreY() - 0.5f * static_cast<float>(height), static_cast<float>(width),
		static_cast<float>(height)};
	// Upside down is flipped both ways, which renderers do without a rotation.
	SDL_RenderCopyExF(renderer, glyphs, nullptr, &target, 0., nullptr,
		turned ? static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL) : SDL_FLIP_NONE);
	SDL_DestroyTexture(glyphs);
}

template <class Inset>
void SdlPainter::FillSpans(const PaintRect &rect, Color color, Inset inset)
{
	// One row of pixels at a time, each as wide as the shape at the row's middle: rows meet
	// without gaps or overlaps, which triangles do not in the software renderer.
	spans.clear();
	const float top = std::floor(rect.y);
	const float bottom = std::ceil(rect.Bottom());
	for(float row = top; row < bottom; row += 1.f)
	{
		// The first and last rows are cut to the rectangle: from y = 2.5 to 5.5 the rows are 0.5,
		// 1, 1 and 0.5 high, and the first is measured at 2.75.
		float y0 = std::max(row, rect.y);
		float y1 = std::min(row + 1.f, rect.Bottom());
		if(y1 <= y0)
			continue;
		float side = inset(0.5f * (y0 + y1));
		float width = rect.width - 2.f * side;
		// Rows where the two insets meet or cross have nothing to fill.
		if(width > 0.f)
			spans.push_back({rect.x + side, y0, width, y1 - y0});
	}
	if(spans.empty())
		return;
	SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
	SDL_RenderFillRectsF(renderer, spans.data(), static_cast<int>(spans.size()));
}

}  // namespace engine
