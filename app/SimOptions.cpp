// SimOptions.cpp
#include "app/SimOptions.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace gridiron {

namespace {

// A whole decimal number with nothing after it, within [lower, upper].
template <class T>
bool ParseNumber(const std::string &text, T lower, T upper, T &value)
{
	T parsed{};
	const char *end = text.data() + text.size();
	auto [rest, error] = std::from_chars(text.data(), end, parsed);
	if(error != std::errc() || rest != end || parsed < lower || parsed > upper)
		return false;
	value = parsed;
	return true;
}

}  // namespace

SimOptions::ParseResult SimOptions::Parse(const std::vector<std::string> &arguments)
{
	ParseResult result;
	SimOptions &options = result.options;
	for(std::size_t i = 0; i < arguments.size(); ++i)
	{
		const std::string &name = arguments[i];
		if(name == "--transcript" || name == "--tutorial")
		{
			(name == "--transcript" ? options.transcript : options.tutorial) = true;
			continue;
		}
		const bool takesValue =
			name == "--seed" || name == "--matches" || name == "--until" || name == "--p1" || name == "--p2";
		if(!takesValue)
		{
			result.error = "unknown argument " + name;
			return result;
		}
		if(i + 1 >= arguments.size())
		{
			result.error = name + " needs a value";
			return result;
		}
		const std::string &value = arguments[++i];
		bool valid = true;
		if(name == "--seed")
			valid = ParseNumber<std::uint64_t>(
				value, 0, std::numeric_limits<std::uint64_t>::max() / 2, options.seed);
		else if(name == "--matches")
			valid = ParseNumber(value, 1, 1'000'000, options.matches);
		else if(name == "--until")
		{
			valid = value == "halftime" || value == "end";
			if(valid)
				options.until = value == "halftime" ? Until::Halftime : Until::End;
		}
		else if(name == "--p1")
			options.p1 = value;
		else
			options.p2 = value;
		if(!valid)
		{
			result.error = "bad value ";
			result.error.append(value).append(" for ").append(name);
			return result;
		}
	}
	return result;
}

}  // namespace gridiron
