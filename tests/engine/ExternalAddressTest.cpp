// ExternalAddressTest.cpp
// Opening an address: it reaches the opener as one argument whatever it holds, other schemes
// and damaged addresses are refused with a log line, a launcher failure is reported, and the
// default launcher starts programs without a shell.
#include "engine/ExternalAddress.h"
#include "engine/Engine.h"
#include "engine/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class ExternalAddressTest : public testing::Test {
protected:
	ExternalAddressTest()
	{
		ExternalAddress::Of(engine).SetLauncher([this](const std::vector<std::string> &arguments) {
			launched.push_back(arguments);
			return launcherWorks;
		});
	}

	Engine engine;
	std::vector<std::vector<std::string>> launched;
	bool launcherWorks = true;
};

TEST_F(ExternalAddressTest, AnAddressWithShellMetacharactersIsOneArgument)
{
	const std::string url = "https://example.com/a b?x=1&y=$(touch /tmp/owned);`id`|cat>'f'\"";
	EXPECT_TRUE(OpenExternalAddress(engine, url));
	ASSERT_EQ(launched.size(), 1u);
	EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", url}));

	EXPECT_TRUE(OpenExternalAddress(engine, "HTTP://Example.com"));
	EXPECT_EQ(launched.size(), 2u);
}

TEST_F(ExternalAddressTest, OtherSchemesAndDamagedAddressesAreRefused)
{
	const std::string refused[] = {
		"",
		"ftp://example.com",
		"file:///etc/passwd",
		"javascript:alert(1)",
		"mailto:someone@example.com",
		"http:/example.com",
		"https://",
		" https://example.com",
		"-https://example.com",
		std::string("https://example.com/\nsecond line"),
		std::string("https://example.com/\0tail", 25),
	};
	for(const std::string &url : refused)
	{
		LogCapture log;
		EXPECT_FALSE(OpenExternalAddress(engine, url)) << url;
		EXPECT_TRUE(log.Contains("ExternalAddress.Open() - refused")) << url;
	}
	EXPECT_TRUE(launched.empty());
}

TEST_F(ExternalAddressTest, ALauncherFailureIsLoggedAndReported)
{
	launcherWorks = false;
	LogCapture log;
	EXPECT_FALSE(OpenExternalAddress(engine, "https://example.com"));
	EXPECT_TRUE(log.Contains("ExternalAddress.Open() - could not open \"https://example.com\""));
}

TEST(ExternalAddressRunTest, StartsProgramsWithoutAShell)
{
	ExternalAddress opener;
	EXPECT_TRUE(opener.Run({"true"}));
	LogCapture log;
	// A shell would run this line; without one it is a program name that does not exist.
	EXPECT_FALSE(opener.Run({"true; echo owned"}));
	EXPECT_TRUE(log.Contains("ExternalAddress.Run() - could not start true; echo owned"));
	EXPECT_FALSE(opener.Run({}));
}

}  // namespace
}  // namespace engine
