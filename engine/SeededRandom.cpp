// SeededRandom.cpp
#include "engine/SeededRandom.h"

namespace engine {

SeededRandom::SeededRandom()
	: generator(std::random_device{}())
{}

SeededRandom::SeededRandom(std::uint64_t seed)
	: generator(seed)
{}

int SeededRandom::Range(int lower, int upper)
{
	if(upper <= lower)
		return lower;
	std::uniform_int_distribution<int> distribution(lower, upper - 1);
	return distribution(generator);
}

}  // namespace engine
