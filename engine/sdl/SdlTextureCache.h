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
#pragma once

#include "engine/sdl/PackedPixels.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlFontCache;
class TextureGenerators;

class SdlTextureCache {
public:
	static constexpr long long kKeepFrames = 120;

	SdlTextureCache(SDL_Renderer *renderer, std::filesystem::path contentRoot);
	~SdlTextureCache();
	SdlTextureCache(const SdlTextureCache &) = delete;
	SdlTextureCache &operator=(const SdlTextureCache &) = delete;

	// The texture of a key; nullptr for an empty key (the caller draws plain colour). It
	// stays valid until the next StartFrame.
	SDL_Texture *Get(std::string_view key);
	bool IsPlaceholder(const SDL_Texture *texture) const { return texture && texture == placeholder; }
	// Generated pictures: both must outlive the cache; null switches them off.
	void SetGenerators(const TextureGenerators *generators, SdlFontCache *fonts);

	// Counts a frame and puts away the painted pictures unasked for kKeepFrames frames; called
	// before a frame is drawn, while the renderer draws to the window.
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
		// A painted picture's pixels, packed when it is first put away and kept from then on,
		// and how its texture is drawn.
		PackedPixels packed;
		int width = 0;
		int height = 0;
		int blendMode = 0;
		int scaleMode = 0;
	};

	SDL_Texture *Load(const std::string &key);
	SDL_Texture *Placeholder();
	// The painted picture of a generated key (the placeholder when painting failed); nullptr
	// when no generator paints it.
	SDL_Texture *Generate(const std::string &key);
	// Keeps the picture's pixels packed and lets its texture go; false for a picture whose
	// pixels cannot be read back, which is kept as it is.
	bool PutAway(Entry &entry);
	// The pixels of a painted texture; none when they cannot be read back (logged).
	std::vector<std::uint32_t> ReadBack(SDL_Texture *texture);
	// A texture of the packed pixels again; false when none can be made.
	bool TakeOut(Entry &entry);

	SDL_Renderer *renderer;
	std::filesystem::path contentRoot;
	// Keys that failed map to the placeholder, which is freed once.
	std::map<std::string, Entry, std::less<>> textures;
	SDL_Texture *placeholder = nullptr;
	const TextureGenerators *generators = nullptr;
	SdlFontCache *fonts = nullptr;
	long long frame = 0;
};

}  // namespace engine
