// SeededRandom.cpp
#include "engine/SeededRandom.h"

#include <sstream>

namespace engine {

// Draws integers from a 64-bit Mersenne Twister and saves or restores its state through the
// standard stream operators.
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
	// The distribution includes both its ends, hence upper - 1: Range(0, 6) gives 0 to 5.
	std::uniform_int_distribution<int> distribution(lower, upper - 1);
	return distribution(generator);
}

std::string SeededRandom::State() const
{
	std::ostringstream out;
	out << generator;
	return out.str();
}

bool SeededRandom::SetState(const std::string &state)
{
	std::istringstream in(state);
	// Parsed into a separate generator, so a failed read leaves the current one untouched.
	std::mt19937_64 read;
	if(!(in >> read))
		return false;
	generator = read;
	return true;
}

}  // namespace engine
