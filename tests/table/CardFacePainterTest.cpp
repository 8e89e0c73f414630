// CardFacePainterTest.cpp
// What the card faces and backs paint, read through a recording painter: the texts of each
// value and which half they are on (the offence's half upside down), the play-type colours,
// one helmet and one football per count in the right sectors, the team colours, the marks;
// the words of every subtype; and the faces registered for the shipped content.
#include "table/CardFacePainter.h"

#include "core/CardContentLoader.h"
#include "engine/LogCapture.h"
#include "engine/RecordingPainter.h"
#include "engine/TextureGenerators.h"
#include "table/CardBackPainter.h"
#include "table/CardFaceShapes.h"
#include "table/CardFaceStyle.h"
#include "table/CardFaceTextures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace gridiron {
namespace {

using engine::Color;
using engine::RecordingPainter;
using Kind = RecordingPainter::Kind;
using Direction = OffensivePlay::PlayDirection;
using PlayType = PlayerCard::PlayType;
using DefSub = DefensivePlay::DefensivePlaySubType;
using OffSub = OffensivePlay::OffensivePlaySubType;

// Positions are checked in the full-size picture's own pixels. kHalf is the line where the upright
// half ends and the turned half begins.
constexpr float kWidth = CardFacePainter::kWidth;
constexpr float kHalf = CardFacePainter::kHeight / 2.f;

// Sets only the four fields given here. The rest keep their defaults, so a test of the last-play
// condition or the extra yards must fill those in itself.
OffensivePlay Play(PlayType type, Direction direction, int yards, OffSub subtype = OffSub::None)
{
	OffensivePlay play;
	play.offensivePlayType = type;
	play.playDirection = direction;
	play.offensivePlayYardage = yards;
	play.offensivePlaySubType = subtype;
	return play;
}

// A San Francisco pass defender whose offence is a pass to the left, the practice match's first card.
PlayerCard Samson()
{
	PlayerCard card;
	card.cardId = 27;
	card.cardName = "SAMSON VOSKUIL";
	card.teamId = TeamInfo::Teams::SanFrancisco;
	card.fieldGoalAttemptNum = 2;
	card.penalty = true;
	// The three counts run left, middle, right as the defence reads them. Here that is two helmets
	// on the left and one on the right.
	card.helmets = {2, 0, 1};
	card.footballs = {1, 0, 0};
	card.offensivePlays = {Play(PlayType::Pass, Direction::Left, 30)};
	// Read as type, yards, subtype: this one entry yields both the title "RUN DEFENSE" and the key
	// word "MINUS 5".
	card.defensivePlays = {PlayType::Run, 5, DefSub::Minus};
	return card;
}

// Paints at full size, so the results can be compared directly with kWidth and kHalf. Keep the
// returned painter in a variable while using operations found in it.
RecordingPainter Paint(const PlayerCard &card)
{
	RecordingPainter painter(CardFacePainter::kWidth, CardFacePainter::kHeight);
	CardFacePainter::PaintPlayerCard(painter, card);
	return painter;
}

// Throws when the text is missing, so the test fails naming that text instead of reading through a
// null pointer. The result refers to a recorded operation, so the painter must outlive it.
const RecordingPainter::Operation &Text(const RecordingPainter &painter, const std::string &text)
{
	const RecordingPainter::Operation *found = painter.FindText(text);
	if(!found)
		throw std::runtime_error("no text \"" + text + "\" was painted");
	return *found;
}

// The whole rectangle has to fit, not just its centre. One that straddles the middle line is in
// neither half, so it fails this check and InBottomHalf alike.
bool InTopHalf(const engine::PaintRect &rect)
{
	return rect.y >= 0.f && rect.Bottom() <= kHalf;
}

bool InBottomHalf(const engine::PaintRect &rect)
{
	return rect.y >= kHalf && rect.Bottom() <= CardFacePainter::kHeight;
}

// The ellipses of a colour whose centres lie in a half, left or right of the middle.
int CountEllipses(const RecordingPainter &painter, Color color, bool top, bool left)
{
	int count = 0;
	// Comparing each side test with its flag lets false select the opposite side. The comparisons
	// are strict, so a centre exactly on a middle line counts as bottom or right.
	for(const RecordingPainter::Operation *op : painter.WithColor(Kind::Ellipse, color))
		if((op->rect.CentreY() < kHalf) == top && (op->rect.CentreX() < kWidth / 2.f) == left)
			++count;
	return count;
}

TEST(CardFacePainterTest, DefenceReadsUprightOnTopAndOffenceTurnedBelow)
{
	RecordingPainter painter = Paint(Samson());
	const auto &name = Text(painter, "SAMSON VOSKUIL");
	EXPECT_TRUE(InTopHalf(name.rect));
	EXPECT_FALSE(name.turned);
	// San Francisco's brown would not read on its red: its team line is white, its headers
	// edged in the brown.
	EXPECT_EQ(Text(painter, "San Francisco").color, (Color{255, 255, 255, 255}));
	// Counting by colour finds the edged headers without knowing their positions. Exactly two are
	// expected, so a missing edge fails as surely as an extra one.
	EXPECT_EQ(
		painter.WithColor(Kind::RoundedRect, CardFaceStyle::TeamAccentColor(TeamInfo::Teams::SanFrancisco))
			.size(),
		2u);
	// The counter-case to San Francisco's white: New England's team line is printed in a red of
	// its own.
	EXPECT_EQ(CardFaceStyle::TeamTextColor(TeamInfo::Teams::NewEngland), (Color{211, 52, 46, 255}));
	for(const char *top : {"RUN DEFENSE", "MINUS 5"})
	{
		// A text must pass both this check and the next. Position alone would accept words in the
		// right half that were printed the wrong way up.
		EXPECT_TRUE(InTopHalf(Text(painter, top).rect)) << top;
		EXPECT_FALSE(Text(painter, top).turned) << top;
	}
	for(const char *bottom : {"PASS OFFENSE", "PASS LEFT", "30 YDS", "FG 2", "PENALTY"})
	{
		EXPECT_TRUE(InBottomHalf(Text(painter, bottom).rect)) << bottom;
		EXPECT_TRUE(Text(painter, bottom).turned) << bottom;
	}
	// The name shows on both halves, so a turned card still says whose it is.
	int names = 0;
	// The comparison adds 1 for a text equal to the whole name, so a longer line containing the
	// name would not count.
	for(const std::string &text : painter.Texts())
		names += text == "SAMSON VOSKUIL";
	EXPECT_EQ(names, 2);
	// Samson has neither an injury nor a star, so these marks must be absent altogether, not
	// merely blank.
	EXPECT_EQ(painter.FindText("INJURY"), nullptr);
	EXPECT_EQ(painter.FindText("\u2605"), nullptr);

	// The offence's header lies at the card's bottom edge, its play lines next to the middle.
	EXPECT_GT(Text(painter, "FG 2").rect.y, Text(painter, "PASS LEFT").rect.y);
	// Every text fits the card.
	for(const auto &op : painter.Operations())
		if(op.kind == Kind::Text)
		{
			// Only the left and right edges are checked here, the sides on which a long name or
			// title would run over.
			EXPECT_GE(op.rect.x, 0.f) << op.text;
			EXPECT_LE(op.rect.Right(), kWidth) << op.text;
		}
}

TEST(CardFacePainterTest, PanelsAndPlayWordsTakeThePlayTypeColours)
{
	struct Case {
		PlayType type;
		Color color;
		const char *title;
	};
	// Defence and offence get the same type in each case, so both panels share one colour and a
	// single search finds the pair.
	for(Case c : {Case{PlayType::Run, {133, 85, 42, 255}, "RUN DEFENSE"},
			Case{PlayType::Pass, {38, 94, 176, 255}, "PASS DEFENSE"},
			Case{PlayType::Maul, {118, 60, 158, 255}, "MAUL DEFENSE"}})
	{
		// Stops the test here if the palette differs, because the panel search below looks for
		// c.color and would otherwise fail for a less obvious reason.
		ASSERT_EQ(CardFaceStyle::PlayTypeColor(c.type), c.color);
		PlayerCard card = Samson();
		card.defensivePlays.defensivePlayType = c.type;
		card.offensivePlays = {Play(c.type, Direction::Middle, 15)};
		RecordingPainter painter = Paint(card);
		std::vector<const RecordingPainter::Operation *> panels =
			painter.WithColor(Kind::RoundedRect, c.color);
		// Must be an ASSERT: the lines below index panels[0] and panels[1]. They also rely on
		// paint order, with the defence's panel recorded before the offence's.
		ASSERT_EQ(panels.size(), 2u) << c.title;
		EXPECT_TRUE(InTopHalf(panels[0]->rect));
		EXPECT_TRUE(InBottomHalf(panels[1]->rect));
		EXPECT_TRUE(painter.FindText(c.title));
		// The action box's key word and the play's words are printed in the type's colour.
		EXPECT_EQ(Text(painter, "MINUS 5").color, c.color);
		// For the run case this builds "RUN MIDDLE", from the same word function that has its own
		// tests further down.
		std::string play = CardFaceStyle::PlayTypeWord(c.type) + " MIDDLE";
		EXPECT_EQ(Text(painter, play).color, c.color);
		EXPECT_EQ(Text(painter, "15 YDS").color, c.color);
	}
}

TEST(CardFacePainterTest, PlaysOfSeveralTypesEachKeepTheirColour)
{
	PlayerCard card = Samson();
	// Three different types in one offence, in an order that the title must repeat: "RUN / MAUL /
	// PASS OFFENSE".
	card.offensivePlays = {Play(PlayType::Run, Direction::Left, 15),
		Play(PlayType::Maul, Direction::Middle, 10),
		Play(PlayType::Pass, Direction::Right, 25, OffSub::Clutch)};
	RecordingPainter painter = Paint(card);
	EXPECT_EQ(Text(painter, "RUN LEFT").color, CardFaceStyle::PlayTypeColor(PlayType::Run));
	EXPECT_EQ(Text(painter, "MAUL MIDDLE").color, CardFaceStyle::PlayTypeColor(PlayType::Maul));
	EXPECT_EQ(Text(painter, "PASS RIGHT").color, CardFaceStyle::PlayTypeColor(PlayType::Pass));
	EXPECT_TRUE(painter.FindText("RUN / MAUL / PASS OFFENSE"));
	EXPECT_TRUE(painter.FindText("CLUTCH"));
	// Play lines stack in array order, away from the middle of the card.
	EXPECT_GT(Text(painter, "RUN LEFT").rect.y, Text(painter, "MAUL MIDDLE").rect.y);
	// In the picture y falls from the first play to the last. Turn the card round to read the
	// offence and the first play is the top line.
	EXPECT_GT(Text(painter, "MAUL MIDDLE").rect.y, Text(painter, "PASS RIGHT").rect.y);
	// The defence is still Run, so a panel in the pass colour could only come from the offence. An
	// offence of mixed types must not take the colour of one of its plays.
	EXPECT_TRUE(painter.WithColor(Kind::RoundedRect, CardFaceStyle::PlayTypeColor(PlayType::Pass)).empty());
}

TEST(CardFacePainterTest, OnePictureForEachHelmetAndFootballInItsSector)
{
	// Helmets count by their ear holes (in the panel's colour), footballs by their leather.
	PlayerCard card = Samson();
	// Fixes the panel's colour, which is also the colour of the ear holes counted below. The
	// offence is a pass too, so the counts must be limited to the top half.
	card.defensivePlays.defensivePlayType = PlayType::Pass;
	card.helmets = {2, 0, 0};
	card.footballs = {3, 0, 0};
	RecordingPainter painter = Paint(card);
	Color panel = CardFaceStyle::PlayTypeColor(PlayType::Pass);
	// Two helmets in the first sector give two ear holes left of the middle, and the next line
	// makes sure none spill over to the right.
	EXPECT_EQ(CountEllipses(painter, panel, true, true), 2);
	EXPECT_EQ(CountEllipses(painter, panel, true, false), 0);
	// The offence is turned, so its Left sector lies on the right of the picture: the cards
	// face each other and an offence's Left meets the defender's Right.
	EXPECT_EQ(CountEllipses(painter, CardFaceShapes::kLeather, false, false), 3);
	EXPECT_EQ(CountEllipses(painter, CardFaceShapes::kLeather, false, true), 0);

	card.helmets = {0, 1, 6};
	card.footballs = {0, 0, 0};
	RecordingPainter many = Paint(card);
	// The sum of both sides is used because the middle helmet may fall on either side of the
	// centre line: 1 in the middle and 6 on the right make 7.
	EXPECT_EQ(CountEllipses(many, panel, true, true) + CountEllipses(many, panel, true, false), 7);
	EXPECT_EQ(CountEllipses(many, CardFaceShapes::kLeather, false, true), 0);
	// Six helmets shrink to stay inside the right-hand third.
	for(const RecordingPainter::Operation *op : many.WithColor(Kind::Ellipse, CardFaceShapes::kWhite))
		EXPECT_LE(op->rect.Right(), kWidth - 20.f);
}

TEST(CardFacePainterTest, MarksAndTeamColours)
{
	PlayerCard card = Samson();
	// Reverses Samson's marks: star and injury on, penalty off. Together with the first test this
	// covers both states of each.
	card.star = true;
	card.penalty = false;
	card.injury = true;
	card.fieldGoalAttemptNum = 0;
	RecordingPainter painter = Paint(card);
	EXPECT_TRUE(InTopHalf(Text(painter, "\u2605").rect));
	EXPECT_TRUE(Text(painter, "INJURY").turned);
	EXPECT_EQ(painter.FindText("PENALTY"), nullptr);
	// A field goal number of zero is still printed, unlike a mark that is off, which leaves no
	// text.
	EXPECT_TRUE(painter.FindText("FG 0"));
	EXPECT_FALSE(painter.WithColor(Kind::Ellipse, CardFaceShapes::kInjuryRed).empty());
	// The frame is the team's background colour.
	ASSERT_FALSE(painter.Operations().empty());
	// The first operation lies beneath all the others, so the frame has to be painted first for
	// this check to hold.
	EXPECT_EQ(
		painter.Operations().front().color, TeamInfo::GetTeamBackgroundColor(TeamInfo::Teams::SanFrancisco));

	// A free agent has no team colours: its frame is opaque all the same, and its face may
	// name a city of no team.
	card.teamId = TeamInfo::Teams::FreeAgents;
	// This name is printed in place of one derived from the team, which is how a free agent can
	// show a city.
	card.faceTeamName = "Tennessee";
	RecordingPainter agent = Paint(card);
	EXPECT_EQ(agent.Operations().front().color.a, 255);
	EXPECT_TRUE(agent.FindText("Tennessee"));
	// The recorder keeps an operation even when its colour is fully transparent, so finding a text
	// does not prove it can be seen. Alpha has to be checked separately.
	for(const auto &op : agent.Operations())
		EXPECT_NE(op.color.a, 0) << "an invisible operation: " << op.text;
}

TEST(CardFacePainterTest, ScalesToThePicturesSize)
{
	// A quarter of the full size along each side, hence the factor of 4 in the comparisons below.
	RecordingPainter small(128, 180);
	CardFacePainter::PaintPlayerCard(small, Samson());
	RecordingPainter full = Paint(Samson());
	// Scaling may change coordinates and sizes but not what is drawn, so a detail dropped at small
	// size would show up as a different count.
	ASSERT_EQ(small.Operations().size(), full.Operations().size());
	const auto &a = Text(small, "PASS LEFT");
	const auto &b = Text(full, "PASS LEFT");
	EXPECT_FLOAT_EQ(a.rect.y * 4.f, b.rect.y);
	EXPECT_FLOAT_EQ(a.style.size * 4.f, b.style.size);
	for(const auto &op : small.Operations())
		if(op.kind != Kind::Line)
		{
			EXPECT_GE(op.rect.x, 0.f);
			EXPECT_LE(op.rect.Bottom(), 180.f);
		}
}

TEST(CardFacePainterTest, ActionCardShowsItsValues)
{
	// Each case lists the texts that its values must produce and those they must not, so a mark
	// painted unconditionally fails as well as a missing one.
	struct Case {
		ActionCard::PenaltyType penalty;
		bool injury;
		int fgCheck;
		std::vector<std::string> present;
		std::vector<std::string> absent;
	};
	const Case cases[] = {
		{ActionCard::PenaltyType::Offense, false, 5, {"OFFENSIVE PENALTY", "5"},
			{"INJURY", "DEFENSIVE PENALTY"}},
		{ActionCard::PenaltyType::Defense, true, 0, {"DEFENSIVE PENALTY", "INJURY", "BLOCKED"},
			{"OFFENSIVE PENALTY"}},
		{ActionCard::PenaltyType::None, false, 3, {"3"},
			{"OFFENSIVE PENALTY", "DEFENSIVE PENALTY", "INJURY"}},
	};
	for(const Case &c : cases)
	{
		ActionCard card;
		card.cardId = 4;
		card.cardName = "ACTION 4";
		// These two cover the bonus format: 15 reads "+15" and 0 reads "0" with no sign. The "0"
		// can only come from the pass yards, since a field goal check of 0 reads "BLOCKED".
		card.runYards = 15;
		card.passYards = 0;
		card.penaltyType = c.penalty;
		card.injury = c.injury;
		card.fgCheck = c.fgCheck;
		RecordingPainter painter(CardFacePainter::kWidth, CardFacePainter::kHeight);
		CardFacePainter::PaintActionCard(painter, card);
		for(const char *text : {"ACTION 4", "RUN", "PASS", "+15", "0", "FIELD GOAL"})
			EXPECT_TRUE(painter.FindText(text)) << text;
		// The run bonus belongs to the left-hand side; only the left edge of its text is compared.
		EXPECT_EQ(Text(painter, "+15").rect.x < kWidth / 2.f, true);
		for(const std::string &text : c.present)
			EXPECT_TRUE(painter.FindText(text)) << text;
		for(const std::string &text : c.absent)
			EXPECT_FALSE(painter.FindText(text)) << text;
	}
}

TEST(CardFacePainterTest, BacksUseTheirColours)
{
	RecordingPainter solitaire(CardFacePainter::kWidth, CardFacePainter::kHeight);
	CardBackPainter::PaintSolitaireBack(solitaire);
	ASSERT_FALSE(solitaire.Operations().empty());
	EXPECT_EQ(
		solitaire.Operations().front().color, TeamInfo::GetTeamBackgroundColor(TeamInfo::Teams::Solitaire));
	EXPECT_EQ(Text(solitaire, "All Stars").color, CardFaceStyle::TeamAccentColor(TeamInfo::Teams::Solitaire));

	RecordingPainter common(CardFacePainter::kWidth, CardFacePainter::kHeight);
	CardBackPainter::PaintCommonBack(common);
	EXPECT_TRUE(common.Texts().empty());
	// The single football may sit exactly on the centre. CountEllipses would then put it at the
	// bottom right, so the top left is empty while the total below is 1.
	EXPECT_EQ(CountEllipses(common, CardFaceShapes::kLeather, true, true), 0);
	EXPECT_EQ(common.WithColor(Kind::Ellipse, CardFaceShapes::kLeather).size(), 1u);

	RecordingPainter action(CardFacePainter::kWidth, CardFacePainter::kHeight);
	CardBackPainter::PaintActionBack(action);
	// Comparing the whole list also rules out a second copy of the word or any other text.
	EXPECT_EQ(action.Texts(), std::vector<std::string>{"ACTION"});
}

TEST(CardFaceStyleTest, DefensiveWords)
{
	struct Case {
		DefSub subtype;
		int yards;
		CardFaceStyle::DefenseWords words;
	};
	// The two words are the main line and the line under it. Yards matter only to some subtypes:
	// Minus, Loss and Turnover print them, and Turnover with 0 leaves its second line empty. The
	// last row is a value outside the subtypes above it and must give two empty words.
	const Case cases[] = {
		{DefSub::Minus, 10, {"MINUS 10", ""}},
		{DefSub::Loss, 5, {"LOSS 5", ""}},
		{DefSub::NoGain, 0, {"NO GAIN", ""}},
		{DefSub::NoGainEndDrive, 0, {"NO GAIN", "END DRIVE"}},
		{DefSub::NoGainGoalLine, 0, {"NO GAIN", "INSIDE THE 15"}},
		{DefSub::NoGainPrevent, 0, {"NO GAIN", "PASS 25+ YDS"}},
		{DefSub::Pick6, 0, {"PICK 6", "WHEN BEHIND"}},
		{DefSub::Pick6AI, 0, {"PICK 6", ""}},
		{DefSub::Scoop6, 0, {"SCOOP 6", "WHEN BEHIND"}},
		{DefSub::PickFG, 0, {"PICK", "FIELD GOAL"}},
		{DefSub::ScoopFG, 0, {"SCOOP", "FIELD GOAL"}},
		{DefSub::Turnover, 15, {"TURNOVER", "+15 YDS"}},
		{DefSub::Turnover, 0, {"TURNOVER", ""}},
		{DefSub::LossBigSafety, 0, {"LOSS", "BIG SAFETY"}},
		{static_cast<DefSub>(40), 0, {"", ""}},
	};
	for(const Case &c : cases)
		EXPECT_EQ(CardFaceStyle::DefenseText({PlayType::Run, c.yards, c.subtype}), c.words)
			<< static_cast<int>(c.subtype);
	EXPECT_EQ(CardFaceStyle::DefenseTitle(PlayType::None), "NO DEFENSE");
}

TEST(CardFaceStyleTest, OffensiveWords)
{
	struct Case {
		OffSub subtype;
		bool check;
		OffensivePlay::RacLastPlayType last;
		int extra;
		const char *word;
	};
	using Last = OffensivePlay::RacLastPlayType;
	// Mojo names its bonus only when the check is on and a last play type is set. With 5 extra
	// yards, either one missing leaves plain "MOJO". Spur prints its extra yards without that
	// condition.
	const Case cases[] = {
		{OffSub::None, false, Last::None, 0, ""},
		{OffSub::Clutch, false, Last::None, 0, "CLUTCH"},
		{OffSub::HailMary, false, Last::None, 0, "HAIL MARY"},
		{OffSub::Mojo, true, Last::Run, 5, "MOJO +5 AFTER RUN"},
		{OffSub::Mojo, true, Last::TD, 10, "MOJO +10 AFTER TD"},
		{OffSub::Mojo, false, Last::Pass, 5, "MOJO"},
		{OffSub::Mojo, true, Last::None, 5, "MOJO"},
		{OffSub::NoHuddle, false, Last::None, 0, "NO HUDDLE"},
		{OffSub::QBSneak, false, Last::None, 0, "QB SNEAK"},
		{OffSub::Spur, false, Last::None, 15, "SPUR +15"},
		{OffSub::TakeKnee, false, Last::None, 0, "TAKE A KNEE"},
	};
	for(const Case &c : cases)
	{
		OffensivePlay play = Play(PlayType::Pass, Direction::Right, 20, c.subtype);
		play.racLastPlayCheck = c.check;
		play.racLastPlayType = c.last;
		play.extraYards = c.extra;
		EXPECT_EQ(CardFaceStyle::SubtypeWord(play), c.word);
	}
	EXPECT_EQ(CardFaceStyle::PlayWord(Play(PlayType::Maul, Direction::Middle, 0)), "MAUL MIDDLE");
	// Without a play type only the direction is left, with no leading space.
	EXPECT_EQ(CardFaceStyle::PlayWord(Play(PlayType::None, Direction::Left, 0)), "LEFT");
	// Zero yards give no text at all, whereas a zero bonus two lines down is printed as "0".
	EXPECT_EQ(CardFaceStyle::YardsWord(0), "");
	EXPECT_EQ(CardFaceStyle::YardsWord(25), "25 YDS");
	EXPECT_EQ(CardFaceStyle::BonusWord(0), "0");
	EXPECT_EQ(CardFaceStyle::BonusWord(20), "+20");
	EXPECT_EQ(CardFaceStyle::FieldGoalCheckWord(0), "BLOCKED");
}

class CardFaceTexturesTest : public testing::Test {
protected:
	void SetUp() override
	{
		// The path starts from the source tree, so the test does not depend on the directory it is
		// run from. The macro must be a string literal to join with "/content".
		CardContent content = CardContentLoader::Load(GRIDIRON_SOURCE_DIR "/content");
		players = CardContentLoader::MakePlayerCardDictionary(content);
		actions = CardContentLoader::MakeActionCardDictionary(content);
	}

	// The texts that the generator of key paints; empty when no generator paints it.
	std::vector<std::string> Painted(const std::string &key) const
	{
		const engine::TextureGenerators::Generator *generator = generators.Find(key);
		if(!generator)
			return {};
		// Uses the size registered with the generator, so the picture is painted as that generator
		// declares it.
		RecordingPainter painter(generator->width, generator->height);
		// A generator may be found and still refuse the key by returning false. That counts the
		// same as finding none.
		if(!generator->paint(painter, key))
			return {};
		std::vector<std::string> texts = painter.Texts();
		// The placeholder separates a picture without words, such as the common back, from no
		// picture at all, which gives an empty list.
		return texts.empty() ? std::vector<std::string>{"(no text)"} : texts;
	}

	PlayerCardDictionary players;
	ActionCardDictionary actions;
	// Starts empty for each test, because the framework builds a new fixture object every time.
	engine::TextureGenerators generators;
};

TEST_F(CardFaceTexturesTest, EveryShippedCardAndBackHasItsPicture)
{
	int count = CardFaceTextures::Register(generators, players, actions);
	// One picture per player card and per action card, plus three backs: the players' common back,
	// the solitaire back and the action back.
	EXPECT_EQ(count, players.GetCardCount() + actions.GetCardCount() + 3);
	// Ids are taken to run from 1 to the card count without gaps, so a gap in the shipped content
	// would fail here.
	for(int id = 1; id <= players.GetCardCount(); ++id)
	{
		std::vector<std::string> texts = Painted(players.GetFace(id));
		// Searches the whole list because the name need not be the first text on a player's face.
		// On an action card it must be, as checked below.
		EXPECT_NE(std::find(texts.begin(), texts.end(), players.GetCardName(id)), texts.end()) << id;
	}
	for(int id = 1; id <= actions.GetCardCount(); ++id)
	{
		std::vector<std::string> texts = Painted(actions.GetFace(id));
		ASSERT_FALSE(texts.empty()) << actions.GetFace(id);
		EXPECT_EQ(texts.front(), actions.GetCardName(id));
	}
	EXPECT_EQ(Painted(players.back), std::vector<std::string>{"(no text)"});
	EXPECT_EQ(Painted(players.solitaireBack).back(), "All Stars");
	EXPECT_EQ(Painted(actions.back), std::vector<std::string>{"ACTION"});
	EXPECT_EQ(generators.Find(players.GetFace(7))->width, CardFacePainter::kWidth);
	// A key that only begins like a face is no face: its generator declines it.
	EXPECT_TRUE(Painted(players.GetFace(7) + "x").empty());
	EXPECT_TRUE(Painted("Somewhere/else").empty());

	// Takes the same dictionaries as Register, since the keys to remove come from them. Nothing
	// may be left behind afterwards.
	CardFaceTextures::Unregister(generators, players, actions);
	EXPECT_EQ(generators.Count(), 0);
}

TEST_F(CardFaceTexturesTest, AKeyClaimedTwiceIsLoggedAndKeepsTheFirstPicture)
{
	// Has to happen before Register, which reads the keys. The players' back now claims the key of
	// the first action card.
	players.back = actions.GetFace(1);
	// Created before Register so that the message is captured when it is logged.
	engine::LogCapture log;
	int count = CardFaceTextures::Register(generators, players, actions);
	// The shared key yields one picture instead of two, so the three extra backs become two in the
	// count.
	EXPECT_EQ(count, players.GetCardCount() + actions.GetCardCount() + 2);
	EXPECT_TRUE(log.Contains("CardFaceTextures.Register() - the texture key \"" + actions.GetFace(1)
							 + "\" names two card pictures; the first one is drawn"));
	// The wordless back was registered first and stays. Had the action card replaced it, the
	// card's name would appear here.
	EXPECT_EQ(Painted(actions.GetFace(1)), std::vector<std::string>{"(no text)"});
}

}  // namespace
}  // namespace gridiron
