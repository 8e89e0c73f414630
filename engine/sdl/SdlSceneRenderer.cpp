// SdlSceneRenderer.cpp
#include "engine/sdl/SdlSceneRenderer.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/QuadRenderer.h"
#include "engine/RawImage.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/UIRect.h"
#include "engine/sdl/SdlFontCache.h"
#include "engine/sdl/SdlTextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace engine {

namespace {

Uint8 ToByte(float unit)
{
	// NaN lands on 0.
	float clamped = unit >= 0.f ? std::min(unit, 1.f) : 0.f;
	return static_cast<Uint8>(std::lround(clamped * 255.f));
}

SDL_Color Tint(Color color, float alpha)
{
	return {color.r, color.g, color.b, ToByte(alpha)};
}

SdlTextureCache::DrawnSize DrawnSize(const UIRectArea &area)
{
	return {area.Width(), area.Height()};
}

// An opaque fill replaces what is under it. Drawn unblended, the software renderer writes its
// pixels straight instead of blending each one (the same pixels, several times faster).
void FillRect(SDL_Renderer *renderer, const SDL_FRect &rect, SDL_Color color)
{
	SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
	const bool opaque = color.a == SDL_ALPHA_OPAQUE;
	if(opaque)
		SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
	SDL_RenderFillRectF(renderer, &rect);
	if(opaque)
		SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace

SdlSceneRenderer::SdlSceneRenderer(
	Engine &engine, SDL_Renderer *renderer, SdlTextureCache &textures, SdlFontCache &fonts)
	: engine(engine)
	, renderer(renderer)
	, textures(textures)
	, fonts(fonts)
{}

SdlSceneRenderer::~SdlSceneRenderer()
{
	for(auto &entry : lines)
		SDL_DestroyTexture(entry.second.texture);
}

void SdlSceneRenderer::Draw()
{
	++frame;
	newTextSeconds = 0.;
	leftTextsOut = false;
	screenHeight = Screen::Of(engine).Height();
	textures.StartFrame();
	SDL_RenderSetClipRect(renderer, nullptr);
	SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
	SDL_RenderClear(renderer);

	ListScene();
	if(const Camera *camera = Camera::Main(engine))
		DrawWorld(*camera);
	// Sorted each frame, since a canvas's order is a plain field.
	std::stable_sort(sortedCanvases.begin(), sortedCanvases.end(),
		[](const CanvasList *a, const CanvasList *b) { return a->canvas->sortOrder < b->canvas->sortOrder; });
	for(const CanvasList *list : sortedCanvases)
		DrawCanvas(*list);
	SDL_RenderSetClipRect(renderer, nullptr);
	DropUnusedLines();
}

void SdlSceneRenderer::ListScene()
{
	if(listedVersion == engine.TreeVersion())
		return;
	listedVersion = engine.TreeVersion();
	quads.clear();
	for(const Scene *scene : {&engine.Scenes().ActiveScene(), &engine.Scenes().KeptObjects()})
		for(int i = 0; i < scene->RootCount(); ++i)
			for(const QuadRenderer *quad : scene->GetRoot(i).GetComponentsInChildren<QuadRenderer>())
				quads.push_back(quad);
	canvases.clear();
	for(const Canvas *canvas : Canvas::SortedCanvases(engine))
	{
		CanvasList &list = canvases.emplace_back(CanvasList{canvas, {}});
		ListObject(canvas->GetObject(), list);
	}
	sortedCanvases.clear();
	for(const CanvasList &list : canvases)
		sortedCanvases.push_back(&list);
}

void SdlSceneRenderer::ListObject(const SceneObject &object, CanvasList &list)
{
	if(!object.IsActiveInHierarchy())
		return;
	DrawnObject drawn{&object, {}};
	for(int i = 0; i < object.ComponentCount(); ++i)
	{
		const auto *graphic = dynamic_cast<const CanvasGraphic *>(&object.GetComponentAt(i));
		if(!graphic)
			continue;
		GraphicKind kind = GraphicKind::Other;
		if(dynamic_cast<const Image *>(graphic))
			kind = GraphicKind::Image;
		else if(dynamic_cast<const RawImage *>(graphic))
			kind = GraphicKind::RawImage;
		else if(dynamic_cast<const Text *>(graphic))
			kind = GraphicKind::Text;
		drawn.graphics.push_back({graphic, kind});
	}
	if(!drawn.graphics.empty())
		list.objects.push_back(std::move(drawn));
	for(int i = 0; i < object.ChildCount(); ++i)
		ListObject(object.GetChild(i), list);
}

void SdlSceneRenderer::DrawWorld(const Camera &camera)
{
	const Screen &screen = Screen::Of(engine);
	float width = static_cast<float>(screen.Width());
	float height = static_cast<float>(screen.Height());
	UIRectArea viewport{{camera.Viewport().x * width, camera.Viewport().y * height},
		{(camera.Viewport().x + camera.Viewport().width) * width,
			(camera.Viewport().y + camera.Viewport().height) * height}};
	if(!SetClip(viewport))
		return;
	FillRect(renderer, {viewport.min.x, FlipY(viewport.max.y), viewport.Width(), viewport.Height()},
		{kBackground.r, kBackground.g, kBackground.b, kBackground.a});

	// Each quad with its world position, in scene order.
	std::vector<std::pair<Vec3, const QuadRenderer *>> placed;
	placed.reserve(quads.size());
	for(const QuadRenderer *quad : quads)
		if(quad->IsEnabled())
			placed.emplace_back(quad->GetObject().WorldPosition(), quad);
	// The camera looks along +z, so the greatest depth is the farthest and goes first.
	std::stable_sort(
		placed.begin(), placed.end(), [](const auto &a, const auto &b) { return a.first.z > b.first.z; });

	float pixelsPerUnit = camera.Viewport().height * height / camera.ViewHeight();
	std::vector<SDL_Vertex> vertices;
	std::vector<int> indices;
	constexpr float kRadians = std::numbers::pi_v<float> / 180.f;
	for(const auto &[position, quad] : placed)
	{
		const SceneObject &object = quad->GetObject();
		Vec3 scale = object.WorldScale();
		Vec3 euler = object.LocalEuler();
		// Half sizes in pixels, foreshortened by turns about x and y.
		float halfWidth =
			0.5f * quad->width * scale.x * std::abs(std::cos(euler.y * kRadians)) * pixelsPerUnit;
		float halfHeight =
			0.5f * quad->height * scale.y * std::abs(std::cos(euler.x * kRadians)) * pixelsPerUnit;
		Vec3 centre = camera.WorldToScreen(position);
		float cx = centre.x;
		float cy = FlipY(centre.y);
		// A turn about z is counter-clockwise with y up, which is clockwise on SDL's y-down pixels.
		float c = std::cos(euler.z * kRadians);
		float s = std::sin(euler.z * kRadians);
		SDL_Color tint = Tint(quad->color, quad->RenderedAlpha());
		// Asked for at its size square to the view, so that a card turning over asks for the
		// size it ends at.
		SDL_Texture *texture = textures.Get(quad->VisibleTexture(),
			SdlTextureCache::DrawnSize{std::abs(quad->width * scale.x) * pixelsPerUnit,
				std::abs(quad->height * scale.y) * pixelsPerUnit});
		// SDL 2's software renderer crashes on a large textured quad that is turned (a card
		// turned in the chooser): upside down it is drawn as a copy flipped both ways, and
		// turned by other angles as a grid of cells at most kMaxQuadCell pixels across.
		float halfTurns = euler.z / 180.f;
		float wholeHalfTurns = std::round(halfTurns);
		bool squareToTheView = std::abs(halfTurns - wholeHalfTurns) < 1e-4f;
		if(texture && squareToTheView && std::fmod(std::abs(wholeHalfTurns), 2.f) == 1.f)
		{
			SDL_FRect target{cx - halfWidth, cy - halfHeight, 2.f * halfWidth, 2.f * halfHeight};
			if(target.w > 0.f && target.h > 0.f)
			{
				SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
				SDL_SetTextureAlphaMod(texture, tint.a);
				SDL_RenderCopyExF(renderer, texture, nullptr, &target, 0., nullptr,
					static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL));
				SDL_SetTextureColorMod(texture, 255, 255, 255);
				SDL_SetTextureAlphaMod(texture, 255);
			}
			continue;
		}
		int cells = 1;
		if(texture && !squareToTheView)
			cells =
				std::clamp(static_cast<int>(std::ceil(2.f * std::max(halfWidth, halfHeight) / kMaxQuadCell)),
					1, kMaxQuadCells);
		vertices.clear();
		indices.clear();
		for(int row = 0; row <= cells; ++row)
			for(int column = 0; column <= cells; ++column)
			{
				float u = static_cast<float>(column) / static_cast<float>(cells);
				float v = static_cast<float>(row) / static_cast<float>(cells);
				float x = (2.f * u - 1.f) * halfWidth;
				float y = (1.f - 2.f * v) * halfHeight;
				vertices.push_back({{cx + x * c - y * s, cy - (x * s + y * c)}, tint, {u, v}});
			}
		for(int row = 0; row < cells; ++row)
			for(int column = 0; column < cells; ++column)
			{
				int topLeft = row * (cells + 1) + column;
				int bottomLeft = topLeft + cells + 1;
				indices.insert(indices.end(),
					{topLeft, topLeft + 1, bottomLeft + 1, topLeft, bottomLeft + 1, bottomLeft});
			}
		SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
			indices.data(), static_cast<int>(indices.size()));
	}
	SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlSceneRenderer::DrawCanvas(const CanvasList &list)
{
	const float scale = list.canvas->ScaleFactor();
	for(const DrawnObject &drawn : list.objects)
		DrawObject(drawn, scale);
}

void SdlSceneRenderer::DrawObject(const DrawnObject &drawn, float canvasScale)
{
	const SceneObject &object = *drawn.object;
	std::optional<UIRectArea> area;
	std::optional<UIRectArea> clip;
	bool placed = false;
	for(const auto &[graphic, kind] : drawn.graphics)
	{
		if(!graphic->IsEnabled())
			continue;
		if(!placed)
		{
			placed = true;
			area = UIRect::ScreenAreaOf(object);
			clip = UIRect::ScreenClipOf(object);
		}
		float alpha = graphic->RenderedAlpha();
		if(!area || alpha <= 0.f || !SetClip(clip))
			continue;
		switch(kind)
		{
		case GraphicKind::Image:
		{
			const auto *image = static_cast<const Image *>(graphic);
			DrawImage(textures.Get(image->sprite, DrawnSize(*area)), *area, image->color, alpha,
				UpsideDown(object));
			break;
		}
		case GraphicKind::RawImage:
		{
			const auto *raw = static_cast<const RawImage *>(graphic);
			if(!raw->texture.empty())
				DrawImage(textures.Get(raw->texture, DrawnSize(*area)), *area, raw->color, alpha,
					UpsideDown(object));
			break;
		}
		case GraphicKind::Text:
		{
			std::optional<UIRect::Layout> layout = UIRect::LayoutOf(object);
			DrawText(*static_cast<const Text *>(graphic), *area, canvasScale, layout ? layout->scale.y : 1.f,
				alpha);
			break;
		}
		case GraphicKind::Other:
			break;
		}
	}
}

bool SdlSceneRenderer::UpsideDown(const SceneObject &object)
{
	// Layout ignores turns, but a picture turned by half a turn (a card close-up shown the other
	// way up) is drawn so; other angles are drawn square.
	const float halfTurns = object.LocalEuler().z / 180.f;
	const float whole = std::round(halfTurns);
	return std::abs(halfTurns - whole) < 1e-4f && std::fmod(std::abs(whole), 2.f) == 1.f;
}

void SdlSceneRenderer::DrawImage(
	SDL_Texture *texture, const UIRectArea &area, Color color, float alpha, bool upsideDown)
{
	SDL_FRect target{area.min.x, FlipY(area.max.y), area.Width(), area.Height()};
	if(target.w <= 0.f || target.h <= 0.f)
		return;
	SDL_Color tint = Tint(color, alpha);
	if(!texture)
	{
		FillRect(renderer, target, tint);
		return;
	}
	SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
	SDL_SetTextureAlphaMod(texture, tint.a);
	if(upsideDown)
		SDL_RenderCopyExF(renderer, texture, nullptr, &target, 0., nullptr,
			static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL));
	else
		SDL_RenderCopyF(renderer, texture, nullptr, &target);
}

void SdlSceneRenderer::DrawText(
	const Text &text, const UIRectArea &area, float canvasScale, float layoutScale, float alpha)
{
	// Lines are rendered at the label's own size and scaled with their panel, so that a panel
	// that grows in does not render a font at every size it passes through.
	int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * canvasScale));
	if(pixelSize <= 0 || layoutScale <= 0.f)
		return;
	// A wrapping label breaks its lines to the rectangle's width at the size they are rendered.
	TextLayoutKey key{text.font, pixelSize, text.text,
		text.wrap ? std::optional<float>(area.Width() / layoutScale) : std::nullopt};
	const TextLayout *layout = KeptLayout(text, key);
	if(!layout)
		layout = LayOut(text, std::move(key));
	if(!layout)
		return;
	float lineHeight = static_cast<float>(layout->lineSkip) * layoutScale;
	float blockHeight = lineHeight * static_cast<float>(layout->lines.size());
	float horizontal = Text::HorizontalFraction(text.alignment);
	float vertical = Text::VerticalFraction(text.alignment);
	// In SDL's pixels, y down.
	float top = FlipY(area.max.y) + (area.Height() - blockHeight) * (1.f - vertical);
	SDL_Color tint = Tint(text.color, alpha);
	for(std::size_t i = 0; i < layout->lines.size(); ++i)
	{
		const TextLine *line = layout->lines[i];
		if(!line)
			continue;
		float width = static_cast<float>(line->width) * layoutScale;
		float height = static_cast<float>(line->height) * layoutScale;
		SDL_FRect target{area.min.x + (area.Width() - width) * horizontal,
			top + lineHeight * static_cast<float>(i), width, height};
		SDL_SetTextureColorMod(line->texture, tint.r, tint.g, tint.b);
		SDL_SetTextureAlphaMod(line->texture, tint.a);
		SDL_RenderCopyF(renderer, line->texture, nullptr, &target);
	}
}

const SdlSceneRenderer::TextLayout *SdlSceneRenderer::KeptLayout(const Text &text, const TextLayoutKey &key)
{
	auto found = layouts.find(&text);
	if(found == layouts.end() || found->second.key != key)
		return nullptr;
	TextLayout &layout = found->second;
	layout.lastUsed = frame;
	for(TextLine *line : layout.lines)
		if(line)
			line->lastUsed = frame;
	return &layout;
}

const SdlSceneRenderer::TextLayout *SdlSceneRenderer::LayOut(const Text &text, TextLayoutKey key)
{
	// Only the work of new texts counts against the budget (opening a font and measuring on
	// it, rendering a glyph or a line), so that the first piece of it in a frame always passes.
	auto timed = [this](auto work) {
		const Uint64 start = SDL_GetPerformanceCounter();
		work();
		newTextSeconds += static_cast<double>(SDL_GetPerformanceCounter() - start)
						  / static_cast<double>(SDL_GetPerformanceFrequency());
	};
	const bool fontIsNew = !fonts.Has(text.font, key.pixelSize);
	if(fontIsNew && OverTextBudget())
	{
		leftTextsOut = true;
		return nullptr;
	}
	TTF_Font *font = nullptr;
	std::vector<std::string_view> parts;
	auto openAndWrap = [&] {
		font = fonts.Get(text.font, key.pixelSize);
		if(font)
			parts = text.WrappedLines(
				[font](std::string_view part) {
					int width = 0;
					TTF_SizeUTF8(font, std::string(part).c_str(), &width, nullptr);
					return static_cast<float>(width);
				},
				key.wrapWidth.value_or(0.f));
	};
	if(fontIsNew)
		timed(openAndWrap);
	else
		openAndWrap();
	if(!font)
		return nullptr;
	// Every line first, so that a text the budget stops halfway is left out whole, not cut.
	TextLayout layout{{}, std::vector<TextLine *>(parts.size(), nullptr), TTF_FontLineSkip(font), frame};
	bool whole = true;
	for(std::size_t i = 0; i < parts.size(); ++i)
	{
		if(parts[i].empty())
			continue;
		TextKey lineKey{text.font, key.pixelSize, std::string(parts[i])};
		layout.lines[i] = FindLine(lineKey);
		if(layout.lines[i])
			continue;
		// A glyph the font renders for the first time costs far more than one it has cached,
		// so the new ones come one by one, each within the budget.
		for(std::size_t at = 0; at < parts[i].size();)
		{
			std::size_t end = at + 1;
			while(end < parts[i].size() && (static_cast<unsigned char>(parts[i][end]) & 0xC0) == 0x80)
				++end;
			std::string glyph(parts[i].substr(at, end - at));
			at = end;
			if(warmGlyphs.count({font, glyph}))
				continue;
			if(OverTextBudget())
			{
				leftTextsOut = true;
				return nullptr;
			}
			timed([&] {
				SDL_FreeSurface(TTF_RenderUTF8_Blended(font, glyph.c_str(), SDL_Color{255, 255, 255, 255}));
			});
			warmGlyphs.emplace(font, std::move(glyph));
		}
		if(OverTextBudget())
		{
			leftTextsOut = true;
			return nullptr;
		}
		timed([&] { layout.lines[i] = RenderLine(font, std::move(lineKey)); });
		whole = whole && layout.lines[i] != nullptr;
	}
	layout.key = std::move(key);
	// A line that could not be rendered is left out of this frame and tried again in the next.
	TextLayout &kept = whole ? layouts[&text] : unkeptLayout;
	kept = std::move(layout);
	return &kept;
}

bool SdlSceneRenderer::OverTextBudget() const
{
	return newTextBudget > 0. && newTextSeconds >= newTextBudget;
}

SdlSceneRenderer::TextLine *SdlSceneRenderer::FindLine(const TextKey &key)
{
	auto found = lines.find(key);
	if(found == lines.end())
		return nullptr;
	found->second.lastUsed = frame;
	return &found->second;
}

SdlSceneRenderer::TextLine *SdlSceneRenderer::RenderLine(TTF_Font *font, TextKey key)
{
	// White, so that the label's colour can tint it.
	SDL_Surface *surface =
		TTF_RenderUTF8_Blended(font, std::get<2>(key).c_str(), SDL_Color{255, 255, 255, 255});
	if(!surface)
		return nullptr;
	SDL_Texture *texture = SDL_CreateTextureFromSurface(renderer, surface);
	TextLine rendered{texture, surface->w, surface->h, frame};
	SDL_FreeSurface(surface);
	if(!texture)
		return nullptr;
	SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
	return &lines.emplace(std::move(key), rendered).first->second;
}

void SdlSceneRenderer::DropUnusedLines()
{
	// A layout's lines are used whenever it is, so none of them goes before it does.
	std::erase_if(
		layouts, [this](const auto &entry) { return frame - entry.second.lastUsed > kTextKeepFrames; });
	for(auto it = lines.begin(); it != lines.end();)
	{
		if(frame - it->second.lastUsed > kTextKeepFrames)
		{
			SDL_DestroyTexture(it->second.texture);
			it = lines.erase(it);
		}
		else
			++it;
	}
}

float SdlSceneRenderer::FlipY(float y) const
{
	return static_cast<float>(screenHeight) - y;
}

bool SdlSceneRenderer::SetClip(const std::optional<UIRectArea> &clip)
{
	if(!clip)
	{
		SDL_RenderSetClipRect(renderer, nullptr);
		return true;
	}
	int left = static_cast<int>(std::floor(clip->min.x));
	int right = static_cast<int>(std::ceil(clip->max.x));
	int top = static_cast<int>(std::floor(FlipY(clip->max.y)));
	int bottom = static_cast<int>(std::ceil(FlipY(clip->min.y)));
	// SDL reads an empty clip rectangle as no clipping at all, so an empty clip draws nothing.
	if(right <= left || bottom <= top)
		return false;
	SDL_Rect rect{left, top, right - left, bottom - top};
	SDL_RenderSetClipRect(renderer, &rect);
	return true;
}

}  // namespace engine
