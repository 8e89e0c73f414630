// PlayRuleTest.cpp
// The pure helpers of the play rule, without a match: play types, mirrored sectors, the helmet
// defence, passes that are too long, big defensive plays and the best-play ordering.
#include "core/PlayRule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gridiron {
namespace {

using Sectors = PlayRule::Sectors;
using PlayType = PlayerCardPlayType;
using Direction = OffensivePlay::PlayDirection;
using DefSubType = DefensivePlay::DefensivePlaySubType;
using Match = PlayResult::PlayMatch;

// Run on one side and Pass on the other is the only mismatch; Maul on either side prevents one.
// The table holds all nine pairings of these three types, so a changed pairing fails as its own
// case.
TEST(PlayRuleTest, PlayMismatch)
{
	struct Case {
		PlayType offensive;
		PlayType defensive;
		bool mismatch;
	};
	const std::vector<Case> cases = {
		{PlayType::Run, PlayType::Pass, true},
		{PlayType::Pass, PlayType::Run, true},
		{PlayType::Run, PlayType::Run, false},
		{PlayType::Pass, PlayType::Pass, false},
		{PlayType::Maul, PlayType::Run, false},
		{PlayType::Maul, PlayType::Pass, false},
		{PlayType::Run, PlayType::Maul, false},
		{PlayType::Pass, PlayType::Maul, false},
		{PlayType::Maul, PlayType::Maul, false},
	};
	for(const Case &c : cases)
	{
		// The trace gives both types as integers, the offence's first, to tell which row of the
		// table failed.
		SCOPED_TRACE(std::to_string(static_cast<int>(c.offensive)) + " vs "
					 + std::to_string(static_cast<int>(c.defensive)));
		EXPECT_EQ(PlayRule::PlayMismatch(c.offensive, c.defensive), c.mismatch);
	}
}

// The sector d of the offence meets the defender's helmets at 2 - d.
TEST(PlayRuleTest, SectorsFaceEachOther)
{
	struct Case {
		const char *name;
		Sectors footballs;
		Sectors helmets;
		Direction direction;
		bool fullMatch;
		// The yards the helmets take off the play, at most the play's own 12.
		int helmetYards;  // against a 12-yard play
	};
	// Each facing helmet is worth 5 yards. Left is sector 0 and meets helmets[2], so one helmet
	// there takes 5, while three in helmets[0] take nothing. Three in the middle would take 15 but
	// are held to 12. A direction of 3 would index helmets[-1], so the rule has to give a full
	// match and 0 yards for it without reading the arrays.
	const std::vector<Case> cases = {
		{"Left meets helmets[2]", {1, 0, 0}, {0, 0, 1}, Direction::Left, true, 5},
		{"Left ignores helmets[0]", {1, 0, 0}, {3, 0, 0}, Direction::Left, false, 0},
		{"Right meets helmets[0]", {0, 0, 2}, {2, 0, 0}, Direction::Right, true, 10},
		{"Middle meets Middle", {0, 2, 0}, {0, 1, 0}, Direction::Middle, false, 5},
		{"no footballs, no helmets is a full match", {0, 0, 0}, {0, 0, 0}, Direction::Middle, true, 0},
		{"the helmet defence stops at the play's yards", {0, 3, 0}, {0, 3, 0}, Direction::Middle, true, 12},
		{"a direction outside the sectors counts nothing", {5, 5, 5}, {5, 5, 5}, static_cast<Direction>(3),
			true, 0},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		EXPECT_EQ(PlayRule::IsFullMatch(c.footballs, c.helmets, c.direction), c.fullMatch);
		// The footballs are not passed here, so helmets take yards even when they fall short of a
		// full match: in the middle, one helmet against two footballs still takes 5.
		EXPECT_EQ(PlayRule::HelmetDefenseYardage(c.helmets, c.direction, 12), c.helmetYards);
	}
}

// A sector is covered when the facing helmets at least equal its footballs. AnyMatch also wants
// footballs in the covered sector, whereas AllMatch accepts empty sectors, which is why a card
// without footballs gives false for the first and true for the second.
TEST(PlayRuleTest, AnyAndAllSectorsMatch)
{
	struct Case {
		const char *name;
		Sectors footballs;
		Sectors helmets;
		bool any;
		bool all;
	};
	// In the second case the footballs {1, 0, 2} face helmets {0, 0, 2} once mirrored: the last
	// sector holds at 2 against 2, the first fails at 1 against 0. In the third case the helmet
	// sits in the same array slot as the football, so it faces an empty sector.
	const std::vector<Case> cases = {
		{"no footballs match nowhere but all sectors hold", {0, 0, 0}, {0, 0, 0}, false, true},
		{"one covered sector with footballs", {1, 0, 2}, {2, 0, 0}, true, false},
		{"mirrored cover only", {1, 0, 0}, {1, 0, 0}, false, false},
		{"every sector covered", {1, 2, 1}, {1, 2, 1}, true, true},
		{"one sector short", {1, 2, 1}, {1, 1, 1}, true, false},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		EXPECT_EQ(PlayRule::AnyMatch(c.footballs, c.helmets), c.any);
		EXPECT_EQ(PlayRule::AllMatch(c.footballs, c.helmets), c.all);
	}
}

// The passes fit a limit of five yards beyond the field position, with the limit itself allowed:
// from 25 a pass of 30 is good and 31 is too long, and from 26 a pass of 31 is good again. Run and
// Maul plays have no such limit, even at 60 yards from 5.
TEST(PlayRuleTest, PassTooLong)
{
	struct Case {
		PlayType type;
		int yards;
		int fieldPosition;
		bool tooLong;
	};
	const std::vector<Case> cases = {
		{PlayType::Pass, 31, 25, true},
		{PlayType::Pass, 31, 26, false},
		{PlayType::Pass, 30, 25, false},
		{PlayType::Run, 60, 5, false},
		{PlayType::Maul, 60, 5, false},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(std::to_string(c.yards) + " at " + std::to_string(c.fieldPosition));
		OffensivePlay play;
		play.offensivePlayType = c.type;
		play.offensivePlayYardage = c.yards;
		EXPECT_EQ(PlayRule::IsPassTooLong(play, c.fieldPosition), c.tooLong);
	}
}

TEST(PlayRuleTest, BigDefensivePlays)
{
	// Going by number also checks that the subtypes in neither list below are not big plays.
	// Values above 21 are not visited, so the bound must grow if the enum does.
	for(int value = 0; value <= 21; ++value)
	{
		auto subType = static_cast<DefSubType>(value);
		SCOPED_TRACE(value);
		bool always = subType == DefSubType::NoGainEndDrive || subType == DefSubType::Pick6AI
					  || subType == DefSubType::PickFG || subType == DefSubType::Scoop6AI
					  || subType == DefSubType::ScoopFG || subType == DefSubType::Turnover
					  || subType == DefSubType::Loss;
		// These two count only when the second argument is true, unlike Pick6AI and Scoop6AI,
		// which count either way.
		bool whenTrailing = subType == DefSubType::Pick6 || subType == DefSubType::Scoop6;
		EXPECT_EQ(PlayRule::IsBigDefensivePlay(subType, false), always);
		EXPECT_EQ(PlayRule::IsBigDefensivePlay(subType, true), always || whenTrailing);
	}
}

// Each case asks whether a newly evaluated play displaces the best one held so far. The answer is
// not a plain ranking by yards: the kind of match, touchdowns, turnovers and resets can outweigh
// the gain.
TEST(PlayRuleTest, BestPlayOrdering)
{
	// The three flags are positional and default to false, so a result with only a reset has to
	// spell out false, false, true.
	auto result = [](Match match, int gain, bool touchdown = false, bool turnover = false,
					  bool reset = false) {
		PlayResult r;
		r.playMatch = match;
		r.totalGain = gain;
		r.touchdown = touchdown;
		r.turnover = turnover;
		r.offReset = reset;
		return r;
	};
	struct Case {
		const char *name;
		PlayResult candidate;
		PlayResult best;
		bool replaces;
	};
	// A mismatch outweighs yards, so a gain of 1 displaces a match worth 20. Partial and full
	// matches rank alike and are compared by gain alone. A touchdown on a match is not final,
	// since a plain gain of 20 displaces one of 15, but a touchdown on a mismatch stands even
	// against a longer one.
	const std::vector<Case> cases = {
		{"a touchdown replaces a larger gain", result(Match::PartialMatch, 10, true),
			result(Match::Mismatch, 30), true},
		{"a larger touchdown replaces a matched touchdown", result(Match::FullMatch, 20, true),
			result(Match::PartialMatch, 15, true), true},
		{"nothing replaces a mismatched touchdown", result(Match::Mismatch, 40, true),
			result(Match::Mismatch, 15, true), false},
		{"a larger gain without touchdown replaces a matched touchdown", result(Match::PartialMatch, 20),
			result(Match::PartialMatch, 15, true), true},
		{"no turnover replaces a turnover", result(Match::PartialMatch, 0),
			result(Match::FullMatch, 5, false, true), true},
		{"no reset replaces a reset", result(Match::PartialMatch, 0),
			result(Match::FullMatch, 5, false, false, true), true},
		{"a turnover does not replace a clean play", result(Match::FullMatch, 0, false, true),
			result(Match::PartialMatch, 1), false},
		{"a mismatch replaces a larger match", result(Match::Mismatch, 1), result(Match::FullMatch, 20),
			true},
		{"a match never replaces a mismatch", result(Match::FullMatch, 20), result(Match::Mismatch, 1),
			false},
		{"a larger mismatch replaces a mismatch", result(Match::Mismatch, 6), result(Match::Mismatch, 5),
			true},
		{"a larger match replaces a match", result(Match::FullMatch, 6), result(Match::PartialMatch, 5),
			true},
		{"an equal mismatch keeps the earlier play", result(Match::Mismatch, 5), result(Match::Mismatch, 5),
			false},
		{"an equal match keeps the earlier play", result(Match::PartialMatch, 5), result(Match::FullMatch, 5),
			false},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		// The candidate comes first and the held play second; swapping them would ask the opposite
		// question.
		EXPECT_EQ(PlayRule::ReplacesBestPlay(c.candidate, c.best), c.replaces);
	}
}

}  // namespace
}  // namespace gridiron
