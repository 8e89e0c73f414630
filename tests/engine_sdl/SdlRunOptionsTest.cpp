// SdlRunOptionsTest.cpp
// The shared command-line options: a screenshot's file and time and a real-time run's frame
// count taken out of the arguments, the rest handed back in order, malformed values refused.
#include "engine/sdl/SdlRunOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(SdlRunOptionsTest, TakesTheScreenshotOptionsAndLeavesTheRest)
{
	SdlRunOptions::ParseResult parsed =
		SdlRunOptions::Parse({"--show", "test-scene", "--at", "2.5", "--screenshot", "out.png"});
	EXPECT_EQ(parsed.error, "");
	ASSERT_TRUE(parsed.options.screenshot.has_value());
	EXPECT_EQ(parsed.options.screenshot->string(), "out.png");
	EXPECT_DOUBLE_EQ(parsed.options.at, 2.5);
	EXPECT_EQ(parsed.rest, (std::vector<std::string>{"--show", "test-scene"}));

	SdlRunOptions::ParseResult plain = SdlRunOptions::Parse({});
	EXPECT_EQ(plain.error, "");
	EXPECT_FALSE(plain.options.screenshot.has_value());

	// Without --at the screenshot is of the first frame.
	SdlRunOptions::ParseResult first = SdlRunOptions::Parse({"--screenshot", "a.png"});
	EXPECT_EQ(first.error, "");
	EXPECT_DOUBLE_EQ(first.options.at, 0.);

	SdlRunOptions::ParseResult counted = SdlRunOptions::Parse({"--dev", "--frames", "3"});
	EXPECT_EQ(counted.error, "");
	EXPECT_EQ(counted.options.frames, 3);
	EXPECT_EQ(counted.rest, (std::vector<std::string>{"--dev"}));
	EXPECT_FALSE(plain.options.frames.has_value());
}

TEST(SdlRunOptionsTest, RefusesMalformedOptions)
{
	const std::vector<std::vector<std::string>> cases = {
		{"--screenshot"},
		{"--screenshot", "a.png", "--at"},
		{"--screenshot", "", "--at", "1"},
		{"--screenshot", "a.png", "--at", "-1"},
		{"--screenshot", "a.png", "--at", "nan"},
		{"--screenshot", "a.png", "--at", "inf"},
		{"--screenshot", "a.png", "--at", "2s"},
		{"--at", "1"},
		{"--frames"},
		{"--frames", "0"},
		{"--frames", "-2"},
		{"--frames", "1.5"},
		{"--frames", "many"},
		{"--frames", "99999999999"},
		{"--frames", "1", "--screenshot", "a.png"},
	};
	for(const std::vector<std::string> &arguments : cases)
	{
		std::string joined;
		for(const std::string &argument : arguments)
			joined += argument + " ";
		EXPECT_NE(SdlRunOptions::Parse(arguments).error, "") << joined;
	}
}

}  // namespace
}  // namespace engine
