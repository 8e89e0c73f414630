// PackedPixels.h
// A picture's 32-bit pixels put away run-length packed, for a picture that is not being shown
// but would cost far more to paint again than to unpack. Painted pictures are mostly flat
// colour, so a card face packs to a small part of its size. Unpacking gives back exactly the
// pixels packed, row after row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class PackedPixels {
public:
	PackedPixels() = default;
	explicit PackedPixels(std::span<const std::uint32_t> pixels);

	// The pixels as they were packed.
	std::vector<std::uint32_t> Unpacked() const;
	// The same into pixels, which holds PixelCount() of them.
	void UnpackInto(std::span<std::uint32_t> pixels) const;
	std::size_t PixelCount() const { return pixelCount; }
	std::size_t PackedBytes() const { return words.size() * sizeof(std::uint32_t); }
	bool Empty() const { return pixelCount == 0; }

private:
	// Blocks, each a header word, (count << 1 | 1) for a run of one pixel count times or
	// (count << 1) for count pixels as they stand, followed by that pixel or those pixels.
	std::vector<std::uint32_t> words;
	std::size_t pixelCount = 0;
};

}  // namespace engine
