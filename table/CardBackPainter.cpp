// CardBackPainter.cpp
#include "table/CardBackPainter.h"

#include "core/TeamInfo.h"
#include "table/CardFacePainter.h"
#include "table/CardFaceShapes.h"
#include "table/CardFaceStyle.h"

#include <algorithm>

namespace gridiron {

namespace {

using engine::Color;
using Shapes = CardFaceShapes;

constexpr float kWidth = CardFacePainter::kWidth;
constexpr float kHeight = CardFacePainter::kHeight;

void PaintBorder(Shapes &shapes, Color outer, Color inner)
{
	shapes.Rounded(0.f, 0.f, kWidth, kHeight, 36.f, outer);
	shapes.Rounded(24.f, 24.f, kWidth - 48.f, kHeight - 48.f, 20.f, inner);
}

// A line cut to the card's area inside the inset (the Liang-Barsky clip), so that a pattern
// stays within its panel; nothing when the line misses it.
void PaintClippedLine(Shapes &shapes, float x1, float y1, float x2, float y2, float inset, Color color)
{
	const float dx = x2 - x1;
	const float dy = y2 - y1;
	// The line runs on past both of its points, as far as the area reaches.
	float from = -1.f;
	float to = 2.f;
	const float edges[4][2] = {
		{-dx, x1 - inset}, {dx, kWidth - inset - x1}, {-dy, y1 - inset}, {dy, kHeight - inset - y1}};
	for(const auto &edge : edges)
	{
		if(edge[0] == 0.f)
		{
			if(edge[1] < 0.f)
				return;
			continue;
		}
		float t = edge[1] / edge[0];
		if(edge[0] < 0.f)
			from = std::max(from, t);
		else
			to = std::min(to, t);
	}
	if(from < to)
		shapes.Line(x1 + from * dx, y1 + from * dy, x1 + to * dx, y1 + to * dy, 2.f, color);
}

}  // namespace

void CardBackPainter::PaintCommonBack(engine::Painter &painter)
{
	constexpr Color kNavy{22, 32, 62, 255};
	constexpr Color kEndZone{30, 86, 44, 255};
	constexpr Color kField{44, 112, 60, 255};
	constexpr Color kChalk{255, 255, 255, 200};
	Shapes shapes(painter);
	PaintBorder(shapes, kNavy, kEndZone);
	// The field between its end zones, a yard line every tenth of it.
	const float fieldTop = 128.f;
	const float fieldHeight = kHeight - 2.f * fieldTop;
	shapes.Fill(24.f, fieldTop, kWidth - 48.f, fieldHeight, kField);
	for(int line = 0; line <= 10; ++line)
	{
		float y = fieldTop + fieldHeight * static_cast<float>(line) / 10.f;
		shapes.Line(40.f, y, kWidth - 40.f, y, line == 5 ? 6.f : 3.f, kChalk);
	}
	shapes.Football(kWidth / 2.f, kHeight / 2.f, 260.f, Shapes::kWhite);
}

void CardBackPainter::PaintSolitaireBack(engine::Painter &painter)
{
	Color background = CardFaceStyle::TeamFrameColor(TeamInfo::Teams::Solitaire);
	Color foreground = CardFaceStyle::TeamAccentColor(TeamInfo::Teams::Solitaire);
	Shapes shapes(painter);
	PaintBorder(shapes, background, foreground);
	shapes.Rounded(40.f, 40.f, kWidth - 80.f, kHeight - 80.f, 14.f, background);
	// A lattice of fine lines in the foreground colour inside the inner panel, then the star
	// and the team's name.
	Color lattice{foreground.r, foreground.g, foreground.b, 70};
	const float inset = 48.f;
	for(int step = -8; step <= 8; ++step)
	{
		float offset = 80.f * static_cast<float>(step);
		PaintClippedLine(shapes, 60.f + offset, 60.f, kWidth - 60.f + offset, kHeight - 60.f, inset, lattice);
		PaintClippedLine(shapes, kWidth - 60.f + offset, 60.f, 60.f + offset, kHeight - 60.f, inset, lattice);
	}
	shapes.Text(56.f, 170.f, kWidth - 112.f, 300.f, "\u2605", Shapes::kBold, 260.f, foreground);
	shapes.Text(56.f, 480.f, kWidth - 112.f, 80.f, TeamInfo::GetTeamDescription(TeamInfo::Teams::Solitaire),
		Shapes::kBold, 56.f, foreground);
}

void CardBackPainter::PaintActionBack(engine::Painter &painter)
{
	constexpr Color kCharcoal{36, 38, 46, 255};
	Shapes shapes(painter);
	PaintBorder(shapes, kCharcoal, Shapes::kGold);
	shapes.Rounded(40.f, 40.f, kWidth - 80.f, kHeight - 80.f, 14.f, kCharcoal);
	shapes.Ellipse(96.f, 200.f, kWidth - 192.f, kWidth - 192.f, Shapes::kGold);
	shapes.Ellipse(112.f, 216.f, kWidth - 224.f, kWidth - 224.f, kCharcoal);
	shapes.Flag(kWidth / 2.f - 50.f, 260.f, 200.f);
	shapes.Text(56.f, 570.f, kWidth - 112.f, 80.f, "ACTION", Shapes::kBold, 60.f, Shapes::kGold);
}

}  // namespace gridiron
