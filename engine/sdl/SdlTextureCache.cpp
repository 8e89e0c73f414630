// SdlTextureCache.cpp
#include "engine/sdl/SdlTextureCache.h"

#include "engine/Log.h"
#include "engine/TextureGenerators.h"
#include "engine/sdl/SdlPainter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

namespace engine {

SdlTextureCache::SdlTextureCache(SDL_Renderer *renderer, std::filesystem::path contentRoot)
	: renderer(renderer)
	, contentRoot(std::move(contentRoot))
{}

SdlTextureCache::~SdlTextureCache()
{
	for(auto &entry : textures)
		if(entry.second != placeholder)
			SDL_DestroyTexture(entry.second);
	if(placeholder)
		SDL_DestroyTexture(placeholder);
}

void SdlTextureCache::SetGenerators(const TextureGenerators *newGenerators, SdlFontCache *newFonts)
{
	generators = newGenerators;
	fonts = newFonts;
}

SDL_Texture *SdlTextureCache::Get(std::string_view key)
{
	if(key.empty())
		return nullptr;
	std::string name(key);
	auto found = textures.find(name);
	if(found != textures.end())
		return found->second;
	SDL_Texture *texture = Load(name);
	textures.emplace(std::move(name), texture);
	return texture;
}

SDL_Texture *SdlTextureCache::Load(const std::string &key)
{
	if(SDL_Texture *generated = Generate(key))
		return generated;
	std::filesystem::path file = contentRoot / key;
	if(!file.has_extension())
		file += ".png";
	SDL_Texture *texture = IMG_LoadTexture(renderer, file.c_str());
	if(!texture)
	{
		Log::Write("SdlTextureCache.Get() - cannot load the texture \"" + key + "\" from " + file.string()
				   + ": " + IMG_GetError() + "; drawing a placeholder");
		return Placeholder();
	}
	SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
	return texture;
}

SDL_Texture *SdlTextureCache::Generate(const std::string &key)
{
	const TextureGenerators::Generator *generator = generators && fonts ? generators->Find(key) : nullptr;
	if(!generator)
		return nullptr;
	SdlPainter::PaintResult painted = SdlPainter::PaintTexture(renderer, *fonts, *generator, key);
	if(painted.texture || painted.declined)
		return painted.texture;
	Log::Write("SdlTextureCache.Get() - cannot paint the texture \"" + key + "\": " + painted.error
			   + "; drawing a placeholder");
	return Placeholder();
}

SDL_Texture *SdlTextureCache::Placeholder()
{
	if(placeholder)
		return placeholder;
	placeholder = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
	if(placeholder)
	{
		const unsigned char pixel[4] = {kPlaceholderRed, kPlaceholderGreen, kPlaceholderBlue, 255};
		SDL_UpdateTexture(placeholder, nullptr, pixel, 4);
		SDL_SetTextureBlendMode(placeholder, SDL_BLENDMODE_BLEND);
	}
	return placeholder;
}

}  // namespace engine
