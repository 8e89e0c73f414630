// PlayResultTest.cpp
// The play matchup and the play result: mismatches, mirrored sectors, full and partial matches,
// the helmet defence, passes that are too long, the preview's touchdown mark, and the choice of
// a card's best play.
#include "core/GameControl.h"

#include "PlayRuleFixture.h"
#include "engine/LogCapture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace gridiron::test {
namespace {

// Sectors are listed as left, middle, right, and the defender's are mirrored, so a play to the
// Left meets the third helmet number. Run against Pass, either way round, is a mismatch. Otherwise
// as many facing helmets as footballs make a full match and fewer a partial one: 1 against 1 or 0
// against 0 is full, 2 against 1 partial. The defensive card's own effect, such as NoGain, applies
// only in a full match, which is why a 10-yard run into a NoGain card still gains 10 on a
// mismatch.
const std::vector<PlayCase> kPlayResultCases = {
	{.name = "a Run against a Pass defence is a mismatch",
		.play = Play(PlayType::Run, Direction::Left, 10),
		.footballs = {1, 0, 0},
		.defence = Defence(PlayType::Pass, DefSubType::NoGain),
		.expect = {.offensiveYards = 10,
			.totalGain = 10,
			.playMatch = Match::Mismatch,
			.offensivePlay = PlayType::Run,
			.defensivePlay = PlayType::Pass}},
	{.name = "a Pass against a Run defence is a mismatch, less 5 yards per facing helmet",
		.play = Play(PlayType::Pass, Direction::Middle, 10),
		.footballs = {0, 1, 0},
		.helmets = {0, 1, 0},
		.defence = Defence(PlayType::Run, DefSubType::NoGain),
		.expect = {.offensiveYards = 10,
			.helmetDefenseYards = 5,
			.totalGain = 5,
			.playMatch = Match::Mismatch,
			.offensivePlay = PlayType::Pass,
			.defensivePlay = PlayType::Run}},
	{.name = "a Maul play is never mismatched",
		.play = Play(PlayType::Maul, Direction::Left, 10),
		.footballs = {1, 0, 0},
		.helmets = {0, 0, 1},
		.defence = Defence(PlayType::Run, DefSubType::Minus, 4),
		.expect = {.offensiveYards = 10,
			.defensiveMinusYards = 4,
			.totalGain = 6,
			.playMatch = Match::FullMatch,
			.offensivePlay = PlayType::Maul,
			.defensivePlay = PlayType::Run}},
	{.name = "a Maul defence mismatches nothing; 2 footballs against 1 helmet is partial, 5 yards off",
		.play = Play(PlayType::Run, Direction::Left, 10),
		.footballs = {2, 0, 0},
		.helmets = {0, 0, 1},
		.defence = Defence(PlayType::Maul, DefSubType::NoGain),
		.expect = {.offensiveYards = 10,
			.helmetDefenseYards = 5,
			.totalGain = 5,
			.playMatch = Match::PartialMatch,
			.offensivePlay = PlayType::Run,
			.defensivePlay = PlayType::Maul}},
	{.name = "the helmet defence is at most the play's yards",
		.play = Play(PlayType::Run, Direction::Left, 3),
		.footballs = {2, 0, 0},
		.helmets = {0, 0, 1},
		.defence = Defence(PlayType::Maul, DefSubType::NoGain),
		.expect = {.offensiveYards = 3,
			.helmetDefenseYards = 3,
			.totalGain = 0,
			.playMatch = Match::PartialMatch,
			.offensivePlay = PlayType::Run,
			.defensivePlay = PlayType::Maul}},
	{.name = "a sector without footballs is a full match even against no helmets",
		.play = Play(PlayType::Run, Direction::Middle, 10),
		.footballs = {1, 0, 1},
		.defence = Defence(PlayType::Run, DefSubType::NoGain),
		.expect = {.offensiveYards = 10,
			.totalGain = 0,
			.noGain = true,
			.playMatch = Match::FullMatch,
			.offensivePlay = PlayType::Run,
			.defensivePlay = PlayType::Run}},
	{.name = "a penalty-marked defensive card in a full match calls for a penalty check",
		.play = Play(PlayType::Run, Direction::Middle, 10),
		.footballs = {1, 0, 1},
		.defence = Defence(PlayType::Run, DefSubType::NoGain),
		.penalty = true,
		.expect = {.offensiveYards = 10,
			.totalGain = 0,
			.possiblePenalty = true,
			.noGain = true,
			.playMatch = Match::FullMatch,
			.offensivePlay = PlayType::Run,
			.defensivePlay = PlayType::Run}},
	{.name = "the offence's Left faces the defender's Right helmets, not its Left",
		.play = Play(PlayType::Run, Direction::Left, 10),
		.footballs = {1, 0, 0},
		.helmets = {1, 0, 0},
		.defence = Defence(PlayType::Run, DefSubType::NoGain),
		.expect = {.offensiveYards = 10,
			.totalGain = 10,
			.playMatch = Match::PartialMatch,
			.offensivePlay = PlayType::Run,
			.defensivePlay = PlayType::Run}},
	{.name = "the offence's Right faces the defender's Left helmets",
		.play = Play(PlayType::Run, Direction::Right, 10),
		.footballs = {0, 0, 1},
		.helmets = {1, 0, 0},
		.defence = Defence(PlayType::Run, DefSubType::NoGain),
		.expect = {.offensiveYards = 10,
			.totalGain = 0,
			.noGain = true,
			.playMatch = Match::FullMatch,
			.offensivePlay = PlayType::Run,
			.defensivePlay = PlayType::Run}},
	{.name = "a mismatched 12-yard run with 1 facing helmet at 7 previews a touchdown",
		.play = Play(PlayType::Run, Direction::Left, 12),
		.footballs = {1, 0, 0},
		.helmets = {0, 0, 1},
		.defence = Defence(PlayType::Pass, DefSubType::NoGain),
		.offencePosition = 7,
		.expect = {.offensiveYards = 12,
			.helmetDefenseYards = 5,
			.totalGain = 7,
			.touchdown = true,
			.playMatch = Match::Mismatch,
			.offensivePlay = PlayType::Run,
			.defensivePlay = PlayType::Pass}},
	{.name = "the same run at 8 previews no touchdown",
		.play = Play(PlayType::Run, Direction::Left, 12),
		.footballs = {1, 0, 0},
		.helmets = {0, 0, 1},
		.defence = Defence(PlayType::Pass, DefSubType::NoGain),
		.offencePosition = 8,
		.expect = {.offensiveYards = 12,
			.helmetDefenseYards = 5,
			.totalGain = 7,
			.playMatch = Match::Mismatch,
			.offensivePlay = PlayType::Run,
			.defensivePlay = PlayType::Pass}},
	{.name = "the real resolution of that run at 7 gains 7 and leaves the touchdown to the field position",
		.play = Play(PlayType::Run, Direction::Left, 12),
		.footballs = {1, 0, 0},
		.helmets = {0, 0, 1},
		.defence = Defence(PlayType::Pass, DefSubType::NoGain),
		.offencePosition = 7,
		.preview = false,
		.expect = {.offensiveYards = 12,
			.helmetDefenseYards = 5,
			.totalGain = 7,
			.playMatch = Match::Mismatch,
			.offensivePlay = PlayType::Run,
			.defensivePlay = PlayType::Pass}},
	{.name = "a partial match previews a touchdown on its net yards",
		.play = Play(PlayType::Run, Direction::Left, 12),
		.footballs = {2, 0, 0},
		.helmets = {0, 0, 1},
		.defence = Defence(PlayType::Maul, DefSubType::NoGain),
		.offencePosition = 7,
		.expect = {.offensiveYards = 12,
			.helmetDefenseYards = 5,
			.totalGain = 7,
			.touchdown = true,
			.playMatch = Match::PartialMatch,
			.offensivePlay = PlayType::Run,
			.defensivePlay = PlayType::Maul}},
	{.name = "the real resolution of a partial match marks no touchdown",
		.play = Play(PlayType::Run, Direction::Left, 12),
		.footballs = {2, 0, 0},
		.helmets = {0, 0, 1},
		.defence = Defence(PlayType::Maul, DefSubType::NoGain),
		.offencePosition = 7,
		.preview = false,
		.expect = {.offensiveYards = 12,
			.helmetDefenseYards = 5,
			.totalGain = 7,
			.playMatch = Match::PartialMatch,
			.offensivePlay = PlayType::Run,
			.defensivePlay = PlayType::Maul}},
	{.name = "a full match marks a touchdown in the real resolution too",
		.play = Play(PlayType::Run, Direction::Left, 20),
		.footballs = {1, 0, 0},
		.helmets = {0, 0, 1},
		.defence = Defence(PlayType::Run, DefSubType::NoGainPrevent),
		.offencePosition = 15,
		.preview = false,
		.expect = {.offensiveYards = 20,
			.helmetDefenseYards = 5,
			.totalGain = 15,
			.touchdown = true,
			.playMatch = Match::FullMatch,
			.offensivePlay = PlayType::Run,
			.defensivePlay = PlayType::Run}},
	{.name = "a pass of 31 at 25 is too long",
		.play = Play(PlayType::Pass, Direction::Left, 31),
		.footballs = {1, 0, 0},
		.helmets = {0, 0, 1},
		.defence = Defence(PlayType::Run, DefSubType::NoGain),
		.offencePosition = 25,
		.expect = {.offensiveYards = 31,
			.totalGain = 0,
			.passTooLong = true,
			.playMatch = Match::Mismatch,
			.offensivePlay = PlayType::Pass,
			.defensivePlay = PlayType::Run}},
	{.name = "a pass of 31 at 26 is not too long",
		.play = Play(PlayType::Pass, Direction::Left, 31),
		.footballs = {1, 0, 0},
		.helmets = {0, 0, 1},
		.defence = Defence(PlayType::Run, DefSubType::NoGain),
		.offencePosition = 26,
		.expect = {.offensiveYards = 31,
			.helmetDefenseYards = 5,
			.totalGain = 26,
			.touchdown = true,
			.playMatch = Match::Mismatch,
			.offensivePlay = PlayType::Pass,
			.defensivePlay = PlayType::Run}},
	{.name = "the solitaire deck's pass of 31 at 25 is never too long",
		.play = Play(PlayType::Pass, Direction::Left, 31),
		.footballs = {1, 0, 0},
		.helmets = {0, 0, 1},
		.defence = Defence(PlayType::Run, DefSubType::NoGain),
		.offencePosition = 25,
		.offence = Players::Player2,
		.gameType = GameType::StandardSolo,
		.expect = {.offensiveYards = 31,
			.helmetDefenseYards = 5,
			.totalGain = 26,
			.touchdown = true,
			.playMatch = Match::Mismatch,
			.offensivePlay = PlayType::Pass,
			.defensivePlay = PlayType::Run}},
	{.name = "the human's pass of 31 at 25 in a solitaire game is too long",
		.play = Play(PlayType::Pass, Direction::Left, 31),
		.footballs = {1, 0, 0},
		.helmets = {0, 0, 1},
		.defence = Defence(PlayType::Run, DefSubType::NoGain),
		.offencePosition = 25,
		.gameType = GameType::StandardSolo,
		.expect = {.offensiveYards = 31,
			.totalGain = 0,
			.passTooLong = true,
			.playMatch = Match::Mismatch,
			.offensivePlay = PlayType::Pass,
			.defensivePlay = PlayType::Run}},
	{.name = "a pass too long in a full match against Turnover still loses the ball",
		.play = Play(PlayType::Pass, Direction::Left, 31),
		.footballs = {1, 0, 0},
		.helmets = {0, 0, 1},
		.defence = Defence(PlayType::Pass, DefSubType::Turnover, 8),
		.penalty = true,
		.offencePosition = 25,
		.expect = {.offensiveYards = 31,
			.offReset = true,
			.turnover = true,
			.defTurnoverYards = 8,
			.totalGain = 0,
			.possiblePenalty = true,
			.noGain = true,
			.playMatch = Match::FullMatch,
			.offensivePlay = PlayType::Pass,
			.defensivePlay = PlayType::Pass}},
	{.name = "a pass too long in a full match against NoGain is out of bounds, without a penalty check",
		.play = Play(PlayType::Pass, Direction::Left, 31),
		.footballs = {1, 0, 0},
		.helmets = {0, 0, 1},
		.defence = Defence(PlayType::Pass, DefSubType::NoGain),
		.penalty = true,
		.offencePosition = 25,
		.expect = {.offensiveYards = 31,
			.totalGain = 0,
			.passTooLong = true,
			.playMatch = Match::FullMatch,
			.offensivePlay = PlayType::Pass,
			.defensivePlay = PlayType::Pass}},
	{.name = "a pass too long in a partial match loses its helmet defence with its gain",
		.play = Play(PlayType::Pass, Direction::Left, 31),
		.footballs = {2, 0, 0},
		.helmets = {0, 0, 1},
		.defence = Defence(PlayType::Maul, DefSubType::NoGain),
		.offencePosition = 25,
		.expect = {.offensiveYards = 31,
			.totalGain = 0,
			.passTooLong = true,
			.playMatch = Match::PartialMatch,
			.offensivePlay = PlayType::Pass,
			.defensivePlay = PlayType::Maul}},
};

// Each facing helmet takes 5 yards off, but at most the yards of the play: 12 - 5 = 7, while a
// 3-yard run loses 3 and ends at 0. A touchdown needs a net gain that reaches the position, so a
// gain of 7 scores from 7 and not from 8. Mismatches and partial matches mark it only in a
// preview, since the real resolution leaves it to the field position. A full match marks it in
// both: 20 - 5 = 15 from 15.
TEST(PlayResultTest, GetPlayResultCases)
{
	// A pass is too long when it goes more than 5 yards beyond the position: from 25 the limit is
	// 30, so 31 fails, and from 26 the limit is 31, so it counts. It then gains nothing and no
	// helmet yards are reported. Player2 in StandardSolo is exempt. In a full match a Turnover
	// card takes precedence, so the ball is lost and passTooLong stays unset, while against NoGain
	// the long pass wins and even the penalty check is dropped.
	for(const PlayCase &c : kPlayResultCases)
	{
		SCOPED_TRACE(c.name);
		// A new match for each case, so nothing that one evaluation changes can reach the next.
		auto match = MakeMatch(c);
		// The whole result is compared. Fields that a case leaves out are expected at their
		// defaults, so a flag set by mistake fails as surely as a missing one.
		EXPECT_EQ(Evaluate(*match, c), c.expect);
	}
}

// One card's plays against one defensive card, and the index of the play that must be chosen.
struct BestPlayCase {
	const char *name;
	// The order matters: an earlier play is kept unless a later one beats it, so swapping two
	// plays can change the expected index.
	std::vector<OffensivePlay> plays;
	// With one football in each sector and no helmets, a run in any direction is a partial match
	// against the Run defence below. It gains its full yards, and the card's NoGain doesn't apply.
	Sectors footballs{1, 1, 1};
	Sectors helmets{};
	// Against a Run defence a case gets a mismatch simply by listing a Pass and a match by listing
	// a Run.
	DefensivePlay defence = Defence(PlayType::Run, DefSubType::NoGain);
	// Far enough out that the plays of the cases using this default, 20 yards at most, preview no
	// touchdown. Cases about touchdowns set a position of 10.
	int offencePosition = 45;
	// Index into plays, counted from 0.
	std::size_t best = 0;
};

// The cases show the order of the criteria: a touchdown first, then no turnover and no reset, then
// a mismatch, and the gain last. In the turnover case the 10-yard run to the Right has 1 football
// against the 1 helmet on the defender's Left, a full match that loses the ball. The 3-yard run to
// the Left has 2 footballs against none and wins. Among touchdowns a mismatch still counts more
// than yards: from 10, the 15-yard pass is kept over the 20-yard run.
const std::vector<BestPlayCase> kBestPlayCases = {
	{.name = "a one-play card gives its play", .plays = {Play(PlayType::Run, Direction::Left, 5)}, .best = 0},
	{.name = "a previewed touchdown beats a mismatch",
		.plays = {Play(PlayType::Pass, Direction::Left, 8), Play(PlayType::Run, Direction::Middle, 12)},
		.offencePosition = 10,
		.best = 1},
	{.name = "a play without turnover beats one with, whatever the gain",
		.plays = {Play(PlayType::Run, Direction::Right, 10), Play(PlayType::Run, Direction::Left, 3)},
		.footballs = {2, 0, 1},
		.helmets = {1, 0, 0},
		.defence = Defence(PlayType::Run, DefSubType::Turnover, 5),
		.best = 1},
	{.name = "a play without reset beats one with",
		.plays = {Play(PlayType::Run, Direction::Right, 10), Play(PlayType::Run, Direction::Left, 3)},
		.footballs = {2, 0, 1},
		.helmets = {1, 0, 0},
		.defence = Defence(PlayType::Run, DefSubType::NoGainEndDrive),
		.best = 1},
	{.name = "a mismatch replaces a match whatever the gains",
		.plays = {Play(PlayType::Run, Direction::Left, 20), Play(PlayType::Pass, Direction::Middle, 5)},
		.best = 1},
	{.name = "a match never replaces a mismatch",
		.plays = {Play(PlayType::Pass, Direction::Middle, 5), Play(PlayType::Run, Direction::Left, 20)},
		.best = 0},
	{.name = "between mismatches the larger gain",
		.plays = {Play(PlayType::Pass, Direction::Left, 5), Play(PlayType::Pass, Direction::Middle, 10)},
		.best = 1},
	{.name = "between matches the larger gain",
		.plays = {Play(PlayType::Run, Direction::Left, 5), Play(PlayType::Run, Direction::Middle, 10)},
		.best = 1},
	{.name = "equal results keep the first play",
		.plays = {Play(PlayType::Run, Direction::Left, 10), Play(PlayType::Run, Direction::Middle, 10)},
		.best = 0},
	{.name = "among touchdowns a match with a larger gain replaces a match",
		.plays = {Play(PlayType::Run, Direction::Left, 15), Play(PlayType::Run, Direction::Middle, 20)},
		.offencePosition = 10,
		.best = 1},
	{.name = "a mismatch touchdown is kept against a larger touchdown",
		.plays = {Play(PlayType::Pass, Direction::Left, 15), Play(PlayType::Run, Direction::Middle, 20)},
		.offencePosition = 10,
		.best = 0},
	{.name = "the third play can win",
		.plays = {Play(PlayType::Run, Direction::Left, 5), Play(PlayType::Run, Direction::Middle, 6),
			Play(PlayType::Pass, Direction::Right, 1)},
		.best = 2},
};

TEST(PlayResultTest, GetBestOffensivePlay2Cases)
{
	for(const BestPlayCase &c : kBestPlayCases)
	{
		SCOPED_TRACE(c.name);
		// The helmets come before the footballs in MakeCard: the attacking card gets only
		// footballs, the defending card only helmets. The defence on the first card and the
		// one-yard run on the second merely complete the cards and play no part in the choice.
		MatchFixture match(
			{MakeCard(kOffenceCard, {}, c.footballs, c.plays, Defence(PlayType::Run, DefSubType::NoGain)),
				MakeCard(kDefenceCard, c.helmets, {}, {Play(PlayType::Run, Direction::Left, 1)}, c.defence)});
		// Player1 has the ball in these cases, so the distance that decides touchdowns and long
		// passes is read from its position.
		match.control.player1FieldPosition = c.offencePosition;
		const OffensivePlay &best = match.control.GetBestOffensivePlay2(kOffenceCard, kDefenceCard);
		// Addresses are compared, because the method returns a reference to the dictionary's own
		// play. Comparing contents would be weaker, as two plays can be alike. The reference is
		// valid only while the dictionary in this match exists.
		EXPECT_EQ(&best, &match.dictionary->GetOffensivePlays(kOffenceCard)[c.best]);
	}
}

TEST(PlayResultTest, CardMismatchTestsEveryPlay)
{
	// The attacking card has a Run, a Maul and a Pass, in that order, so against a Run defence the
	// first two don't mismatch and only a check that goes on to the last play finds one. Card 3
	// has only a Maul play and a Run defence, which lets it serve as defender in the first check
	// and as both sides in the last.
	MatchFixture match(
		{MakeCard(kOffenceCard, {}, {},
			 {Play(PlayType::Run, Direction::Left, 5), Play(PlayType::Maul, Direction::Middle, 5),
				 Play(PlayType::Pass, Direction::Right, 5)},
			 Defence(PlayType::Run, DefSubType::NoGain)),
			MakeCard(3, {}, {}, {Play(PlayType::Maul, Direction::Left, 5)},
				Defence(PlayType::Run, DefSubType::NoGain)),
			MakeCard(kDefenceCard, {}, {}, {Play(PlayType::Run, Direction::Left, 1)},
				Defence(PlayType::Maul, DefSubType::NoGain))});
	GameControl &control = match.control;
	EXPECT_TRUE(control.PlayMismatch(kOffenceCard, 3));  // only the third play mismatches a Run defence
	EXPECT_FALSE(control.PlayMismatch(kOffenceCard, kDefenceCard));  // a Maul defence mismatches nothing
	EXPECT_FALSE(control.PlayMismatch(3, 3));  // a Maul offence is mismatched by nothing
}

// Previews run hundreds of times per decision: they write no log line; the real resolution one.
TEST(PlayResultTest, OnlyTheRealResolutionLogs)
{
	// One football against one facing helmet, Run against Run, is a full match, so the Turnover
	// takes effect and the preview has a real outcome to stay silent about. The preview setting is
	// left at its default, which previews.
	const PlayCase c{.name = "turnover",
		.play = Play(PlayType::Run, Direction::Left, 10),
		.footballs = {1, 0, 0},
		.helmets = {0, 0, 1},
		.defence = Defence(PlayType::Run, DefSubType::Turnover, 5)};
	auto match = MakeMatch(c);
	// Capturing starts after the match is built, so lines from the setup can't disturb the counts.
	engine::LogCapture log;
	Evaluate(*match, c);
	// Choosing a best play must stay silent too.
	match->control.GetBestOffensivePlay2(kOffenceCard, kDefenceCard);
	EXPECT_TRUE(log.Lines().empty());

	// The case is constant, so a copy carries the one difference: the same play, now resolved for
	// real.
	PlayCase real = c;
	real.preview = false;
	Evaluate(*match, real);
	// The log was still empty before this resolution, so the single line must come from it. The
	// text searched for is just the start of the line, which leaves the wording after it free to
	// change.
	EXPECT_EQ(log.Count("GameControl.GetPlayResult() - "), 1);
}

}  // namespace
}  // namespace gridiron::test
