// SeededRandom.h
// The standard source: a Mersenne Twister seeded from the system's entropy, or from a
// fixed seed so that a test or a simulated match can be replayed.
#pragma once

#include "engine/Random.h"

#include <cstdint>
#include <random>
#include <string>

namespace engine {

class SeededRandom : public Random {
public:
	// Seeded from std::random_device.
	SeededRandom();
	explicit SeededRandom(std::uint64_t seed);

	int Range(int lower, int upper) override;

	// The generator's whole state as text, and set back from it: for tests that carry a draw
	// across a saved game, which stores no draw. SetState returns false, changing nothing, for
	// text that is no state.
	std::string State() const;
	bool SetState(const std::string &state);

private:
	std::mt19937_64 generator;
};

}  // namespace engine
