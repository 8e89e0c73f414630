// PackedPixels.cpp
#include "engine/sdl/PackedPixels.h"

#include <algorithm>

namespace engine {

namespace {

// A run shorter than this is cheaper kept among the pixels around it.
constexpr std::size_t kShortestRun = 3;
// The most pixels one header counts.
constexpr std::size_t kLongestBlock = 0x7FFFFFFF;

// The number of equal pixels from at onward, at least 1; at must lie inside pixels.
std::size_t RunAt(std::span<const std::uint32_t> pixels, std::size_t at)
{
	std::size_t end = at + 1;
	// The cap leaves the count 31 bits, as the header's lowest bit tells the kind of block.
	while(end < pixels.size() && end - at < kLongestBlock && pixels[end] == pixels[at])
		++end;
	return end - at;
}

}  // namespace

// Splits the pixels greedily into runs and literal blocks. A A A A B C becomes 9 (4 << 1 | 1), A,
// 4 (2 << 1), B, C: five words for six pixels.
PackedPixels::PackedPixels(std::span<const std::uint32_t> pixels)
	: pixelCount(pixels.size())
{
	std::size_t at = 0;
	while(at < pixels.size())
	{
		const std::size_t run = RunAt(pixels, at);
		if(run >= kShortestRun)
		{
			words.push_back(static_cast<std::uint32_t>(run << 1 | 1));
			words.push_back(pixels[at]);
			at += run;
			continue;
		}
		// Pixels as they stand, up to the next run worth packing.
		const std::size_t start = at;
		// This run is too short to pack, so the block starts with at least one pixel and the outer
		// loop moves on.
		at += run;
		while(at < pixels.size() && at - start < kLongestBlock)
		{
			const std::size_t next = RunAt(pixels, at);
			if(next >= kShortestRun)
				break;
			// Runs of one or two join the block whole, cut only where the block would outgrow its
			// header's count.
			at += std::min(next, kLongestBlock - (at - start));
		}
		words.push_back(static_cast<std::uint32_t>((at - start) << 1));
		words.insert(words.end(), pixels.begin() + static_cast<std::ptrdiff_t>(start),
			pixels.begin() + static_cast<std::ptrdiff_t>(at));
	}
	words.shrink_to_fit();
}

std::vector<std::uint32_t> PackedPixels::Unpacked() const
{
	std::vector<std::uint32_t> pixels(pixelCount);
	UnpackInto(pixels);
	return pixels;
}

void PackedPixels::UnpackInto(std::span<std::uint32_t> pixels) const
{
	// Writes without checking bounds, so pixels must have room for PixelCount() of them.
	auto out = pixels.begin();
	for(std::size_t at = 0; at < words.size();)
	{
		const auto count = static_cast<std::ptrdiff_t>(words[at] >> 1);
		if(words[at] & 1)
		{
			out = std::fill_n(out, count, words[at + 1]);
			at += 2;
		}
		else
		{
			const auto first = words.begin() + static_cast<std::ptrdiff_t>(at + 1);
			out = std::copy(first, first + count, out);
			at += 1 + static_cast<std::size_t>(count);
		}
	}
}

}  // namespace engine
