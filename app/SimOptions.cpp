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
	// from_chars stops at the first character that does not fit, so "12x" leaves rest short of
	// end; empty text and a leading plus sign come back as errors.
	if(error != std::errc() || rest != end || parsed < lower || parsed > upper)
		return false;
	// Written only on success, so a refused text leaves the caller's default in place.
	value = parsed;
	return true;
}

}  // namespace

// Reads the arguments once from left to right and returns at the first bad one; a repeated option
// keeps its last value. Rules between options wait until all are read, so their order on the
// command line does not matter.
SimOptions::ParseResult SimOptions::Parse(const std::vector<std::string> &arguments)
{
	ParseResult result;
	SimOptions &options = result.options;
	bool p1Given = false;
	bool p2Given = false;
	bool untilGiven = false;
	for(std::size_t i = 0; i < arguments.size(); ++i)
	{
		const std::string &name = arguments[i];
		if(name == "--transcript" || name == "--tutorial" || name == "--kill-resume")
		{
			(name == "--transcript"    ? options.transcript
				: name == "--tutorial" ? options.tutorial
									   : options.killResume) = true;
			continue;
		}
		const bool takesValue = name == "--seed" || name == "--matches" || name == "--until" || name == "--p1"
								|| name == "--p2" || name == "--season";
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
		// The next argument is taken whatever it looks like: "--p1 --seed" makes "--seed" the
		// policy.
		const std::string &value = arguments[++i];
		bool valid = true;
		if(name == "--seed")
			valid = ParseNumber<std::uint64_t>(
				value, 0, std::numeric_limits<std::uint64_t>::max() / 2, options.seed);
		else if(name == "--matches")
			valid = ParseNumber(value, 1, 1'000'000, options.matches);
		else if(name == "--season")
			valid = (value == "4" || value == "6" || value == "8" || value == "10")
					&& ParseNumber(value, 4, 10, options.season);
		else if(name == "--until")
		{
			// Noted apart from the value, since "--until end" equals the default and must still be
			// refused with a season.
			untilGiven = true;
			valid = value == "halftime" || value == "end";
			if(valid)
				options.until = value == "halftime" ? Until::Halftime : Until::End;
		}
		else if(name == "--p1")
		{
			p1Given = true;
			options.p1 = value;
		}
		else
		{
			p2Given = true;
			options.p2 = value;
		}
		if(!valid)
		{
			result.error = "bad value ";
			result.error.append(value).append(" for ").append(name);
			return result;
		}
	}
	// A season of 0 can only mean that none was given, as the parser accepts just 4, 6, 8 and 10.
	if(options.killResume && options.season == 0)
		result.error = "--kill-resume needs --season";
	else if(options.tutorial && options.season != 0)
		result.error = "--tutorial and --season are two different launches";
	else if(untilGiven && options.season != 0)
		result.error = "--until does not apply to a season, which is played to its end";
	if(options.season != 0)
	{
		// The flag, not the text, decides: an explicit "--p2 leftmost" is kept though it equals
		// the default.
		if(!p2Given)
			options.p2 = "coach";
		if(options.killResume && !p1Given)
			options.p1 = "coach";
	}
	return result;
}

}  // namespace gridiron
