// SdlTextureCache.cpp
#include "engine/sdl/SdlTextureCache.h"

#include "engine/Log.h"
#include "engine/TextureGenerators.h"
#include "engine/sdl/SdlPainter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <utility>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

SdlTextureCache::SdlTextureCache(SDL_Renderer *renderer, std::filesystem::path contentRoot)
	: renderer(renderer)
	, contentRoot(std::move(contentRoot))
{}

SdlTextureCache::~SdlTextureCache()
{
	for(auto &entry : textures)
		if(entry.second.texture && entry.second.texture != placeholder)
			SDL_DestroyTexture(entry.second.texture);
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
	auto found = textures.find(key);
	if(found == textures.end())
	{
		std::string name(key);
		Entry entry;
		entry.texture = Generate(name);
		entry.painted = entry.texture && entry.texture != placeholder;
		if(!entry.texture)
			entry.texture = Load(name);
		found = textures.emplace(std::move(name), std::move(entry)).first;
	}
	Entry &entry = found->second;
	entry.lastUsed = frame;
	if(!entry.texture && !TakeOut(entry))
		return nullptr;
	return entry.texture;
}

void SdlTextureCache::StartFrame()
{
	++frame;
	bool putAway = false;
	for(auto &[key, entry] : textures)
		if(entry.painted && entry.texture && frame - entry.lastUsed > kKeepFrames)
			putAway = PutAway(entry) || putAway;
#if defined(__GLIBC__)
	// glibc keeps what is freed in its heap, where a picture lands once its threshold for
	// mapping large blocks apart has grown: the pictures' pages go back to the system now.
	if(putAway)
		malloc_trim(0);
#endif
}

int SdlTextureCache::PutAwayCount() const
{
	int count = 0;
	for(const auto &[key, entry] : textures)
		if(!entry.texture)
			++count;
	return count;
}

SDL_Texture *SdlTextureCache::Load(const std::string &key)
{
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

bool SdlTextureCache::PutAway(Entry &entry)
{
	// The pixels are read back once, from the painted target texture; a picture taken out
	// again keeps them, so its texture can simply go the next time.
	if(entry.packed.Empty())
	{
		std::vector<std::uint32_t> pixels = ReadBack(entry.texture);
		if(pixels.empty())
		{
			// Kept as it is from now on.
			entry.painted = false;
			return false;
		}
		SDL_BlendMode blendMode = SDL_BLENDMODE_BLEND;
		SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
		SDL_GetTextureBlendMode(entry.texture, &blendMode);
		SDL_GetTextureScaleMode(entry.texture, &scaleMode);
		SDL_QueryTexture(entry.texture, nullptr, nullptr, &entry.width, &entry.height);
		entry.blendMode = blendMode;
		entry.scaleMode = scaleMode;
		entry.packed = PackedPixels(pixels);
	}
	SDL_DestroyTexture(entry.texture);
	entry.texture = nullptr;
	return true;
}

std::vector<std::uint32_t> SdlTextureCache::ReadBack(SDL_Texture *texture)
{
	int width = 0;
	int height = 0;
	SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
	std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
	// The renderer reads a target texture back as it reads the window.
	SDL_Texture *target = SDL_GetRenderTarget(renderer);
	const bool read = !pixels.empty() && SDL_SetRenderTarget(renderer, texture) == 0
					  && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
							 width * static_cast<int>(sizeof(std::uint32_t)))
							 == 0;
	SDL_SetRenderTarget(renderer, target);
	if(!read)
	{
		Log::Write(std::string("SdlTextureCache.StartFrame() - cannot read a painted picture back, so it is "
							   "kept as it is: ")
				   + SDL_GetError());
		pixels.clear();
	}
	return pixels;
}

bool SdlTextureCache::TakeOut(Entry &entry)
{
	SDL_Texture *texture = SDL_CreateTexture(
		renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, entry.width, entry.height);
	const std::vector<std::uint32_t> pixels = entry.packed.Unpacked();
	if(!texture
		|| SDL_UpdateTexture(
			   texture, nullptr, pixels.data(), entry.width * static_cast<int>(sizeof(std::uint32_t)))
			   != 0)
	{
		Log::Write(std::string("SdlTextureCache.Get() - cannot make a texture of a put-away picture again: ")
				   + SDL_GetError());
		if(texture)
			SDL_DestroyTexture(texture);
		return false;
	}
	SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(entry.blendMode));
	SDL_SetTextureScaleMode(texture, static_cast<SDL_ScaleMode>(entry.scaleMode));
	entry.texture = texture;
	return true;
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
