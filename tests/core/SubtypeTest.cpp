// SubtypeTest.cpp
// The offensive and defensive play subtypes as the play result applies them, the drive results
// they write, the unsupported defensive subtypes, and take-a-knee plays met in previews.
#include "core/GameControl.h"

#include "PlayRuleFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

using Rac = OffensivePlay::RacLastPlayType;
using DriveResult = DriveSummaryEntry::DriveResult;

// Builds a 10-yard run whose 5 extra yards hang on what came before it, so a row expects 15 when
// the condition holds and 10 when it does not. Rac::Run is met by a previous Run or Maul, but not
// by a Pass or by the first play of a drive. Rac::TD is met with numCardsSinceOffTD at 0, except
// in overtime.
OffensivePlay Mojo(Rac condition, bool check = true)
{
	OffensivePlay play = Play(PlayType::Run, Direction::Left, 10, OffSubType::Mojo);
	// The condition counts only while this flag is set: with false, a Rac::Run play that follows a
	// Run stays at 10 yards.
	play.racLastPlayCheck = check;
	play.racLastPlayType = condition;
	// The bonus is added to the printed yards, 10 + 5 = 15, and does not replace them.
	play.extraYards = 5;
	return play;
}

// Builds the same 10 + 5 run, with a bonus that depends on field positions. A defence at 30
// against an offence at the default 45 gives 15, and level teams give 10. In the overtime row the
// current positions are level, and the defence's pre-play position of 20 alone earns the bonus.
OffensivePlay Spur()
{
	OffensivePlay play = Play(PlayType::Run, Direction::Left, 10, OffSubType::Spur);
	// Spur shares this field with Mojo, but needs no condition on the play, since its condition is
	// read from the positions in the match.
	play.extraYards = 5;
	return play;
}

// The result of a Run against a Pass defence without facing helmets: the offensive rule's yards.
PlayResult RunGains(int yards)
{
	// Both yardages are equal because no helmet faces the run and a defence against another play
	// type takes nothing off: Clutch with its bonus gives 20 + 5 = 25 in each. Fields left out
	// keep their defaults, so a row using this also expects no touchdown and no reset. Designated
	// initializers must follow the order in which PlayResult declares its fields.
	return {.offensiveYards = yards,
		.totalGain = yards,
		.playMatch = Match::Mismatch,
		.offensivePlay = PlayType::Run,
		.defensivePlay = PlayType::Pass};
}

// A full match of the given play types, with the rest of the record as given.
PlayResult Full(PlayType offence, PlayType defence, PlayResult result)
{
	// The result is a copy, and these three assignments override whatever the caller put there, so
	// rows pass only yards and flags. The two play types are separate parameters because a full
	// match does not need equal ones: a Maul stopped by a Pass defence is also a full match.
	result.playMatch = Match::FullMatch;
	result.offensivePlay = offence;
	result.defensivePlay = defence;
	return result;
}

// A Pass defence against a Run is a mismatch, so its NoGain is not applied and a row sees the
// offensive rule alone. This constant must stay above the case table, because objects in one file
// are initialised in the order of their definitions and the table copies it.
const DefensivePlay kPassNoGain = Defence(PlayType::Pass, DefSubType::NoGain);
// One football in the first sector, which is the sector a play to the left uses.
constexpr Sectors kLeftFootball = {1, 0, 0};
// Helmet sectors run the opposite way to football sectors, so a helmet in the third sector faces a
// football in the first. The Hail Mary row with footballs {1, 0, 1} and helmets {1, 0, 0} relies
// on the same rule to get its match on the right. With {1, 0, 0} here, the plays to the left would
// meet no helmet.
constexpr Sectors kHelmetFacingLeft = {0, 0, 1};

// Each row is one subtype rule met through GetPlayResult.
const std::vector<PlayCase> kSubtypeCases = {
	// Hail Mary.
	{.name = "Hail Mary at 30 without a match in any sector gains exactly 30",
		.play = Play(PlayType::Run, Direction::Left, 0, OffSubType::HailMary),
		.footballs = kLeftFootball,
		.defence = kPassNoGain,
		.offencePosition = 30,
		.expect = {.offensiveYards = 30,
			.totalGain = 30,
			.touchdown = true,
			.playMatch = Match::Mismatch,
			.offensivePlay = PlayType::Run,
			.defensivePlay = PlayType::Pass}},
	{.name = "Hail Mary at 29 gains 0",
		.play = Play(PlayType::Run, Direction::Left, 0, OffSubType::HailMary),
		.footballs = kLeftFootball,
		.defence = kPassNoGain,
		.offencePosition = 29,
		.expect = RunGains(0)},
	{.name = "Hail Mary is stopped by a match in another sector",
		.play = Play(PlayType::Run, Direction::Left, 0, OffSubType::HailMary),
		.footballs = {1, 0, 1},
		.helmets = {1, 0, 0},
		.defence = kPassNoGain,
		.offencePosition = 30,
		.expect = RunGains(0)},
	{.name = "Hail Mary with 2 footballs against 1 helmet goes on, less the helmet defence",
		.play = Play(PlayType::Run, Direction::Left, 0, OffSubType::HailMary),
		.footballs = {2, 0, 0},
		.helmets = kHelmetFacingLeft,
		.defence = kPassNoGain,
		.offencePosition = 30,
		.expect = {.offensiveYards = 30,
			.helmetDefenseYards = 5,
			.totalGain = 25,
			.playMatch = Match::Mismatch,
			.offensivePlay = PlayType::Run,
			.defensivePlay = PlayType::Pass}},
	{.name = "Hail Mary in a full match meets no defensive play and no penalty check",
		.play = Play(PlayType::Pass, Direction::Middle, 0, OffSubType::HailMary),
		.defence = Defence(PlayType::Pass, DefSubType::Strip),
		.penalty = true,
		.offencePosition = 30,
		.expect =
			Full(PlayType::Pass, PlayType::Pass, {.offensiveYards = 30, .totalGain = 30, .touchdown = true})},
	// QB sneak.
	{.name = "QB sneak at 10 scores and skips the defensive play",
		.play = Play(PlayType::Run, Direction::Middle, 1, OffSubType::QBSneak),
		.footballs = {0, 1, 0},
		.helmets = {0, 1, 0},
		.defence = Defence(PlayType::Run, DefSubType::NoGain),
		.penalty = true,
		.offencePosition = 10,
		.expect = Full(PlayType::Run, PlayType::Run,
			{.offensiveYards = 10, .totalGain = 10, .touchdown = true, .qbSneak = true})},
	{.name = "QB sneak at 10 fails against a goal-line stand with a full match",
		.play = Play(PlayType::Run, Direction::Middle, 1, OffSubType::QBSneak),
		.footballs = {0, 1, 0},
		.helmets = {0, 1, 0},
		.defence = Defence(PlayType::Run, DefSubType::NoGainGoalLine),
		.offencePosition = 10,
		.expect = Full(PlayType::Run, PlayType::Run, {.offensiveYards = 0, .totalGain = 0, .noGain = true})},
	{.name = "QB sneak at 10 beats a goal-line stand without a full match, with no helmet defence",
		.play = Play(PlayType::Run, Direction::Middle, 1, OffSubType::QBSneak),
		.footballs = {0, 2, 0},
		.helmets = {0, 1, 0},
		.defence = Defence(PlayType::Run, DefSubType::NoGainGoalLine),
		.offencePosition = 10,
		.expect = {.offensiveYards = 10,
			.totalGain = 10,
			.touchdown = true,
			.qbSneak = true,
			.playMatch = Match::PartialMatch,
			.offensivePlay = PlayType::Run,
			.defensivePlay = PlayType::Run}},
	{.name = "QB sneak at 11 gains 0",
		.play = Play(PlayType::Run, Direction::Middle, 1, OffSubType::QBSneak),
		.footballs = {0, 1, 0},
		.defence = kPassNoGain,
		.offencePosition = 11,
		.expect = RunGains(0)},
	// Clutch.
	{.name = "Clutch with 2 cards in the offence's in-play pile adds nothing",
		.play = Play(PlayType::Run, Direction::Left, 20, OffSubType::Clutch),
		.footballs = kLeftFootball,
		.defence = kPassNoGain,
		.clutchBonus = 5,
		.offenceInPlayCards = 2,
		.expect = RunGains(20)},
	{.name = "Clutch with 3 cards adds the clutch bonus",
		.play = Play(PlayType::Run, Direction::Left, 20, OffSubType::Clutch),
		.footballs = kLeftFootball,
		.defence = kPassNoGain,
		.clutchBonus = 5,
		.offenceInPlayCards = 3,
		.expect = RunGains(25)},
	// Mojo.
	{.name = "Mojo on Run applies after a Maul",
		.play = Mojo(Rac::Run),
		.footballs = kLeftFootball,
		.defence = kPassNoGain,
		.prevPlay = PlayType::Maul,
		.expect = RunGains(15)},
	{.name = "Mojo on Run applies after a Run",
		.play = Mojo(Rac::Run),
		.footballs = kLeftFootball,
		.defence = kPassNoGain,
		.prevPlay = PlayType::Run,
		.expect = RunGains(15)},
	{.name = "Mojo on Run does not apply after a Pass",
		.play = Mojo(Rac::Run),
		.footballs = kLeftFootball,
		.defence = kPassNoGain,
		.prevPlay = PlayType::Pass,
		.expect = RunGains(10)},
	{.name = "Mojo never applies on the first play of a drive",
		.play = Mojo(Rac::Run),
		.footballs = kLeftFootball,
		.defence = kPassNoGain,
		.expect = RunGains(10)},
	{.name = "Mojo on Pass applies after a Pass",
		.play = Mojo(Rac::Pass),
		.footballs = kLeftFootball,
		.defence = kPassNoGain,
		.prevPlay = PlayType::Pass,
		.expect = RunGains(15)},
	{.name = "Mojo without its check set never applies",
		.play = Mojo(Rac::Run, false),
		.footballs = kLeftFootball,
		.defence = kPassNoGain,
		.prevPlay = PlayType::Run,
		.expect = RunGains(10)},
	{.name = "Mojo on TD applies on the card after an offensive touchdown",
		.play = Mojo(Rac::TD),
		.footballs = kLeftFootball,
		.defence = kPassNoGain,
		.numCardsSinceOffTD = 0,
		.expect = RunGains(15)},
	{.name = "Mojo on TD does not apply in overtime",
		.play = Mojo(Rac::TD),
		.footballs = kLeftFootball,
		.defence = kPassNoGain,
		.gameState = GameStates::Overtime,
		.numCardsSinceOffTD = 0,
		.expect = RunGains(10)},
	// Spur.
	{.name = "Spur applies when the defence is nearer its goal",
		.play = Spur(),
		.footballs = kLeftFootball,
		.defence = kPassNoGain,
		.defencePosition = 30,
		.expect = RunGains(15)},
	{.name = "Spur does not apply when the teams stand level",
		.play = Spur(),
		.footballs = kLeftFootball,
		.defence = kPassNoGain,
		.expect = RunGains(10)},
	{.name = "Spur in overtime compares the defence's pre-play position",
		.play = Spur(),
		.footballs = kLeftFootball,
		.defence = kPassNoGain,
		.gameState = GameStates::Overtime,
		.defencePrePlayPosition = 20,
		.expect = RunGains(15)},
	{.name = "an offensive subtype outside the enumeration gains nothing",
		.play = Play(PlayType::Run, Direction::Left, 10, static_cast<OffSubType>(8)),
		.footballs = kLeftFootball,
		.defence = kPassNoGain,
		.expect = RunGains(0)},
	// Defensive subtypes, each after a full match of a run to the left.
	{.name = "Minus 5 against 5 yards leaves 0",
		.play = Play(PlayType::Run, Direction::Left, 5),
		.footballs = kLeftFootball,
		.helmets = kHelmetFacingLeft,
		.defence = Defence(PlayType::Run, DefSubType::Minus, 5),
		.expect = Full(
			PlayType::Run, PlayType::Run, {.offensiveYards = 5, .defensiveMinusYards = 5, .totalGain = 0})},
	{.name = "Minus 5 against 6 yards gives 1",
		.play = Play(PlayType::Run, Direction::Left, 6),
		.footballs = kLeftFootball,
		.helmets = kHelmetFacingLeft,
		.defence = Defence(PlayType::Run, DefSubType::Minus, 5),
		.expect = Full(
			PlayType::Run, PlayType::Run, {.offensiveYards = 6, .defensiveMinusYards = 5, .totalGain = 1})},
	{.name = "Loss 10 at 45 loses 10 yards",
		.play = Play(PlayType::Run, Direction::Left, 8),
		.footballs = kLeftFootball,
		.helmets = kHelmetFacingLeft,
		.defence = Defence(PlayType::Run, DefSubType::Loss, 10),
		.expect = Full(PlayType::Run, PlayType::Run,
			{.offensiveYards = 0, .defensiveMinusYards = 10, .totalGain = -10})},
	{.name = "Loss 10 at 44 loses the same 10 yards",
		.play = Play(PlayType::Run, Direction::Left, 8),
		.footballs = kLeftFootball,
		.helmets = kHelmetFacingLeft,
		.defence = Defence(PlayType::Run, DefSubType::Loss, 10),
		.offencePosition = 44,
		.expect = Full(PlayType::Run, PlayType::Run,
			{.offensiveYards = 0, .defensiveMinusYards = 10, .totalGain = -10})},
	{.name = "NoGainEndDrive stops the play and resets the offence",
		.play = Play(PlayType::Run, Direction::Left, 8),
		.footballs = kLeftFootball,
		.helmets = kHelmetFacingLeft,
		.defence = Defence(PlayType::Run, DefSubType::NoGainEndDrive),
		.expect = Full(PlayType::Run, PlayType::Run,
			{.offensiveYards = 8, .offReset = true, .totalGain = 0, .noGain = true})},
	{.name = "a goal-line stand at 15 stops the play",
		.play = Play(PlayType::Run, Direction::Left, 10),
		.footballs = kLeftFootball,
		.helmets = kHelmetFacingLeft,
		.defence = Defence(PlayType::Run, DefSubType::NoGainGoalLine),
		.offencePosition = 15,
		.expect = Full(PlayType::Run, PlayType::Run, {.offensiveYards = 10, .totalGain = 0, .noGain = true})},
	{.name = "a goal-line stand at 16 acts as helmets only",
		.play = Play(PlayType::Run, Direction::Left, 10),
		.footballs = kLeftFootball,
		.helmets = kHelmetFacingLeft,
		.defence = Defence(PlayType::Run, DefSubType::NoGainGoalLine),
		.offencePosition = 16,
		.expect = Full(
			PlayType::Run, PlayType::Run, {.offensiveYards = 10, .helmetDefenseYards = 5, .totalGain = 5})},
	{.name = "prevent stops a pass printed at 25",
		.play = Play(PlayType::Pass, Direction::Left, 25),
		.footballs = kLeftFootball,
		.helmets = kHelmetFacingLeft,
		.defence = Defence(PlayType::Pass, DefSubType::NoGainPrevent),
		.expect =
			Full(PlayType::Pass, PlayType::Pass, {.offensiveYards = 25, .totalGain = 0, .noGain = true})},
	{.name = "prevent lets a pass printed at 24 through, less helmets",
		.play = Play(PlayType::Pass, Direction::Left, 24),
		.footballs = kLeftFootball,
		.helmets = kHelmetFacingLeft,
		.defence = Defence(PlayType::Pass, DefSubType::NoGainPrevent),
		.expect = Full(PlayType::Pass, PlayType::Pass,
			{.offensiveYards = 24, .helmetDefenseYards = 5, .totalGain = 19})},
	{.name = "prevent stops a Maul printed at 25",
		.play = Play(PlayType::Maul, Direction::Left, 25),
		.footballs = kLeftFootball,
		.helmets = kHelmetFacingLeft,
		.defence = Defence(PlayType::Pass, DefSubType::NoGainPrevent),
		.expect =
			Full(PlayType::Maul, PlayType::Pass, {.offensiveYards = 25, .totalGain = 0, .noGain = true})},
	{.name = "prevent never stops a Run",
		.play = Play(PlayType::Run, Direction::Left, 30),
		.footballs = kLeftFootball,
		.helmets = kHelmetFacingLeft,
		.defence = Defence(PlayType::Run, DefSubType::NoGainPrevent),
		.expect = Full(
			PlayType::Run, PlayType::Run, {.offensiveYards = 30, .helmetDefenseYards = 5, .totalGain = 25})},
	{.name = "Pick6 with the scores level acts as helmets only",
		.play = Play(PlayType::Run, Direction::Left, 10),
		.footballs = kLeftFootball,
		.helmets = kHelmetFacingLeft,
		.defence = Defence(PlayType::Run, DefSubType::Pick6),
		.offenceScore = 7,
		.defenceScore = 7,
		.expect = Full(
			PlayType::Run, PlayType::Run, {.offensiveYards = 10, .helmetDefenseYards = 5, .totalGain = 5})},
	{.name = "Pick6 by a defence trailing by 1 scores and turns the ball over",
		.play = Play(PlayType::Run, Direction::Left, 10),
		.footballs = kLeftFootball,
		.helmets = kHelmetFacingLeft,
		.defence = Defence(PlayType::Run, DefSubType::Pick6),
		.offenceScore = 7,
		.defenceScore = 6,
		.expect = Full(PlayType::Run, PlayType::Run,
			{.offensiveYards = 10,
				.offReset = true,
				.turnover = true,
				.defTD = true,
				.totalGain = 0,
				.noGain = true})},
	{.name = "Scoop6 by a trailing defence scores without a turnover",
		.play = Play(PlayType::Run, Direction::Left, 10),
		.footballs = kLeftFootball,
		.helmets = kHelmetFacingLeft,
		.defence = Defence(PlayType::Run, DefSubType::Scoop6),
		.offenceScore = 3,
		.expect = Full(PlayType::Run, PlayType::Run,
			{.offensiveYards = 10, .offReset = true, .defTD = true, .totalGain = 0, .noGain = true})},
	{.name = "Scoop6 by a leading defence acts as helmets only",
		.play = Play(PlayType::Run, Direction::Left, 10),
		.footballs = kLeftFootball,
		.helmets = kHelmetFacingLeft,
		.defence = Defence(PlayType::Run, DefSubType::Scoop6),
		.defenceScore = 3,
		.expect = Full(
			PlayType::Run, PlayType::Run, {.offensiveYards = 10, .helmetDefenseYards = 5, .totalGain = 5})},
	{.name = "Pick6AI always scores, without a turnover",
		.play = Play(PlayType::Run, Direction::Left, 10),
		.footballs = kLeftFootball,
		.helmets = kHelmetFacingLeft,
		.defence = Defence(PlayType::Run, DefSubType::Pick6AI),
		.defenceScore = 10,
		.expect = Full(PlayType::Run, PlayType::Run,
			{.offensiveYards = 10, .offReset = true, .defTD = true, .totalGain = 0, .noGain = true})},
	{.name = "Scoop6AI always scores, without a turnover",
		.play = Play(PlayType::Run, Direction::Left, 10),
		.footballs = kLeftFootball,
		.helmets = kHelmetFacingLeft,
		.defence = Defence(PlayType::Run, DefSubType::Scoop6AI),
		.expect = Full(PlayType::Run, PlayType::Run,
			{.offensiveYards = 10, .offReset = true, .defTD = true, .totalGain = 0, .noGain = true})},
	{.name = "PickFG at 41 cancels the defence's try for distance",
		.play = Play(PlayType::Run, Direction::Left, 10),
		.footballs = kLeftFootball,
		.helmets = kHelmetFacingLeft,
		.defence = Defence(PlayType::Run, DefSubType::PickFG),
		.offencePosition = 41,
		.expect = Full(PlayType::Run, PlayType::Run,
			{.offensiveYards = 10,
				.offReset = true,
				.defFgAttempt = true,
				.defFgAttemptCancelledDistance = true,
				.totalGain = 0,
				.noGain = true})},
	{.name = "PickFG at 40 gives the defence its try",
		.play = Play(PlayType::Run, Direction::Left, 10),
		.footballs = kLeftFootball,
		.helmets = kHelmetFacingLeft,
		.defence = Defence(PlayType::Run, DefSubType::PickFG),
		.offencePosition = 40,
		.expect = Full(PlayType::Run, PlayType::Run,
			{.offensiveYards = 10, .offReset = true, .defFgAttempt = true, .totalGain = 0, .noGain = true})},
	{.name = "ScoopFG in overtime cancels the try for overtime only",
		.play = Play(PlayType::Run, Direction::Left, 10),
		.footballs = kLeftFootball,
		.helmets = kHelmetFacingLeft,
		.defence = Defence(PlayType::Run, DefSubType::ScoopFG),
		.gameState = GameStates::Overtime,
		.expect = Full(PlayType::Run, PlayType::Run,
			{.offensiveYards = 10,
				.offReset = true,
				.defFgAttempt = true,
				.defFgAttemptCancelledOvertime = true,
				.totalGain = 0,
				.noGain = true})},
	{.name = "Turnover of 12 gives the defence 12 yards",
		.play = Play(PlayType::Run, Direction::Left, 10),
		.footballs = kLeftFootball,
		.helmets = kHelmetFacingLeft,
		.defence = Defence(PlayType::Run, DefSubType::Turnover, 12),
		.expect = Full(PlayType::Run, PlayType::Run,
			{.offensiveYards = 10,
				.offReset = true,
				.turnover = true,
				.defTurnoverYards = 12,
				.totalGain = 0,
				.noGain = true})},
	{.name = "a defensive subtype above 19 leaves the result unchanged",
		.play = Play(PlayType::Run, Direction::Left, 10),
		.footballs = kLeftFootball,
		.helmets = kHelmetFacingLeft,
		.defence = Defence(PlayType::Run, static_cast<DefSubType>(20)),
		.expect = Full(PlayType::Run, PlayType::Run, {.offensiveYards = 10, .totalGain = 10})},
};

// Many rules with a limit have a row on each side of it: Hail Mary at 30 and 29, QB sneak at 10
// and 11, the goal-line stand at 15 and 16, prevent at 25 and 24, PickFG at 40 and 41. A change to
// one of these limits therefore has to move both rows of the pair.
TEST(SubtypeTest, SubtypeCases)
{
	// A defensive subtype whose own condition fails falls back to the helmets, at 5 yards for the
	// one facing helmet: Pick6 with level scores leaves 10 - 5 = 5, and prevent against a pass of
	// 24 leaves 19. A subtype value outside the known range gets no such fallback, so its 10 yards
	// stay 10.
	for(const PlayCase &c : kSubtypeCases)
	{
		SCOPED_TRACE(c.name);
		// Each row gets its own match, because an evaluation can change the control's state, such
		// as the drive results, and that must not reach the next row.
		auto match = MakeMatch(c);
		// Comparing the records, not just the gain, separates rules that end in similar totals. A
		// stopped play keeps its offensiveYards at 10 with a totalGain of 0, while Loss 10 sets
		// offensiveYards to 0 and totalGain to -10.
		EXPECT_EQ(Evaluate(*match, c), c.expect);
	}
}

// The offence's drive result after one evaluation, starting from FG so that any write shows.
struct DriveResultCase {
	DefSubType subType;
	// A preview must leave the drive result as it found it, whatever the subtype.
	bool preview;
	// The offence's score stays at its default, so 0 is a level score and -1 puts the defence one
	// point behind, which Pick6 and Scoop6 need to take effect.
	int defenceScore;
	// FG in this column means that the entry was left untouched, not that a field goal was made.
	DriveResult expect;
};

// NoGainEndDrive writes None, and the subtypes that take the ball or score write Turnover. That
// includes Scoop6, Pick6AI and Scoop6AI, whose PlayResult has no turnover flag, so the drive
// result cannot be derived from that flag. Minus and a Pick6 with level scores do not end the
// drive and write nothing.
TEST(SubtypeTest, OnlyTheRealResolutionWritesTheOffencesDriveResult)
{
	const std::vector<DriveResultCase> cases = {
		{DefSubType::NoGainEndDrive, false, 0, DriveResult::None},
		{DefSubType::NoGainEndDrive, true, 0, DriveResult::FG},
		{DefSubType::Turnover, false, 0, DriveResult::Turnover},
		{DefSubType::Turnover, true, 0, DriveResult::FG},
		{DefSubType::Pick6, false, -1, DriveResult::Turnover},
		{DefSubType::Pick6, false, 0, DriveResult::FG},
		{DefSubType::Scoop6, false, -1, DriveResult::Turnover},
		{DefSubType::Pick6AI, false, 0, DriveResult::Turnover},
		{DefSubType::Scoop6AI, false, 0, DriveResult::Turnover},
		{DefSubType::PickFG, false, 0, DriveResult::Turnover},
		{DefSubType::ScoopFG, true, 0, DriveResult::FG},
		{DefSubType::Minus, false, 0, DriveResult::FG},
	};
	for(const DriveResultCase &c : cases)
	{
		// The subtype is an enumeration without a printable name here, so a failure shows its
		// number and whether the row was a preview.
		SCOPED_TRACE(std::to_string(static_cast<int>(c.subType)) + (c.preview ? " preview" : " real"));
		// One football against one facing helmet, Run against Run, makes a full match, and without
		// one the defensive subtype would not be resolved. The 5 is the amount for the subtypes
		// that take one: Minus leaves 10 - 5 = 5 yards.
		PlayCase play{.name = "",
			.play = Play(PlayType::Run, Direction::Left, 10),
			.footballs = kLeftFootball,
			.helmets = kHelmetFacingLeft,
			.defence = Defence(PlayType::Run, c.subType, 5),
			.defenceScore = c.defenceScore,
			.preview = c.preview};
		auto match = MakeMatch(play);
		// Calling back() on an empty list is undefined, so this relies on MakeMatch giving both
		// players a drive entry. None would not serve as the starting value, because
		// NoGainEndDrive writes None and the write would not show.
		match->control.player1DriveSummary.back().driveResult = DriveResult::FG;
		match->control.player2DriveSummary.back().driveResult = DriveResult::FG;
		// The returned result is dropped, since only the side effect on the drive summaries
		// matters here.
		Evaluate(*match, play);
		EXPECT_EQ(match->control.player1DriveSummary.back().driveResult, c.expect);
		// This catches a write to the wrong player: even when the defence scores or takes the
		// ball, the result belongs to the offence's drive.
		EXPECT_EQ(match->control.player2DriveSummary.back().driveResult, DriveResult::FG);  // the defence's
	}
}

// A real resolution writes into the offence's last drive entry, so with no entry it has to raise
// an error before it touches the list. A preview writes nothing and therefore needs no entry.
TEST(SubtypeTest, DriveResultWithoutADriveEntryFailsCleanly)
{
	// Turnover is used because it writes a drive result; with Minus the missing entry would go
	// unnoticed.
	PlayCase play{.name = "",
		.play = Play(PlayType::Run, Direction::Left, 10),
		.footballs = kLeftFootball,
		.helmets = kHelmetFacingLeft,
		.defence = Defence(PlayType::Run, DefSubType::Turnover, 5),
		.preview = false};
	auto match = MakeMatch(play);
	// Player 1 is the offence in these matches. The defence's list keeps its entry, so the error
	// can be tied to the offence's list.
	match->control.player1DriveSummary.clear();
	EXPECT_THROW(Evaluate(*match, play), std::logic_error);
	// The match is reused with its list still empty, so the preview flag is the only input changed
	// between the two calls.
	play.preview = true;
	EXPECT_NO_THROW(Evaluate(*match, play));
}

// The error belongs to the resolving of the defensive play, which happens in a full match. A card
// with such a subtype can still be played as long as the match is partial.
TEST(SubtypeTest, UnsupportedDefensiveSubtypesFailInAFullMatchOnly)
{
	// Each subtype is paired with its name as text because the error message ends with that name,
	// and the spelling has to agree exactly.
	const std::vector<std::pair<DefSubType, std::string>> unsupported = {{DefSubType::EndDrive, "EndDrive"},
		{DefSubType::Fumble, "Fumble"}, {DefSubType::Mojo, "Mojo"}, {DefSubType::NoAudible, "NoAudible"},
		{DefSubType::NoDef, "NoDef"}, {DefSubType::Strip, "Strip"},
		{DefSubType::LossBigSafety, "LossBigSafety"}};
	for(const auto &[subType, name] : unsupported)
	{
		SCOPED_TRACE(name);
		PlayCase full{.name = "",
			.play = Play(PlayType::Run, Direction::Left, 10),
			.footballs = kLeftFootball,
			.helmets = kHelmetFacingLeft,
			.defence = Defence(PlayType::Run, subType)};
		auto match = MakeMatch(full);
		// A try block is used in place of EXPECT_THROW because the message is checked as well as
		// the type. An exception not derived from std::runtime_error passes this handler and fails
		// the test.
		try
		{
			Evaluate(*match, full);
			// This is reached only when Evaluate returns normally. The failure is not fatal, so
			// the partial case and the remaining subtypes still run.
			ADD_FAILURE() << "no error raised";
		}
		catch(const std::runtime_error &error)
		{
			// The whole text is compared, so rewording the message or changing the card id used by
			// the fixture breaks this check.
			EXPECT_EQ(std::string(error.what()),
				"GameControl.ResolveDefensivePlay() Card Id: 2 Use of unsupported defense type " + name);
		}

		PlayCase partial = full;
		// Two footballs against one helmet leave a football uncovered, which turns the same pair
		// of run plays into a partial match, and the unsupported subtype is then never resolved.
		partial.footballs = {2, 0, 0};
		// The first match was interrupted by an exception, so the partial case starts from a new
		// one and does not depend on what was left behind.
		auto partialMatch = MakeMatch(partial);
		EXPECT_EQ(Evaluate(*partialMatch, partial).playMatch, Match::PartialMatch);
	}
}

// Without a defending card (-1) the Hail Mary and the QB sneak still apply their rules.
TEST(SubtypeTest, NoDefendingCard)
{
	// The dictionary holds the offence's card alone, since no defending card is looked up. The
	// order of its two plays matters, because they are fetched by index below.
	MatchFixture match({MakeCard(kOffenceCard, {}, {1, 1, 1},
		{Play(PlayType::Pass, Direction::Left, 0, OffSubType::HailMary),
			Play(PlayType::Run, Direction::Middle, 1, OffSubType::QBSneak)},
		kPassNoGain)});
	GameControl &control = match.control;
	const std::vector<OffensivePlay> &plays = match.dictionary->GetOffensivePlays(kOffenceCard);

	// The yardage method is called directly here, without Evaluate, so the test has to set the
	// offence's position itself. At 30 the Hail Mary is just within its limit and gains 30,
	// although it is printed with 0 yards.
	control.player1FieldPosition = 30;
	PlayResult hailMary;
	// With -1 there are no helmets to match the footballs and no goal-line stand to meet, so
	// nothing can stop either play.
	control.GetOffensivePlayYardage(plays[0], kOffenceCard, -1, 0, hailMary);
	EXPECT_EQ(hailMary.offensiveYards, 30);

	// The sneak needs a position of 10 or less, so the 30 from the Hail Mary must be replaced
	// first. It then gains the full 10 yards to the goal, not the 1 printed on the play.
	control.player1FieldPosition = 10;
	// A new record is needed because a Hail Mary from 30 scores: its touchdown flag, if carried
	// over, could hide a sneak that failed to set its own.
	PlayResult sneak;
	control.GetOffensivePlayYardage(plays[1], kOffenceCard, -1, 0, sneak);
	EXPECT_EQ(sneak.offensiveYards, 10);
	EXPECT_TRUE(sneak.touchdown);
	EXPECT_TRUE(sneak.qbSneak);
}

// A card with a take-a-knee play among its plays: previewing any of them, as the best-play
// choice, the dialog and the coach do, must not make both teams discard; only resolving the
// take-a-knee play itself does.
TEST(SubtypeTest, TakeAKneeIsRaisedOnlyByResolvingTheTakeKneePlay)
{
	// The take-a-knee play sits between two ordinary plays, so the test can tell a flag raised by
	// the play from one raised by its card. The defending card has no helmets, so a run against
	// its Run defence can be no more than a partial match.
	MatchFixture match({MakeCard(kOffenceCard, {}, {1, 1, 1},
							{Play(PlayType::Run, Direction::Left, 6),
								Play(PlayType::Run, Direction::Middle, 0, OffSubType::TakeKnee),
								Play(PlayType::Pass, Direction::Right, 12)},
							kPassNoGain),
		MakeCard(kDefenceCard, {}, {}, {Play(PlayType::Run, Direction::Left, 1)},
			Defence(PlayType::Run, DefSubType::NoGain))});
	GameControl &control = match.control;
	const std::vector<OffensivePlay> &plays = match.dictionary->GetOffensivePlays(kOffenceCard);

	// The chosen play is ignored; the call is made only to show that the search leaves takeAKnee
	// alone.
	control.GetBestOffensivePlay2(kOffenceCard, kDefenceCard);
	for(const OffensivePlay &play : plays)
	{
		// The fourth argument marks a preview. This method takes the defending card before the
		// offence's card, while GetOffensivePlayYardage below takes them the other way round, so
		// the two argument lists must not be copied from one to the other.
		control.GetPlayResult(play, kDefenceCard, kOffenceCard, true, 0);
		PlayResult yardage;
		control.GetOffensivePlayYardage(play, kOffenceCard, kDefenceCard, 0, yardage);
	}
	// This has to come before any real resolution. The test never clears the flag, so a preview
	// that raised it at any step above would still show here.
	EXPECT_FALSE(control.takeAKnee);

	// An ordinary play is resolved first, to show that sharing a card with a take-a-knee play is
	// not enough. After plays[1] this check would be worthless, because the flag would already be
	// set.
	control.GetPlayResult(plays[0], kDefenceCard, kOffenceCard, false, 0);
	EXPECT_FALSE(control.takeAKnee);
	// The loop above previewed this same play against the same card, so the false preview argument
	// is what makes the difference.
	PlayResult kneel = control.GetPlayResult(plays[1], kDefenceCard, kOffenceCard, false, 0);
	EXPECT_TRUE(control.takeAKnee);
	EXPECT_EQ(kneel.offensiveYards, 0);
	// A partial match means that the defending card's NoGain was not applied, so the 0 yards come
	// from the take-a-knee play itself.
	EXPECT_EQ(kneel.playMatch, Match::PartialMatch);
}

}  // namespace
}  // namespace gridiron::test
