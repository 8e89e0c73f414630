// SdlTextureCache.cpp
#include "engine/sdl/SdlTextureCache.h"

#include "engine/Log.h"
#include "engine/TextureGenerators.h"
#include "engine/sdl/SdlPainter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

// Maps keys to textures that are painted by a generator or, failing that, loaded from a file, and
// trades memory against work for the painted ones. Get fills the map on a miss, records the frame
// and size of each request, and enlarges a picture at once when it is too small. StartFrame does
// the opposite work between frames: it destroys replaced textures, packs away idle pictures and
// shrinks oversized ones. Both rely on the same entry fields, so StartFrame has to run once per
// frame for the ages to mean anything.
SdlTextureCache::SdlTextureCache(SDL_Renderer *renderer, std::filesystem::path contentRoot)
	: renderer(renderer)
	, contentRoot(std::move(contentRoot))
{}

SdlTextureCache::~SdlTextureCache()
{
	// Entries may share the placeholder, which is skipped here and destroyed once below. The
	// renderer must still exist at this point, because SDL destroys a renderer's textures together
	// with it.
	for(auto &entry : textures)
		if(entry.second.texture && entry.second.texture != placeholder)
			SDL_DestroyTexture(entry.second.texture);
	for(SDL_Texture *texture : replaced)
		SDL_DestroyTexture(texture);
	if(scratch)
		SDL_DestroyTexture(scratch);
	if(placeholder)
		SDL_DestroyTexture(placeholder);
}

void SdlTextureCache::SetGenerators(const TextureGenerators *newGenerators, SdlFontCache *newFonts)
{
	// Entries already in the map are left alone, so a key asked for earlier keeps its picture; new
	// generators serve only keys not yet cached.
	generators = newGenerators;
	fonts = newFonts;
}

SDL_Texture *SdlTextureCache::Get(std::string_view key, std::optional<DrawnSize> drawn)
{
	if(key.empty())
		return nullptr;
	// The map's transparent comparison lets a string_view be looked up directly, so a hit builds
	// no std::string.
	auto found = textures.find(key);
	if(found == textures.end())
	{
		std::string name(key);
		Entry entry = Generate(name, drawn);
		if(!entry.texture)
			entry.texture = Load(name);
		found = textures.emplace(std::move(name), std::move(entry)).first;
	}
	Entry &entry = found->second;
	entry.lastUsed = frame;
	// Only painted pictures are resized. Growing happens before the texture is returned, so the
	// caller gets the larger one in this same frame.
	if(entry.painted)
	{
		const int steps = StepsFor(entry, drawn);
		if(steps > entry.steps)
			Grow(found->first, entry, steps);
		entry.stepsAsked = std::max(entry.stepsAsked, steps);
	}
	// The texture is null here when the picture was put away and not grown just now.
	if(!entry.texture && !TakeOut(entry))
		return nullptr;
	return entry.texture;
}

void SdlTextureCache::StartFrame()
{
	++frame;
	for(SDL_Texture *texture : replaced)
		SDL_DestroyTexture(texture);
	bool letGo = !replaced.empty();
	replaced.clear();
	for(auto &[key, entry] : textures)
	{
		if(!entry.painted || !entry.texture)
			continue;
		// A picture last asked for in frame 10 stays through frame 130 and goes in frame 131, when
		// the difference is 121. PutAway stands left of the || so that it runs even when letGo is
		// already true.
		if(frame - entry.lastUsed > kKeepFrames)
			letGo = PutAway(entry) || letGo;
		else if(frame - entry.sizedAt > kKeepFrames)
		{
			if(entry.stepsAsked > 0 && entry.stepsAsked < entry.steps)
			{
				Shrink(entry, entry.stepsAsked);
				letGo = true;
			}
			// Starts a new measuring period even when nothing was shrunk, so one large drawing
			// long ago does not hold the size up forever.
			entry.sizedAt = frame;
			entry.stepsAsked = 0;
		}
	}
	if(scratch)
	{
		SDL_DestroyTexture(scratch);
		scratch = nullptr;
		scratchWidth = 0;
		scratchHeight = 0;
		unpacked = {};
		letGo = true;
	}
#if defined(__GLIBC__)
	// glibc keeps what is freed in its heap, where a picture lands once its threshold for
	// mapping large blocks apart has grown: the pictures' pages go back to the system now.
	if(letGo)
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
	// A dot in the key's last part counts as an extension: "cards/Back" becomes cards/Back.png,
	// while "cards/v1.5" is opened as it stands.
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

SdlTextureCache::Entry SdlTextureCache::Generate(const std::string &key, std::optional<DrawnSize> drawn)
{
	Entry entry;
	// Without both a generator and the fonts the entry goes back with a null texture, which makes
	// Get load a file instead.
	const TextureGenerators::Generator *generator = generators && fonts ? generators->Find(key) : nullptr;
	if(!generator)
		return entry;
	// The painted size must be set before StepsFor, which measures the drawing against it.
	entry.paintedWidth = generator->width;
	entry.paintedHeight = generator->height;
	entry.steps = StepsFor(entry, drawn);
	entry.sizedAt = frame;
	entry.texture = Paint(*generator, key, entry.steps, entry.whole);
	// A placeholder does not count as painted, so it is never resized or put away; other entries
	// may be sharing it.
	entry.painted = entry.texture && entry.texture != placeholder;
	return entry;
}

SDL_Texture *SdlTextureCache::Paint(
	const TextureGenerators::Generator &generator, const std::string &key, int steps, PackedPixels &whole)
{
	SdlPainter::PaintResult painted;
	// At full size the generator paints straight into a texture of its own, and whole is left
	// untouched. Any smaller size goes by way of the scratch.
	if(steps >= kSizeSteps)
		painted = SdlPainter::PaintTexture(renderer, *fonts, generator, key);
	else
	{
		SDL_Texture *board = Scratch(generator.width, generator.height);
		if(!board)
			painted.error = std::string("cannot make a scratch texture: ") + SDL_GetError();
		else
			painted = SdlPainter::PaintInto(renderer, *fonts, generator, key, board);
		if(painted.texture)
		{
			// The full painting is read back now because the next painting overwrites the scratch.
			whole = PackedPixels(ReadBack(board, generator.width, generator.height));
			painted.texture = ScaledCopy(board, generator.width, generator.height,
				StepSize(generator.width, steps), StepSize(generator.height, steps));
			if(!painted.texture)
				painted.error = std::string("cannot scale the picture down: ") + SDL_GetError();
		}
	}
	if(painted.texture || painted.declined)
		return painted.texture;
	Log::Write("SdlTextureCache.Get() - cannot paint the texture \"" + key + "\": " + painted.error
			   + "; drawing a placeholder");
	return Placeholder();
}

SDL_Texture *SdlTextureCache::Scratch(int width, int height)
{
	// Each side only grows: a 400 x 600 scratch asked for 600 x 300 becomes 600 x 600. It can thus
	// be larger than the picture and hold remains of an earlier one, so callers must name the area
	// they use. A failed creation leaves it null, and the next call tries again.
	if(!scratch || scratchWidth < width || scratchHeight < height)
	{
		if(scratch)
			SDL_DestroyTexture(scratch);
		scratchWidth = std::max(scratchWidth, width);
		scratchHeight = std::max(scratchHeight, height);
		scratch = SDL_CreateTexture(
			renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, scratchWidth, scratchHeight);
		if(scratch)
			SDL_SetTextureScaleMode(scratch, SDL_ScaleModeLinear);
	}
	return scratch;
}

SDL_Texture *SdlTextureCache::ScaledCopy(
	SDL_Texture *source, int sourceWidth, int sourceHeight, int width, int height)
{
	SDL_Texture *copy =
		SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
	if(!copy)
		return nullptr;
	// The target and the source's blend mode are borrowed, and both are put back below whether or
	// not the copy worked, so drawing can go on as before.
	SDL_Texture *target = SDL_GetRenderTarget(renderer);
	SDL_BlendMode blendMode = SDL_BLENDMODE_BLEND;
	SDL_GetTextureBlendMode(source, &blendMode);
	// The pixels as they stand, transparency and all, not blended over anything.
	SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
	const SDL_Rect area{0, 0, sourceWidth, sourceHeight};
	const bool copied =
		SDL_SetRenderTarget(renderer, copy) == 0 && SDL_RenderCopy(renderer, source, &area, nullptr) == 0;
	SDL_SetRenderTarget(renderer, target);
	SDL_SetTextureBlendMode(source, blendMode);
	if(!copied)
	{
		SDL_DestroyTexture(copy);
		return nullptr;
	}
	SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
	SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
	return copy;
}

int SdlTextureCache::StepsFor(const Entry &entry, std::optional<DrawnSize> drawn)
{
	if(!drawn)
		return kSizeSteps;
	// A hair over a size is rounding, not a larger drawing.
	constexpr float kHair = 0.01f;
	// Finds the first size that covers both sides. A 400 x 600 picture drawn at 90 x 135 fails at
	// step 1 (50 x 75) and fits at step 2 (100 x 150). A drawing larger than the painting stops at
	// kSizeSteps.
	int steps = 1;
	while(steps < kSizeSteps
		  && (static_cast<float>(StepSize(entry.paintedWidth, steps)) < drawn->width - kHair
			  || static_cast<float>(StepSize(entry.paintedHeight, steps)) < drawn->height - kHair))
		++steps;
	return steps;
}

int SdlTextureCache::StepSize(int paintedSize, int steps)
{
	// Rounds up, so a kept picture is not a pixel short: 250 at 3 steps is 757 / 8 = 94, not 93.
	// At kSizeSteps the result is the painted size exactly, and no side falls below 1.
	return std::max(1, (paintedSize * steps + kSizeSteps - 1) / kSizeSteps);
}

void SdlTextureCache::Grow(const std::string &key, Entry &entry, int steps)
{
	// Unpacking the whole painting costs a fraction of painting it again.
	SDL_Texture *texture = nullptr;
	// Full size needs no scaling, so it skips the scratch and unpacks directly in the next branch.
	// The last branch paints again when no whole painting was kept.
	if(!entry.whole.Empty() && steps < kSizeSteps)
	{
		// Unpacked onto the scratch, which the frame's other growings reuse, and scaled down.
		const SDL_Rect area{0, 0, entry.paintedWidth, entry.paintedHeight};
		unpacked.resize(entry.whole.PixelCount());
		entry.whole.UnpackInto(unpacked);
		SDL_Texture *board = Scratch(entry.paintedWidth, entry.paintedHeight);
		if(board
			&& SDL_UpdateTexture(board, &area, unpacked.data(),
				   entry.paintedWidth * static_cast<int>(sizeof(std::uint32_t)))
				   == 0)
			texture = ScaledCopy(board, entry.paintedWidth, entry.paintedHeight,
				StepSize(entry.paintedWidth, steps), StepSize(entry.paintedHeight, steps));
	}
	else if(!entry.whole.Empty())
		texture = TextureOf(
			entry.whole, entry.paintedWidth, entry.paintedHeight, SDL_BLENDMODE_BLEND, SDL_ScaleModeLinear);
	else if(const TextureGenerators::Generator *generator =
				generators && fonts ? generators->Find(key) : nullptr)
		texture = Paint(*generator, key, steps, entry.whole);
	if(!texture || texture == placeholder)
	{
		Log::Write("SdlTextureCache.Get() - cannot paint \"" + key
				   + "\" again at a larger size, so it is kept at the size it has");
		// Ends all further resizing and putting away of this picture, so the failed attempt is not
		// repeated at every Get. If the picture was put away, its old pixels are taken out so
		// there is still something to draw.
		entry.painted = false;
		if(!entry.texture)
			TakeOut(entry);
		return;
	}
	// Must come before packed is filled below, since Replace clears it.
	Replace(entry, texture, steps);
	if(steps == kSizeSteps && !entry.whole.Empty())
	{
		// Its pixels are the whole painting's, so it is put away without reading them back.
		entry.packed = entry.whole;
		// PutAway records these only when packed is empty, so they are set here for TakeOut to use
		// later.
		entry.width = entry.paintedWidth;
		entry.height = entry.paintedHeight;
		entry.blendMode = SDL_BLENDMODE_BLEND;
		entry.scaleMode = SDL_ScaleModeLinear;
	}
}

void SdlTextureCache::Shrink(Entry &entry, int steps)
{
	// Kept whole until now, it keeps its whole painting packed to grow again from.
	if(entry.whole.Empty() && entry.steps == kSizeSteps)
		entry.whole = !entry.packed.Empty()
						  ? entry.packed
						  : PackedPixels(ReadBack(entry.texture, entry.paintedWidth, entry.paintedHeight));
	// The source area is the size kept now, not the painted size: going from 8 steps to 2, a 400 x
	// 600 picture becomes 100 x 150. If no copy can be made, the entry stays at its present size.
	SDL_Texture *texture = ScaledCopy(entry.texture, StepSize(entry.paintedWidth, entry.steps),
		StepSize(entry.paintedHeight, entry.steps), StepSize(entry.paintedWidth, steps),
		StepSize(entry.paintedHeight, steps));
	if(texture)
		Replace(entry, texture, steps);
}

void SdlTextureCache::Replace(Entry &entry, SDL_Texture *texture, int steps)
{
	if(entry.texture)
		replaced.push_back(entry.texture);
	entry.texture = texture;
	entry.steps = steps;
	entry.sizedAt = frame;
	entry.stepsAsked = 0;
	// The packed pixels were of the old size.
	entry.packed = PackedPixels();
}

bool SdlTextureCache::PutAway(Entry &entry)
{
	// The pixels are read back once, from the painted target texture; a picture taken out
	// again keeps them, so its texture can simply go the next time.
	if(entry.packed.Empty())
	{
		SDL_BlendMode blendMode = SDL_BLENDMODE_BLEND;
		SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
		SDL_GetTextureBlendMode(entry.texture, &blendMode);
		SDL_GetTextureScaleMode(entry.texture, &scaleMode);
		SDL_QueryTexture(entry.texture, nullptr, nullptr, &entry.width, &entry.height);
		std::vector<std::uint32_t> pixels = ReadBack(entry.texture, entry.width, entry.height);
		if(pixels.empty())
		{
			// Kept as it is from now on.
			entry.painted = false;
			return false;
		}
		entry.blendMode = blendMode;
		entry.scaleMode = scaleMode;
		entry.packed = PackedPixels(pixels);
	}
	// Destroyed at once rather than through replaced: StartFrame is the only caller, and nothing
	// of the new frame has been drawn yet.
	SDL_DestroyTexture(entry.texture);
	entry.texture = nullptr;
	return true;
}

std::vector<std::uint32_t> SdlTextureCache::ReadBack(SDL_Texture *texture, int width, int height)
{
	std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
	// The renderer reads a target texture back as it reads the window.
	SDL_Texture *target = SDL_GetRenderTarget(renderer);
	const SDL_Rect area{0, 0, width, height};
	const bool read = !pixels.empty() && SDL_SetRenderTarget(renderer, texture) == 0
					  && SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
							 width * static_cast<int>(sizeof(std::uint32_t)))
							 == 0;
	// Restored on failure too, or later drawing would land in the picture's texture instead of the
	// window.
	SDL_SetRenderTarget(renderer, target);
	if(!read)
	{
		Log::Write(
			std::string("SdlTextureCache - cannot read a painted picture back, so it is kept as it is: ")
			+ SDL_GetError());
		pixels.clear();
	}
	return pixels;
}

bool SdlTextureCache::TakeOut(Entry &entry)
{
	// The packed pixels stay in the entry. The new texture is a streaming one, which SDL cannot
	// use as a render target, so ReadBack could not recover its pixels later.
	entry.texture = TextureOf(entry.packed, entry.width, entry.height, entry.blendMode, entry.scaleMode);
	return entry.texture != nullptr;
}

SDL_Texture *SdlTextureCache::TextureOf(
	const PackedPixels &packed, int width, int height, int blendMode, int scaleMode)
{
	// Unpacked straight into the texture's own pixels where its rows lie end to end.
	SDL_Texture *texture =
		SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
	void *pixels = nullptr;
	int pitch = 0;
	bool made = texture && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0;
	if(made)
	{
		const int rowBytes = width * static_cast<int>(sizeof(std::uint32_t));
		if(pitch == rowBytes)
			packed.UnpackInto({static_cast<std::uint32_t *>(pixels), packed.PixelCount()});
		else
		{
			// SDL may pad the rows, so each is copied to its own start. With 100 pixels a row
			// takes 400 bytes; at a pitch of 512, row 2 begins at byte 1024.
			const std::vector<std::uint32_t> rows = packed.Unpacked();
			for(int row = 0; row < height; ++row)
				std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(row) * width, width,
					reinterpret_cast<std::uint32_t *>(
						static_cast<char *>(pixels) + static_cast<std::ptrdiff_t>(row) * pitch));
		}
		SDL_UnlockTexture(texture);
	}
	if(!made)
	{
		Log::Write(std::string("SdlTextureCache.Get() - cannot make a texture of a put-away picture again: ")
				   + SDL_GetError());
		if(texture)
			SDL_DestroyTexture(texture);
		return nullptr;
	}
	// The modes travel as plain ints because the header only forward-declares SDL's types.
	SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(blendMode));
	SDL_SetTextureScaleMode(texture, static_cast<SDL_ScaleMode>(scaleMode));
	return texture;
}

SDL_Texture *SdlTextureCache::Placeholder()
{
	if(placeholder)
		return placeholder;
	placeholder = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
	if(placeholder)
	{
		// RGBA32 names the byte order in memory, so these four bytes are red, green, blue and
		// alpha on any processor. The pitch of 4 is one row of one pixel.
		const unsigned char pixel[4] = {kPlaceholderRed, kPlaceholderGreen, kPlaceholderBlue, 255};
		SDL_UpdateTexture(placeholder, nullptr, pixel, 4);
		SDL_SetTextureBlendMode(placeholder, SDL_BLENDMODE_BLEND);
	}
	return placeholder;
}

}  // namespace engine
