// SdlRunOptions.cpp
#include "engine/sdl/SdlRunOptions.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

// A finite, non-negative number of seconds written in full.
bool ParseSeconds(const std::string &text, double &seconds)
{
	const char *end = text.data() + text.size();
	auto [next, failure] = std::from_chars(text.data(), end, seconds);
	// The end check refuses trailing text: "2.5s" stops at the s. from_chars also reads "inf" and
	// "nan" without failure, hence the finite test.
	return failure == std::errc() && next == end && std::isfinite(seconds) && seconds >= 0.;
}

// A positive whole number written in full.
bool ParseCount(const std::string &text, int &count)
{
	const char *end = text.data() + text.size();
	auto [next, failure] = std::from_chars(text.data(), end, count);
	// "12.5" stops at the point and a number too large for int sets failure, so both are refused,
	// as is 0.
	return failure == std::errc() && next == end && count > 0;
}

}  // namespace

SdlRunOptions::ParseResult SdlRunOptions::Parse(const std::vector<std::string> &arguments)
{
	ParseResult result;
	// Kept apart from options.at, whose default of 0 looks the same as an explicit "--at 0".
	bool atGiven = false;
	for(std::size_t i = 0; i < arguments.size(); ++i)
	{
		const std::string &argument = arguments[i];
		// Names must match exactly, so "--at=2" goes to rest.
		if(argument != "--screenshot" && argument != "--at" && argument != "--frames")
		{
			result.rest.push_back(argument);
			continue;
		}
		if(i + 1 >= arguments.size())
		{
			result.error = argument + " needs a value";
			return result;
		}
		// Steps past the value, so it never reaches rest, and takes it even when it begins with
		// dashes.
		const std::string &value = arguments[++i];
		if(argument == "--screenshot")
		{
			if(value.empty())
			{
				result.error = "--screenshot needs a file name";
				return result;
			}
			result.options.screenshot = value;
		}
		else if(argument == "--frames")
		{
			int count = 0;
			if(!ParseCount(value, count))
			{
				result.error = "--frames needs a positive number of frames, not \"" + value + "\"";
				return result;
			}
			result.options.frames = count;
		}
		else if(!ParseSeconds(value, result.options.at))
		{
			result.error = "--at needs a number of seconds, not \"" + value + "\"";
			return result;
		}
		else
			atGiven = true;
	}
	// Checked after the loop, so the options may come in either order; a repeated option keeps its
	// last value.
	if(atGiven && !result.options.screenshot)
		result.error = "--at is the time of a screenshot: give --screenshot FILE too";
	else if(result.options.frames && result.options.screenshot)
		result.error = "--frames counts the frames of a real-time run, not of a screenshot";
	return result;
}

std::vector<std::string> SdlRunOptions::Arguments(int argc, char **argv)
{
	std::vector<std::string> arguments;
	// Starts at 1 to skip the program name.
	for(int i = 1; i < argc; ++i)
		arguments.emplace_back(argv[i]);
	return arguments;
}

}  // namespace engine
