// SdlSceneRenderer.h
// Draws a frame of the engine's scenes through the SDL renderer, in pixels of the window:
// the world's quads (QuadRenderer) through the main camera, back to front (greater depth
// first, ties in scene order) and clipped to the camera's viewport, then every canvas in
// drawing order with its images, raw images and texts, each at its rendered alpha (colour,
// groups, material) and clipped by the scroll views above it. Outside the camera's viewport
// the window is black.
//
// Texts are drawn line by line with SDL2_ttf at the label's size in pixels; a rendered line
// is kept while it is drawn and dropped after kTextKeepFrames frames unseen.
#pragma once

#include "engine/Color.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Camera;
class Canvas;
class Engine;
class SceneObject;
class SdlFontCache;
class SdlTextureCache;
class Text;
struct UIRectArea;

class SdlSceneRenderer {
public:
	static constexpr Color kBackground{40, 44, 52, 255};
	static constexpr int kTextKeepFrames = 120;
	// A world quad turned by an angle other than whole half turns is drawn as a grid of cells
	// of at most this many pixels across (and at most this many cells a side).
	static constexpr float kMaxQuadCell = 256.f;
	static constexpr int kMaxQuadCells = 16;

	SdlSceneRenderer(Engine &engine, SDL_Renderer *renderer, SdlTextureCache &textures, SdlFontCache &fonts);
	~SdlSceneRenderer();
	SdlSceneRenderer(const SdlSceneRenderer &) = delete;
	SdlSceneRenderer &operator=(const SdlSceneRenderer &) = delete;

	// Clears and draws the whole picture; presenting it is the caller's.
	void Draw();

private:
	struct TextLine {
		SDL_Texture *texture;
		int width;
		int height;
		long long lastUsed;
	};
	using TextKey = std::tuple<std::string, int, std::string>;

	void DrawWorld(const Camera &camera);
	void DrawCanvas(const Canvas &canvas);
	void DrawObject(const SceneObject &object, float canvasScale);
	void DrawImage(SDL_Texture *texture, const UIRectArea &area, Color color, float alpha);
	void DrawText(
		const Text &text, const UIRectArea &area, float canvasScale, float layoutScale, float alpha);
	const TextLine *RenderLine(const std::string &font, int pixelSize, const std::string &line);
	void DropUnusedLines();
	// Screen areas (y up) to SDL's pixels (y down).
	float FlipY(float y) const;
	bool SetClip(const std::optional<UIRectArea> &clip);

	Engine &engine;
	SDL_Renderer *renderer;
	SdlTextureCache &textures;
	SdlFontCache &fonts;
	int screenHeight = 1;
	long long frame = 0;
	std::map<TextKey, TextLine> lines;
};

}  // namespace engine
