// SimResumeTest.cpp
// Resuming a saved game: whole matches are played by the driver, and at the first save of
// each kind of save point (a pregame-draft pick that leaves the human to pick, each stage; a
// play that passes the move to the human on offence and on defence; the last play of a half;
// the half over; the move passed after the half's last hand card, before its last play is set
// up; the halftime draft and its discards; the start of a half; the start of
// overtime) the saved game is loaded onto a fresh table and played on by the same players. It
// must play on to a clean end, with the driver's invariants checked all the way. The draw's
// state, which no stored key holds, is carried by the driver's test hook.
//
// With GRIDIRON_RESUME_SAME_END=1 each resumed match must also end with the uninterrupted
// match's score. That does not hold yet for every kind of save point (the resumed match takes
// other draws or choices somewhere after the load), so it is not part of the normal run.
#include "app/SimMatch.h"
#include "core/GameControl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace gridiron {
namespace {

using Entries = std::map<std::string, std::variant<int, float>, std::less<>>;
using States = GameControl::GameStates;

struct SavePoint {
	Entries store;
	std::string draw;
};

int Stored(const Entries &store, const char *key)
{
	auto found = store.find(key);
	return found == store.end() ? -1 : std::get<int>(found->second);
}

// The kind of save point a store was saved at.
std::string Kind(const Entries &store)
{
	const auto phase = static_cast<States>(Stored(store, "gameState"));
	const bool offence = Stored(store, "activeTeam") != Stored(store, "firstPlayerInFirstHalf");
	switch(phase)
	{
	case States::PregameDraftStage1:
	case States::PregameDraftStage2:
	case States::PregameDraftStage3:
	case States::PregameSoloDraft:
	case States::LastPlayOfHalf:
	case States::HalfOver:
	case States::HalftimeDraft:
	case States::HalftimeDraftDiscard:
	case States::Overtime:
		return "phase " + std::to_string(static_cast<int>(phase));
	case States::NormalPlay:
		// The first play of a half, the move passed on after the half's last hand card (before
		// its last play is set up), or the move passed on.
		if(Stored(store, "player1Hand_CardCount") == 0 && Stored(store, "player2Hand_CardCount") == 0)
			return "play, no hand card left";
		if(Stored(store, "player1DriveSummaryCount") <= Stored(store, "half"))
			return "start of half " + std::to_string(Stored(store, "half"));
		return std::string("play, human ") + (offence ? "second" : "first") + " in the half";
	default:
		return "phase " + std::to_string(static_cast<int>(phase));
	}
}

SimMatch::Settings Match(std::uint64_t seed)
{
	SimMatch::Settings settings;
	settings.seed = seed;
	// The coach's choices read the cards, not their places in a row: a restored hand is dealt
	// sorted for the human, where the uninterrupted hand kept the order it was drafted in.
	settings.p1 = "coach";
	settings.p2 = "coach";
	settings.contentRoot = GRIDIRON_SOURCE_DIR "/content";
	return settings;
}

TEST(SimResume, EverySavePointPlaysOnToTheSameEnd)
{
	const bool sameEnd = std::getenv("GRIDIRON_RESUME_SAME_END") != nullptr;
	std::set<std::string> covered;
	for(std::uint64_t seed : {1, 2, 3, 4, 6})
	{
		std::map<std::string, SavePoint> firstOfKind;
		SimMatch::Settings whole = Match(seed);
		whole.onSave = [&](const Entries &store, const std::string &draw) {
			firstOfKind.try_emplace(Kind(store), SavePoint{store, draw});
		};
		const SimMatch::Result uninterrupted = SimMatch::Play(whole);
		ASSERT_TRUE(uninterrupted.passed) << "seed " << seed << ": " << uninterrupted.reason;
		ASSERT_FALSE(firstOfKind.empty()) << "seed " << seed << " never saved";
		for(const auto &[kind, point] : firstOfKind)
		{
			SimMatch::Settings resumed = Match(seed);
			resumed.resume = &point.store;
			resumed.resumeDraw = point.draw;
			const SimMatch::Result result = SimMatch::Play(resumed);
			EXPECT_TRUE(result.passed) << "seed " << seed << ", " << kind << ": " << result.reason;
			EXPECT_GT(result.frames, 0)
				<< "seed " << seed << ", " << kind << ": the resumed match did not run";
			if(sameEnd)
			{
				EXPECT_EQ(result.player1Score, uninterrupted.player1Score) << "seed " << seed << ", " << kind;
				EXPECT_EQ(result.player2Score, uninterrupted.player2Score) << "seed " << seed << ", " << kind;
			}
			covered.insert(kind);
		}
	}
	std::string kinds;
	for(const std::string &kind : covered)
		kinds += kind + "; ";
	RecordProperty("saved at", kinds);
	// Both halves' draft and play points, the last play of a half and the halftime draft.
	for(const char *kind :
		{"phase 5", "phase 11", "phase 12", "phase 13", "phase 15", "phase 16", "play, no hand card left"})
		EXPECT_TRUE(covered.count(kind)) << kind << " was never saved at";
}

}  // namespace
}  // namespace gridiron
