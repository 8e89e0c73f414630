// SdlPainter.h
// The Painter of the window backend: paints with the SDL renderer into its current target
// (a target texture), shapes as filled triangles and texts with SDL2_ttf's blended glyphs.
// PaintTexture makes the whole picture of one generated key: a transparent target texture
// of the generator's size, painted and handed back, with the renderer's target, draw colour
// and blend mode as they were before.
#pragma once

#include "engine/Painter.h"
#include "engine/TextureGenerators.h"

#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlFontCache;

class SdlPainter : public Painter {
public:
	// Triangles per full turn of a curve; enough for a smooth edge at card size.
	static constexpr int kCurveSegments = 64;

	struct PaintResult {
		// The picture, owned by the caller; null when nothing was made.
		SDL_Texture *texture = nullptr;
		// The generator does not know the key (no failure: the caller loads a file instead).
		bool declined = false;
		// Why nothing was made, for the caller's log line; empty otherwise.
		std::string error;
	};

	SdlPainter(SDL_Renderer *renderer, SdlFontCache &fonts, int width, int height);

	// The generated picture of key (see the header comment). A generator that throws makes
	// no picture: its message comes back in error.
	static PaintResult PaintTexture(SDL_Renderer *renderer, SdlFontCache &fonts,
		const TextureGenerators::Generator &generator, std::string_view key);

protected:
	void DoFillRect(const PaintRect &rect, Color color) override;
	void DoFillRoundedRect(const PaintRect &rect, float radius, Color color) override;
	void DoFillEllipse(const PaintRect &rect, Color color) override;
	void DoLine(float x1, float y1, float x2, float y2, float thickness, Color color) override;
	void DoText(const PaintRect &rect, std::string_view text, const TextStyle &style, bool turned) override;

private:
	// A filled convex outline as a triangle fan about its first point.
	void FillFan(const float *points, int count, Color color);

	SDL_Renderer *renderer;
	SdlFontCache &fonts;
};

}  // namespace engine
