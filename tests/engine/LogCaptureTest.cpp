// LogCaptureTest.cpp
// Capturing the debug log: what a filtered capture keeps and counts, and the sink it puts back.
#include "engine/LogCapture.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

TEST(LogCaptureTest, AFilteredCaptureKeepsWhatItTakesCountsEveryLineAndPutsTheOuterSinkBack)
{
	LogCapture outer;
	{
		LogCapture kept([](std::string_view line) { return line.starts_with("Kept"); });
		Log::Write("Kept.One() - 1");
		Log::Write("Other.Two() - 2");
		Log::Write("Kept.Three() - 3");
		EXPECT_EQ(kept.Lines(), (std::vector<std::string>{"Kept.One() - 1", "Kept.Three() - 3"}));
		EXPECT_EQ(kept.Written(), 3U);
		EXPECT_EQ(kept.Count("Kept"), 2);
		EXPECT_FALSE(kept.Contains("Other"));
		kept.Clear();
		EXPECT_TRUE(kept.Lines().empty());
		EXPECT_EQ(kept.Written(), 0U);
	}
	EXPECT_TRUE(outer.Lines().empty());
	Log::Write("Other.After() - 4");
	EXPECT_EQ(outer.Lines(), std::vector<std::string>{"Other.After() - 4"});
	EXPECT_EQ(outer.Written(), 1U);
}

}  // namespace
}  // namespace engine
