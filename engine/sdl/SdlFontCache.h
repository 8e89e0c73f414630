// SdlFontCache.h
// SDL2_ttf fonts by key and pixel size. A key names a DejaVu face ("DejaVuSans",
// "DejaVuSans-Bold", "DejaVuSerif"...): the file <key>.ttf in the font folder; an empty key
// is DejaVuSans. An unknown face falls back to DejaVuSans with one log line per key; when
// even that cannot be opened the answer is nullptr (the text is not drawn, logged once).
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFontCache {
public:
	static constexpr std::string_view kDefaultDirectory = "/usr/share/fonts/truetype/dejavu";
	static constexpr std::string_view kDefaultFace = "DejaVuSans";

	explicit SdlFontCache(std::filesystem::path directory = std::filesystem::path(kDefaultDirectory));
	~SdlFontCache();
	SdlFontCache(const SdlFontCache &) = delete;
	SdlFontCache &operator=(const SdlFontCache &) = delete;

	// The font of a face key at a size in pixels (clamped to 1..1000).
	TTF_Font *Get(std::string_view key, int pixelSize);
	// Whether Get has been asked for it (and so answers at once).
	bool Has(std::string_view key, int pixelSize) const;

private:
	TTF_Font *Open(const std::string &face, int pixelSize);

	std::filesystem::path directory;
	std::map<std::pair<std::string, int>, TTF_Font *> fonts;
	std::set<std::string> reported;
};

}  // namespace engine
