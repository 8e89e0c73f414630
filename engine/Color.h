// Color.h
// An 8-bit RGBA colour as the game's content and team tables state colours. Rendering
// code converts it; game code only compares and derives colours from it.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
	std::uint8_t r = 0;
	std::uint8_t g = 0;
	std::uint8_t b = 0;
	std::uint8_t a = 0;

	friend bool operator==(const Color &, const Color &) = default;
};

}  // namespace engine
