// ScriptedRandom.h
// A source for tests that hands out a fixed list of draws in order. A scripted value
// outside the asked range is a fault in the test, so it throws rather than clamping.
// Once the script is used up it falls back to a seeded source.
#pragma once

#include "engine/Random.h"
#include "engine/SeededRandom.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

class ScriptedRandom : public Random {
public:
	ScriptedRandom(std::initializer_list<int> draws, std::uint64_t fallbackSeed = 1);
	explicit ScriptedRandom(std::vector<int> draws, std::uint64_t fallbackSeed = 1);

	int Range(int lower, int upper) override;

	// Append more scripted draws.
	void Push(int value) { draws.push_back(value); }
	std::size_t Remaining() const { return draws.size() - next; }

private:
	std::vector<int> draws;
	std::size_t next = 0;
	SeededRandom fallback;
};

}  // namespace engine
