// SdlTextureCache.h
// Textures from PNG files under the content folder, loaded once per key. A key is the
// file's path below the content folder ("cards/faces/Card12.png"); ".png" is added when the
// key has no extension. A file that is missing or unreadable gives a magenta placeholder, so
// the gap shows on screen, with one log line per key however often it is asked for.
// A key that a registered texture generator serves is painted instead (SetGenerators).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlFontCache;
class TextureGenerators;

class SdlTextureCache {
public:
	SdlTextureCache(SDL_Renderer *renderer, std::filesystem::path contentRoot);
	~SdlTextureCache();
	SdlTextureCache(const SdlTextureCache &) = delete;
	SdlTextureCache &operator=(const SdlTextureCache &) = delete;

	// The texture of a key; nullptr for an empty key (the caller draws plain colour).
	SDL_Texture *Get(std::string_view key);
	bool IsPlaceholder(const SDL_Texture *texture) const { return texture && texture == placeholder; }
	// Generated pictures: both must outlive the cache; null switches them off.
	void SetGenerators(const TextureGenerators *generators, SdlFontCache *fonts);

	// The placeholder's colour.
	static constexpr unsigned char kPlaceholderRed = 255;
	static constexpr unsigned char kPlaceholderGreen = 0;
	static constexpr unsigned char kPlaceholderBlue = 255;

private:
	SDL_Texture *Load(const std::string &key);
	SDL_Texture *Placeholder();
	// The painted picture of a generated key; nullptr when no generator paints it.
	SDL_Texture *Generate(const std::string &key);

	SDL_Renderer *renderer;
	std::filesystem::path contentRoot;
	// Keys that failed map to the placeholder, which is freed once.
	std::unordered_map<std::string, SDL_Texture *> textures;
	SDL_Texture *placeholder = nullptr;
	const TextureGenerators *generators = nullptr;
	SdlFontCache *fonts = nullptr;
};

}  // namespace engine
