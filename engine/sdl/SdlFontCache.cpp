// SdlFontCache.cpp
#include "engine/sdl/SdlFontCache.h"

#include "engine/Log.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace engine {

// Opens a font the first time a face and size are asked for and remembers the answer, null
// included, so a file that failed is not tried again at that size.
SdlFontCache::SdlFontCache(std::filesystem::path directory)
	: directory(std::move(directory))
{}

SdlFontCache::~SdlFontCache()
{
	for(auto &entry : fonts)
		if(entry.second)
			TTF_CloseFont(entry.second);
}

TTF_Font *SdlFontCache::Get(std::string_view key, int pixelSize)
{
	std::string face = key.empty() ? std::string(kDefaultFace) : std::string(key);
	// Clamped before the lookup, as in Has(), so sizes 0 and 1 share one entry.
	pixelSize = std::clamp(pixelSize, 1, 1000);
	auto found = fonts.find({face, pixelSize});
	if(found != fonts.end())
		return found->second;
	TTF_Font *font = Open(face, pixelSize);
	// The test on the face ends the recursion: a default face that cannot be opened gives null.
	if(!font && face != kDefaultFace)
		font = Get(kDefaultFace, pixelSize);
	fonts.emplace(std::make_pair(face, pixelSize), font);
	return font;
}

bool SdlFontCache::Has(std::string_view key, int pixelSize) const
{
	return fonts.count(
			   {key.empty() ? std::string(kDefaultFace) : std::string(key), std::clamp(pixelSize, 1, 1000)})
		   > 0;
}

TTF_Font *SdlFontCache::Open(const std::string &face, int pixelSize)
{
	std::filesystem::path file = directory / (face + ".ttf");
	// SDL2_ttf measures in points at 72 dots per inch, where a point is a pixel.
	TTF_Font *font = TTF_OpenFont(file.c_str(), pixelSize);
	// insert() reports true once per face, so failures at 12 and 13 pixels log one line.
	if(!font && reported.insert(face).second)
		Log::Write("SdlFontCache.Get() - cannot open the font \"" + face + "\" (" + file.string()
				   + "): " + TTF_GetError()
				   + (face != kDefaultFace ? "; using DejaVuSans" : "; its texts are not drawn"));
	return font;
}

}  // namespace engine
