// SdlPainter.h
// The Painter of the window backend: paints with the SDL renderer into its current target
// (a target texture), curved shapes as rows of pixels, lines as filled quads and texts with
// SDL2_ttf's blended glyphs.
// PaintTexture makes the whole picture of one generated key: a transparent target texture
// of the generator's size, painted and handed back, with the renderer's target, draw colour
// and blend mode as they were before; PaintInto paints it into a target texture of the
// caller's.
#pragma once

#include "engine/Painter.h"
#include "engine/TextureGenerators.h"

#include <string>
#include <string_view>
#include <vector>

struct SDL_FRect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlFontCache;

class SdlPainter : public Painter {
public:
	struct PaintResult {
		// The picture, owned by the caller; null when nothing was made.
		SDL_Texture *texture = nullptr;
		// The generator does not know the key (no failure: the caller loads a file instead).
		bool declined = false;
		// Why nothing was made, for the caller's log line; empty otherwise.
		std::string error;
	};

	SdlPainter(SDL_Renderer *renderer, SdlFontCache &fonts, int width, int height);
	~SdlPainter() override;

	// The generated picture of key (see the header comment). A generator that throws makes
	// no picture: its message comes back in error.
	static PaintResult PaintTexture(SDL_Renderer *renderer, SdlFontCache &fonts,
		const TextureGenerators::Generator &generator, std::string_view key);
	// The same picture painted into target, a target texture at least of the generator's
	// size, over its top-left corner (the rest of it is cleared); target comes back in
	// texture, still the caller's.
	static PaintResult PaintInto(SDL_Renderer *renderer, SdlFontCache &fonts,
		const TextureGenerators::Generator &generator, std::string_view key, SDL_Texture *target);

protected:
	void DoFillRect(const PaintRect &rect, Color color) override;
	void DoFillRoundedRect(const PaintRect &rect, float radius, Color color) override;
	void DoFillEllipse(const PaintRect &rect, Color color) override;
	void DoLine(float x1, float y1, float x2, float y2, float thickness, Color color) override;
	void DoText(const PaintRect &rect, std::string_view text, const TextStyle &style, bool turned) override;

private:
	// A filled shape as rows of pixels, each row inset from the rectangle's sides by
	// inset(row's middle y).
	template <class Inset>
	void FillSpans(const PaintRect &rect, Color color, Inset inset);

	SDL_Renderer *renderer;
	SdlFontCache &fonts;
	std::vector<SDL_FRect> spans;  // reused by every FillSpans
};

}  // namespace engine
