// Random.h
// The uniform integer draw that all of the game's randomness goes through. The game holds
// one injected source and never seeds it; tests and tools seed it or script its draws.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
	virtual ~Random() = default;

	// A uniformly drawn integer in [lower, upper). Returns lower when upper <= lower.
	virtual int Range(int lower, int upper) = 0;
};

}  // namespace engine
