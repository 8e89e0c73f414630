// ScriptedRandom.cpp
#include "engine/ScriptedRandom.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

// Serves draws by an index that only moves forward, then asks the seeded fallback; a later Push()
// puts scripted values first again.
ScriptedRandom::ScriptedRandom(std::initializer_list<int> draws, std::uint64_t fallbackSeed)
	: draws(draws)
	, fallback(fallbackSeed)
{}

ScriptedRandom::ScriptedRandom(std::vector<int> draws, std::uint64_t fallbackSeed)
	: draws(std::move(draws))
	, fallback(fallbackSeed)
{}

int ScriptedRandom::Range(int lower, int upper)
{
	if(next >= draws.size())
		return fallback.Range(lower, upper);
	int value = draws[next++];
	// An empty range skips this check. For [0, 6) a scripted 6 throws, and that draw is already
	// used up.
	if(upper > lower && (value < lower || value >= upper))
		throw std::out_of_range("ScriptedRandom: scripted draw " + std::to_string(value) + " is outside ["
								+ std::to_string(lower) + ", " + std::to_string(upper) + ")");
	return value;
}

}  // namespace engine
