// SimTableInPlaceTest.cpp
// The driver's run plays each match on the table of the one before, set up again in place:
// every match of a mixed run (stars only and not, with and without injuries, an overtime, a
// take-knee, a run to halftime that leaves the table mid-match, the solitaire game and the
// practice match) is the match a fresh table plays, store included. A table that cannot be
// set up again gives the next match a fresh one and says why.
#include "app/SimMatch.h"
#include "app/SimMatchTable.h"

#include "SimSameMatch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gridiron {
namespace {

SimMatch::Settings Match(std::uint64_t seed, const char *p1, const char *p2)
{
	SimMatch::Settings settings;
	settings.seed = seed;
	settings.p1 = p1;
	settings.p2 = p2;
	settings.transcript = true;
	settings.contentRoot = GRIDIRON_SOURCE_DIR "/content";
	return settings;
}

void ExpectTheFreshMatch(const SimMatch::Result &inPlace, const SimMatch::Settings &settings)
{
	const SimMatch::Result fresh = SimMatch::Play(settings);
	ExpectTheSameMatch(inPlace, fresh);
	EXPECT_EQ(inPlace.framesRun, fresh.framesRun);
	EXPECT_EQ(inPlace.storeAtStart, fresh.storeAtStart);
	EXPECT_EQ(inPlace.storeAtEnd, fresh.storeAtEnd);
}

TEST(SimTableInPlaceTest, EachMatchOfARunIsTheMatchOfAFreshTable)
{
	std::vector<SimMatch::Settings> run = {
		Match(2, "leftmost", "leftmost"),  // stars only, a take-knee
		Match(1, "leftmost", "leftmost"),  // overtime
		Match(3, "random", "coach"),       // without injuries
		Match(4, "coach", "coach"),
		Match(5, "random", "random"),
	};
	run[3].until = SimOptions::Until::Halftime;
	SimMatch::Settings solitaire = Match(3, "leftmost", "leftmost");
	solitaire.solitaire = true;
	run.push_back(solitaire);
	SimMatch::Settings practice = Match(1, "leftmost", "leftmost");
	practice.tutorial = true;
	run.push_back(practice);
	run.push_back(Match(6, "random", "coach"));

	SimMatchTable tables;
	for(std::size_t i = 0; i < run.size(); ++i)
	{
		SCOPED_TRACE("match " + std::to_string(i + 1) + " seed " + std::to_string(run[i].seed));
		const SimMatch::Result inPlace = SimMatch::Play(run[i], tables);
		EXPECT_EQ(tables.FreshTableReason(), "");
		ExpectTheFreshMatch(inPlace, run[i]);
	}
}

TEST(SimTableInPlaceTest, AfterAMatchThatFailedOrOnAnotherLoaderTheMatchGetsAFreshTable)
{
	SimMatchTable tables;
	SimMatch::Settings failing = Match(1, "leftmost", "leftmost");
	failing.frameBudget = 200;
	ASSERT_FALSE(SimMatch::Play(failing, tables).passed);

	const SimMatch::Settings next = Match(3, "leftmost", "leftmost");
	ExpectTheFreshMatch(SimMatch::Play(next, tables), next);
	EXPECT_EQ(tables.FreshTableReason(), "the last match on the table did not pass");

	SimMatch::Settings built = Match(5, "leftmost", "leftmost");
	built.keepBuiltScenes = false;
	ExpectTheFreshMatch(SimMatch::Play(built, tables), built);
	EXPECT_EQ(tables.FreshTableReason(), "the match asks for other content or another loader");

	// A table built from its files has no kept build to be set up again from.
	SimMatch::Play(built, tables);
	EXPECT_EQ(tables.FreshTableReason(), "the loader keeps no built scenes");
}

}  // namespace
}  // namespace gridiron
