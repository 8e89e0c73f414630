// SdlTextureCache.h
// Textures from PNG files under the content folder, loaded once per key. A key is the
// file's path below the content folder ("cards/faces/Card12.png"); ".png" is added when the
// key has no extension. A file that is missing or unreadable gives a magenta placeholder, so
// the gap shows on screen, with one log line per key however often it is asked for.
// A key that a registered texture generator serves is painted instead (SetGenerators).
//
// A painted picture that has not been asked for in kKeepFrames frames (StartFrame counts
// them) is put away: its pixels are kept packed and its texture goes, and the next Get
// unpacks it into a texture again, the same pixels without painting them again. A hand of
// cards turned face down keeps its faces so, at about a tenth of their size.
//
// A painted picture is kept at the size it is drawn, rounded up to a whole number of
// kSizeSteps-ths of its painted size: painted whole into a scratch texture kept for the
// purpose, then scaled down once with the renderer's smoothing, the whole painting kept
// packed beside it. Drawn larger than it is kept (a card zoomed or lifted), it is made
// again at that size from the whole painting, unpainted; kept larger than any drawing of
// it asked for over kKeepFrames frames, it is scaled down to that. A face drawn at under a
// quarter of its size in a window's hand so costs a sixteenth of its pixels.
#pragma once

#include "engine/TextureGenerators.h"
#include "engine/sdl/PackedPixels.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlFontCache;

class SdlTextureCache {
public:
	static constexpr long long kKeepFrames = 120;
	static constexpr int kSizeSteps = 8;

	// The size in pixels a picture is drawn at.
	struct DrawnSize {
		float width = 0.f;
		float height = 0.f;
	};

	SdlTextureCache(SDL_Renderer *renderer, std::filesystem::path contentRoot);
	~SdlTextureCache();
	SdlTextureCache(const SdlTextureCache &) = delete;
	SdlTextureCache &operator=(const SdlTextureCache &) = delete;

	// The texture of a key, to be drawn at drawn (at the picture's whole size when none);
	// nullptr for an empty key (the caller draws plain colour). It stays valid until the
	// next StartFrame.
	SDL_Texture *Get(std::string_view key, std::optional<DrawnSize> drawn = std::nullopt);
	bool IsPlaceholder(const SDL_Texture *texture) const { return texture && texture == placeholder; }
	// Generated pictures: both must outlive the cache; null switches them off.
	void SetGenerators(const TextureGenerators *generators, SdlFontCache *fonts);

	// Counts a frame, puts away the painted pictures unasked for kKeepFrames frames and
	// scales down those kept larger than they were drawn over them; called before a frame
	// is drawn, while the renderer draws to the window.
	void StartFrame();
	// The painted pictures put away now.
	int PutAwayCount() const;

	// The placeholder's colour.
	static constexpr unsigned char kPlaceholderRed = 255;
	static constexpr unsigned char kPlaceholderGreen = 0;
	static constexpr unsigned char kPlaceholderBlue = 255;

private:
	struct Entry {
		// Null while the picture is put away.
		SDL_Texture *texture = nullptr;
		// Painted, and so put away when unused rather than dropped (a file loads again cheaply).
		bool painted = false;
		long long lastUsed = 0;
		// A painted picture's whole size, the kSizeSteps-ths of it that it is kept at, and the
		// most that drawings of it asked for since sizedAt.
		int paintedWidth = 0;
		int paintedHeight = 0;
		int steps = kSizeSteps;
		int stepsAsked = 0;
		long long sizedAt = 0;
		// A painted picture's pixels, packed when it is first put away and kept from then on,
		// and how its texture is drawn.
		PackedPixels packed;
		// The whole painting of a picture kept smaller, packed, to grow it from without
		// painting it again.
		PackedPixels whole;
		int width = 0;
		int height = 0;
		int blendMode = 0;
		int scaleMode = 0;
	};

	SDL_Texture *Load(const std::string &key);
	SDL_Texture *Placeholder();
	// The painted picture of a generated key, kept as drawn asks (the placeholder when
	// painting failed); nullptr when no generator paints it.
	Entry Generate(const std::string &key, std::optional<DrawnSize> drawn);
	// The picture painted at steps kSizeSteps-ths of its size, with the whole painting packed
	// into whole when that is smaller; nullptr when the generator declines the key, the
	// placeholder when painting fails (logged).
	SDL_Texture *Paint(const TextureGenerators::Generator &generator, const std::string &key, int steps,
		PackedPixels &whole);
	// The scratch texture, made at least width by height (the larger of each asked so far).
	SDL_Texture *Scratch(int width, int height);
	// A new target texture of the given size holding source's area scaled; nullptr when
	// none can be made.
	SDL_Texture *ScaledCopy(SDL_Texture *source, int sourceWidth, int sourceHeight, int width, int height);
	// The fewest kSizeSteps-ths of its painted size that a picture drawn at drawn needs.
	static int StepsFor(const Entry &entry, std::optional<DrawnSize> drawn);
	static int StepSize(int paintedSize, int steps);
	// Makes the picture again at steps for a drawing larger than it is kept: from its whole
	// painting when that is kept, else painted again.
	void Grow(const std::string &key, Entry &entry, int steps);
	// Scales the picture down to steps, for it is drawn no larger.
	void Shrink(Entry &entry, int steps);
	// Keeps texture at steps in place of the entry's, which goes at the next StartFrame: it may
	// have been drawn in this frame already.
	void Replace(Entry &entry, SDL_Texture *texture, int steps);
	// Keeps the picture's pixels packed and lets its texture go; false for a picture whose
	// pixels cannot be read back, which is kept as it is.
	bool PutAway(Entry &entry);
	// The pixels of a painted texture's area from its top-left corner; none when they cannot
	// be read back (logged).
	std::vector<std::uint32_t> ReadBack(SDL_Texture *texture, int width, int height);
	// A texture of the packed pixels again; false when none can be made.
	bool TakeOut(Entry &entry);
	// A texture of packed pixels drawn so; nullptr when none can be made (logged).
	SDL_Texture *TextureOf(const PackedPixels &packed, int width, int height, int blendMode, int scaleMode);

	SDL_Renderer *renderer;
	std::filesystem::path contentRoot;
	// Keys that failed map to the placeholder, which is freed once.
	std::map<std::string, Entry, std::less<>> textures;
	SDL_Texture *placeholder = nullptr;
	const TextureGenerators *generators = nullptr;
	SdlFontCache *fonts = nullptr;
	long long frame = 0;
	// The whole painting of a picture kept smaller, with the pixels unpacked onto it, reused
	// by every painting and growing of a frame (a hand dealt, a chooser opened) and let go at
	// the next StartFrame: the game may then sit idle for long without drawing a frame.
	SDL_Texture *scratch = nullptr;
	std::vector<std::uint32_t> unpacked;
	int scratchWidth = 0;
	int scratchHeight = 0;
	// Textures replaced in this frame, destroyed at the next StartFrame.
	std::vector<SDL_Texture *> replaced;
};

}  // namespace engine
