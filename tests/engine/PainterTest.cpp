// PainterTest.cpp
// The painting front end that every backend shares: half turns map shapes and texts about
// their area's centre (and nest), turned text comes with its alignment mirrored, degenerate
// shapes paint nothing; and the texture generators' lookup by the longest prefix.
#include "engine/Painter.h"

#include "engine/Engine.h"
#include "engine/RecordingPainter.h"
#include "engine/TextureGenerators.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

using Kind = RecordingPainter::Kind;

// No test here checks a colour, so one serves them all.
constexpr Color kRed{255, 0, 0, 255};

// A half turn about the centre (cx, cy) sends a point (x, y) to (2cx - x, 2cy - y). The area used
// here has its centre at (50, 150), so each point becomes (100 - x, 300 - y). Shapes drawn before
// and after the turn must come back as given.
TEST(PainterTest, HalfTurnMapsShapesAboutTheCentreOfItsArea)
{
	RecordingPainter painter(100, 200);
	painter.FillRect({10, 20, 30, 40}, kRed);
	painter.BeginHalfTurn({0, 100, 100, 100});
	EXPECT_TRUE(painter.Turned());
	painter.FillRect({10, 110, 30, 40}, kRed);
	painter.Line(0, 100, 20, 130, 2, kRed);
	painter.FillCircle(50, 150, 10, kRed);
	painter.EndHalfTurn();
	EXPECT_FALSE(painter.Turned());
	// The last rectangle checks this: had the extra call upset the count of open turns, {1, 2, 3,
	// 4} would not come back unmoved.
	painter.EndHalfTurn();  // one too many: ignored
	painter.FillRect({1, 2, 3, 4}, kRed);

	const auto &ops = painter.Operations();
	ASSERT_EQ(ops.size(), 5u);
	EXPECT_EQ(ops[0].rect, (PaintRect{10, 20, 30, 40}));
	// About (50, 150): the top-left corner of the turned rectangle is its far corner mapped.
	EXPECT_EQ(ops[1].rect, (PaintRect{60, 150, 30, 40}));
	// A line is recorded as its start and the signed way to its end, so the size may be negative:
	// (0, 100) maps to (100, 200) and (20, 130) to (80, 170), which gives (-20, -30).
	EXPECT_EQ(ops[2].rect, (PaintRect{100, 200, -20, -30}));
	// A circle is recorded as its bounding square. Its centre is the centre of the turn, so only
	// the radius of 10 shows.
	EXPECT_EQ(ops[3].rect, (PaintRect{40, 140, 20, 20}));
	EXPECT_EQ(ops[4].rect, (PaintRect{1, 2, 3, 4}));
}

TEST(PainterTest, TurnedTextIsUpsideDownWithItsAlignmentMirrored)
{
	struct Case {
		TextAlign align;
		TextAlign painted;
	};
	// Text that began at the left edge ends at the right edge once turned, so left and right swap
	// while centred text keeps its alignment.
	for(Case c : {Case{TextAlign::Left, TextAlign::Right}, Case{TextAlign::Right, TextAlign::Left},
			Case{TextAlign::Centre, TextAlign::Centre}})
	{
		RecordingPainter painter(100, 100);
		painter.Text({0, 0, 100, 20}, "upright", {"Face", 12, kRed, c.align});
		painter.BeginHalfTurn({0, 0, 100, 100});
		painter.Text({0, 0, 100, 20}, "turned", {"Face", 12, kRed, c.align});
		const RecordingPainter::Operation *upright = painter.FindText("upright");
		const RecordingPainter::Operation *turned = painter.FindText("turned");
		ASSERT_TRUE(upright && turned);
		EXPECT_FALSE(upright->turned);
		EXPECT_EQ(upright->style.align, c.align);
		EXPECT_TRUE(turned->turned);
		EXPECT_EQ(turned->style.align, c.painted);
		// The far corner (100, 20) maps to (0, 80) about (50, 50) and becomes the new top-left
		// corner. The size stays the same.
		EXPECT_EQ(turned->rect, (PaintRect{0, 80, 100, 20}));
		EXPECT_EQ(turned->style.font, "Face");
	}
}

// The inner turn applies first, then the outer one. The centres (50, 30) and (50, 50) lie 20
// apart, so everything moves down by 40; the opposite order would move it up by 40.
TEST(PainterTest, NestedHalfTurnsCompose)
{
	// Two half turns about different centres make a shift by twice the distance between them.
	RecordingPainter painter(100, 100);
	painter.BeginHalfTurn({0, 0, 100, 100});
	painter.BeginHalfTurn({0, 0, 100, 60});
	// Turned() tells whether the content ends up upside down, not whether a turn is open: two open
	// turns cancel out.
	EXPECT_FALSE(painter.Turned());
	painter.FillRect({10, 10, 5, 5}, kRed);
	painter.Text({10, 10, 50, 10}, "level", {"", 8, kRed, TextAlign::Left});
	ASSERT_EQ(painter.Operations().size(), 2u);
	// The inner turn takes {10, 10, 5, 5} to {85, 45, 5, 5}, and the outer one takes that to {10,
	// 50, 5, 5}.
	EXPECT_EQ(painter.Operations()[0].rect, (PaintRect{10, 50, 5, 5}));
	EXPECT_FALSE(painter.Operations()[1].turned);
	EXPECT_EQ(painter.Operations()[1].style.align, TextAlign::Left);
}

TEST(PainterTest, DegenerateShapesPaintNothingAndRadiiAreClamped)
{
	RecordingPainter painter(10, 10);
	painter.FillRect({0, 0, 0, 5}, kRed);
	painter.FillRoundedRect({0, 0, 5, -1}, 2, kRed);
	painter.FillEllipse({0, 0, 3, 0}, kRed);
	// Every comparison with NaN is false, so a test for "width <= 0" alone would let this one
	// through.
	painter.FillRect({0, 0, std::numeric_limits<float>::quiet_NaN(), 5}, kRed);
	painter.Line(0, 0, 5, 5, 0, kRed);
	painter.Text({0, 0, 5, 5}, "", {});
	painter.Text({0, 0, 5, 5}, "x", {"", 0, kRed, TextAlign::Left});
	EXPECT_TRUE(painter.Operations().empty());

	painter.FillRoundedRect({0, 0, 8, 4}, 50, kRed);
	painter.FillRoundedRect({0, 0, 8, 4}, -3, kRed);
	ASSERT_EQ(painter.Operations().size(), 2u);
	// The radius is limited to half the shorter side, 4 / 2 = 2, and a negative one becomes 0.
	EXPECT_EQ(painter.Operations()[0].radius, 2.f);
	EXPECT_EQ(painter.Operations()[1].radius, 0.f);
}

TEST(TextureGeneratorsTest, TheLongestPrefixServesAKey)
{
	Engine engine;
	TextureGenerators &generators = TextureGenerators::Of(engine);
	EXPECT_EQ(&generators, &TextureGenerators::Of(engine));
	// The returned function paints its own name, so a test can tell which generator ran. It holds
	// a copy of the name because it outlives this call.
	auto named = [](std::string name) {
		return [name](Painter &painter, std::string_view) {
			painter.Text({0, 0, 1, 1}, name, {"", 1, kRed, TextAlign::Left});
			return true;
		};
	};
	generators.Register("Card", 8, 16, named("card"));
	generators.Register("CardBack", 4, 4, named("back"));
	ASSERT_EQ(generators.Count(), 2);

	EXPECT_EQ(generators.Find("Card12")->prefix, "Card");
	EXPECT_EQ(generators.Find("Card12")->width, 8);
	EXPECT_EQ(generators.Find("CardBack")->prefix, "CardBack");
	EXPECT_EQ(generators.Find("CardBackSolitaire")->prefix, "CardBack");
	// A prefix counts only at the start of the key, so "Card" further along does not match.
	EXPECT_EQ(generators.Find("cards/Card12.png"), nullptr);
	EXPECT_EQ(generators.Find("Car"), nullptr);

	// Registering a prefix again replaces it; unregistering leaves the shorter one serving.
	generators.Register("CardBack", 2, 3, named("other back"));
	RecordingPainter painter(2, 3);
	// Find is called again after the new registration, and the painter has the new 2 x 3 size.
	EXPECT_TRUE(generators.Find("CardBack")->paint(painter, "CardBack"));
	EXPECT_EQ(painter.Texts(), std::vector<std::string>{"other back"});
	generators.Unregister("CardBack");
	generators.Unregister("Nothing");
	EXPECT_EQ(generators.Find("CardBack")->prefix, "Card");
	// One is left only if the second "CardBack" took the place of the first and removing the
	// unknown prefix changed nothing.
	EXPECT_EQ(generators.Count(), 1);
}

TEST(TextureGeneratorsTest, RefusesGeneratorsThatCannotPaint)
{
	TextureGenerators generators;
	auto paint = [](Painter &, std::string_view) { return true; };
	EXPECT_THROW(generators.Register("", 4, 4, paint), std::invalid_argument);
	EXPECT_THROW(generators.Register("Key", 0, 4, paint), std::invalid_argument);
	EXPECT_THROW(generators.Register("Key", 4, -1, paint), std::invalid_argument);
	EXPECT_THROW(generators.Register("Key", 4, 4, nullptr), std::invalid_argument);
	// A refused registration leaves no entry behind.
	EXPECT_EQ(generators.Count(), 0);
}

}  // namespace
}  // namespace engine
