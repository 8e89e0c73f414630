// PackedPixelsTest.cpp
// Pixels packed and unpacked come back exactly, whatever mix of runs and lone pixels they hold;
// a flat picture packs to almost nothing.
#include "engine/sdl/PackedPixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::uint32_t> Repeated(std::uint32_t pixel, std::size_t count)
{
	return std::vector<std::uint32_t>(count, pixel);
}

std::vector<std::uint32_t> Joined(std::initializer_list<std::vector<std::uint32_t>> parts)
{
	std::vector<std::uint32_t> joined;
	for(const auto &part : parts)
		joined.insert(joined.end(), part.begin(), part.end());
	return joined;
}

TEST(PackedPixelsTest, UnpacksToThePixelsPacked)
{
	const struct {
		std::string name;
		std::vector<std::uint32_t> pixels;
	} cases[] = {
		{"none", {}},
		{"one", {0xFF102030}},
		{"two alike", Repeated(7, 2)},
		{"a run", Repeated(0xFFFFFFFF, 1000)},
		{"all different", {1, 2, 3, 4, 5, 6}},
		{"pairs, too short to pack", {1, 1, 2, 2, 3, 3, 4}},
		{"a run between lone pixels", Joined({{9, 8}, Repeated(5, 3), {8, 9}})},
		{"lone pixels between runs", Joined({Repeated(0, 4), {1, 2, 1}, Repeated(0, 5)})},
		{"runs of two before and after a run", Joined({{4, 4}, Repeated(6, 7), {4, 4}})},
		{"transparent and opaque runs of one colour",
			Joined({Repeated(0x00FFFFFF, 5), Repeated(0xFFFFFFFF, 5)})},
	};
	for(const auto &c : cases)
	{
		PackedPixels packed(c.pixels);
		EXPECT_EQ(packed.PixelCount(), c.pixels.size()) << c.name;
		EXPECT_EQ(packed.Unpacked(), c.pixels) << c.name;
	}
}

TEST(PackedPixelsTest, AFlatPicturePacksToAFewWords)
{
	// Rows of a card's flat colours with an edge of blended pixels between them.
	const std::vector<std::uint32_t> row =
		Joined({Repeated(0xFF2060C0, 200), {0xFF8090A0, 0xFFC0C8D0}, Repeated(0xFFFFFFFF, 198)});
	std::vector<std::uint32_t> picture;
	for(int i = 0; i < 100; ++i)
		picture.insert(picture.end(), row.begin(), row.end());
	PackedPixels packed(picture);
	EXPECT_LT(packed.PackedBytes() * 50, picture.size() * sizeof(std::uint32_t));
	EXPECT_EQ(packed.Unpacked(), picture);
}

}  // namespace
}  // namespace engine
