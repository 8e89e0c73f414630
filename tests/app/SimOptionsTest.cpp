// SimOptionsTest.cpp
// The driver's command line: every option read, the defaults, and each kind of bad argument
// refused with its name.
#include "app/SimOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gridiron {
namespace {

// An empty error is how Parse reports success. The season options are left to the next test, since
// they also change the policy defaults.
TEST(SimOptionsTest, ReadsEveryOptionAndKeepsDefaultsForTheRest)
{
	// No arguments at all is a valid command line: one match of seed 1, played to its end.
	SimOptions::ParseResult none = SimOptions::Parse({});
	EXPECT_EQ(none.error, "");
	EXPECT_EQ(none.options.seed, 1u);
	EXPECT_EQ(none.options.matches, 1);
	EXPECT_EQ(none.options.until, SimOptions::Until::End);
	EXPECT_EQ(none.options.p1, "leftmost");
	EXPECT_FALSE(none.options.transcript);

	// The values differ from the defaults checked above, so an option that was ignored would show.
	// The list "3,9" stays plain text here; SimPolicy::Parse turns such a text into card ids.
	SimOptions::ParseResult all = SimOptions::Parse({"--seed", "17", "--matches", "200", "--until",
		"halftime", "--p1", "random", "--p2", "3,9", "--transcript"});
	ASSERT_EQ(all.error, "");
	EXPECT_EQ(all.options.seed, 17u);
	EXPECT_EQ(all.options.matches, 200);
	EXPECT_EQ(all.options.until, SimOptions::Until::Halftime);
	EXPECT_EQ(all.options.p1, "random");
	EXPECT_EQ(all.options.p2, "3,9");
	EXPECT_TRUE(all.options.transcript);
}

// The default policies depend on the other options: a season makes p2 the coach, and --kill-resume
// makes p1 the coach too. A policy named on the command line wins over both.
TEST(SimOptionsTest, ASeasonIsPlayedAgainstTheCoachAndItsKillsByTheCoachUnlessTold)
{
	struct Case {
		std::vector<std::string> arguments;
		int season;
		bool killResume;
		std::string p1;
		std::string p2;
	};
	// The fourth case puts --kill-resume before --season, so order must not matter. It also names
	// "leftmost" for p1, which must stay although it equals the plain default: the parser has to
	// tell a given value from an untouched one. Season 0 means that no season was asked for.
	const Case cases[] = {
		{{"--season", "4"}, 4, false, "leftmost", "coach"},
		{{"--season", "10", "--p2", "random"}, 10, false, "leftmost", "random"},
		{{"--season", "6", "--kill-resume"}, 6, true, "coach", "coach"},
		{{"--kill-resume", "--season", "8", "--p1", "leftmost"}, 8, true, "leftmost", "coach"},
		{{}, 0, false, "leftmost", "leftmost"},
	};
	for(const Case &c : cases)
	{
		const SimOptions::ParseResult parsed = SimOptions::Parse(c.arguments);
		ASSERT_EQ(parsed.error, "");
		EXPECT_EQ(parsed.options.season, c.season);
		EXPECT_EQ(parsed.options.killResume, c.killResume);
		EXPECT_EQ(parsed.options.p1, c.p1);
		EXPECT_EQ(parsed.options.p2, c.p2);
	}
}

TEST(SimOptionsTest, RefusesBadArgumentsByName)
{
	struct Case {
		std::vector<std::string> arguments;
		std::string error;
	};
	// The whole message is compared, so its wording is part of what is tested. "12abc" must not be
	// read as 12, and "04" is refused although its value would be 4. --transcript takes no value,
	// so the "yes" after it is read as an argument of its own.
	const Case cases[] = {
		{{"--seed"}, "--seed needs a value"},
		{{"--seed", "x"}, "bad value x for --seed"},
		{{"--seed", "-1"}, "bad value -1 for --seed"},
		{{"--seed", "12abc"}, "bad value 12abc for --seed"},
		{{"--matches", "0"}, "bad value 0 for --matches"},
		{{"--until", "never"}, "bad value never for --until"},
		{{"--p1"}, "--p1 needs a value"},
		{{"--fast"}, "unknown argument --fast"},
		{{"--transcript", "yes"}, "unknown argument yes"},
		{{"--season", "5"}, "bad value 5 for --season"},
		{{"--season", "12"}, "bad value 12 for --season"},
		{{"--season", "04"}, "bad value 04 for --season"},
		{{"--kill-resume"}, "--kill-resume needs --season"},
		{{"--tutorial", "--season", "6"}, "--tutorial and --season are two different launches"},
		{{"--season", "4", "--until", "halftime"},
			"--until does not apply to a season, which is played to its end"},
	};
	for(const Case &c : cases)
		EXPECT_EQ(SimOptions::Parse(c.arguments).error, c.error) << c.arguments.front();
}

}  // namespace
}  // namespace gridiron
