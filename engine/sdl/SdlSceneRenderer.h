// SdlSceneRenderer.h
// Draws a frame of the engine's scenes through the SDL renderer, in pixels of the window:
// the world's quads (QuadRenderer) through the main camera, back to front (greater depth
// first, ties in scene order) and clipped to the camera's viewport, then every canvas in
// drawing order with its images, raw images and texts, each at its rendered alpha (colour,
// groups, material) and clipped by the scroll views above it. Outside the camera's viewport
// the window is black.
//
// Texts are drawn line by line with SDL2_ttf at the label's size in pixels; a rendered line
// is kept, by font, size and text (the colour tints it), while it is drawn and dropped after
// kTextKeepFrames frames unseen; a frame may be given a budget for new texts (SetNewTextBudget).
// Pictures are the texture cache's, which each frame also puts away those long unseen.
// Each label's layout (its lines as broken to its width, and their spacing) is kept the same
// way, while its font, size, text and wrapping width stay as they were, so that a label
// already shown asks the font for nothing.
// What is drawn (the quads, the canvases and their graphics in drawing order) is listed once
// and kept while the engine's tree stays the same.
#pragma once

#include "engine/Color.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Camera;
class Canvas;
class CanvasGraphic;
class Engine;
class SceneObject;
class SdlFontCache;
class QuadRenderer;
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
	// The time a frame may spend on texts it has not drawn before (opening their fonts and
	// rendering their lines), so that a screen full of new texts comes up over a few frames
	// instead of holding one up. A text that would start after the budget is spent is left
	// out, whole, until a later frame; 0 (as made) draws every text in every frame.
	void SetNewTextBudget(double seconds) { newTextBudget = seconds; }
	// Whether the last Draw left a text out for the budget.
	bool LeftTextsOut() const { return leftTextsOut; }

private:
	enum class GraphicKind { Image, RawImage, Text, Other };
	struct Graphic {
		const CanvasGraphic *graphic;
		GraphicKind kind;
	};
	// A shown object of a canvas with its graphics, in component order.
	struct DrawnObject {
		const SceneObject *object;
		std::vector<Graphic> graphics;
	};
	struct CanvasList {
		const Canvas *canvas;
		std::vector<DrawnObject> objects;
	};
	struct TextLine {
		SDL_Texture *texture;
		int width;
		int height;
		long long lastUsed;
	};
	using TextKey = std::tuple<std::string, int, std::string>;
	// What a label's lines were laid out from: the same again gives the same lines.
	struct TextLayoutKey {
		std::string font;
		int pixelSize = 0;
		std::string text;
		// The width the lines were broken to; none for a label that does not wrap.
		std::optional<float> wrapWidth;

		bool operator==(const TextLayoutKey &) const = default;
	};
	// A label's lines, in order (null for an empty one), each a kept line that every use of
	// the layout keeps too, so that no line goes while a layout that shows it stays.
	struct TextLayout {
		TextLayoutKey key;
		std::vector<TextLine *> lines;
		int lineSkip = 0;
		long long lastUsed = 0;
	};

	// Lists what is drawn again when the tree has changed since the last listing.
	void ListScene();
	void ListObject(const SceneObject &object, CanvasList &list);
	void DrawWorld(const Camera &camera);
	void DrawCanvas(const CanvasList &list);
	void DrawObject(const DrawnObject &drawn, float canvasScale);
	static bool UpsideDown(const SceneObject &object);
	void DrawImage(
		SDL_Texture *texture, const UIRectArea &area, Color color, float alpha, bool upsideDown = false);
	void DrawText(
		const Text &text, const UIRectArea &area, float canvasScale, float layoutScale, float alpha);
	// The label's kept layout, kept with its lines as used in this frame; nullptr when it has
	// none for that key.
	const TextLayout *KeptLayout(const Text &text, const TextLayoutKey &key);
	// Lays the label out and keeps the layout; nullptr when it is left out for the budget or
	// cannot be drawn.
	const TextLayout *LayOut(const Text &text, TextLayoutKey key);
	bool OverTextBudget() const;
	// A rendered line, kept as used in this frame; nullptr when it has not been rendered.
	TextLine *FindLine(const TextKey &key);
	TextLine *RenderLine(TTF_Font *font, TextKey key);
	// Drops the layouts and lines not drawn for kTextKeepFrames frames.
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
	// By label; the key tells a label whose text changed, or a new label where a gone one was.
	std::unordered_map<const Text *, TextLayout> layouts;
	// The layout of a label that lacks a line that could not be rendered, drawn once so.
	TextLayout unkeptLayout;
	// The glyphs (one character's UTF-8 bytes) each font has rendered and so has cached.
	std::set<std::pair<TTF_Font *, std::string>> warmGlyphs;
	double newTextBudget = 0.;
	double newTextSeconds = 0.;
	bool leftTextsOut = false;
	std::uint64_t listedVersion = 0;
	std::vector<const QuadRenderer *> quads;
	std::vector<CanvasList> canvases;
	std::vector<const CanvasList *> sortedCanvases;
};

}  // namespace engine
