// SeededRandom.h
// The standard source: a Mersenne Twister seeded from the system's entropy, or from a
// fixed seed so that a test or a simulated match can be replayed.
#pragma once

#include "engine/Random.h"

#include <cstdint>
#include <random>

namespace engine {

class SeededRandom : public Random {
public:
	// Seeded from std::random_device.
	SeededRandom();
	explicit SeededRandom(std::uint64_t seed);

	int Range(int lower, int upper) override;

private:
	std::mt19937_64 generator;
};

}  // namespace engine
