// CardFaceShapes.cpp
#include "table/CardFaceShapes.h"

#include "table/CardFacePainter.h"

namespace gridiron {

CardFaceShapes::CardFaceShapes(engine::Painter &painter)
	: painter(painter)
	, scaleX(static_cast<float>(painter.Width()) / static_cast<float>(CardFacePainter::kWidth))
	, scaleY(static_cast<float>(painter.Height()) / static_cast<float>(CardFacePainter::kHeight))
{}

engine::PaintRect CardFaceShapes::Rect(float x, float y, float width, float height) const
{
	// Sizes can go through X and Y like positions because the mapping has no offset: at a factor
	// of 0.5, (20, 124, 472, 228) becomes (10, 62, 236, 114).
	return {X(x), Y(y), X(width), Y(height)};
}

void CardFaceShapes::Fill(float x, float y, float width, float height, engine::Color color)
{
	painter.FillRect(Rect(x, y, width, height), color);
}

void CardFaceShapes::Rounded(float x, float y, float width, float height, float radius, engine::Color color)
{
	painter.FillRoundedRect(Rect(x, y, width, height), Size(radius), color);
}

void CardFaceShapes::Ellipse(float x, float y, float width, float height, engine::Color color)
{
	painter.FillEllipse(Rect(x, y, width, height), color);
}

void CardFaceShapes::Line(float x1, float y1, float x2, float y2, float thickness, engine::Color color)
{
	painter.Line(X(x1), Y(y1), X(x2), Y(y2), Size(thickness), color);
}

void CardFaceShapes::Text(float x, float y, float width, float height, std::string_view text,
	const char *font, float size, engine::Color color, engine::TextAlign align)
{
	painter.Text(Rect(x, y, width, height), text, {font, Size(size), color, align});
}

// behind must match what already lies under the helmet, since the face opening is painted over the
// shell, not left out of it. At height 48 the shell is 52.8 wide and 45.6 high, and the mask juts
// out to its right.
void CardFaceShapes::Helmet(
	float centreX, float centreY, float height, engine::Color shell, engine::Color behind)
{
	float s = height;
	Ellipse(centreX - 0.55f * s, centreY - 0.5f * s, 1.1f * s, 0.95f * s, shell);
	// The face opening at the lower right, then the face mask across it.
	Fill(centreX + 0.12f * s, centreY + 0.08f * s, 0.5f * s, 0.4f * s, behind);
	Line(centreX + 0.1f * s, centreY + 0.16f * s, centreX + 0.62f * s, centreY + 0.16f * s, 0.08f * s, shell);
	Line(centreX + 0.1f * s, centreY + 0.34f * s, centreX + 0.62f * s, centreY + 0.34f * s, 0.08f * s, shell);
	Line(centreX + 0.6f * s, centreY + 0.04f * s, centreX + 0.6f * s, centreY + 0.42f * s, 0.08f * s, shell);
	Ellipse(centreX - 0.16f * s, centreY - 0.02f * s, 0.18f * s, 0.18f * s, behind);
}

void CardFaceShapes::Football(float centreX, float centreY, float width, engine::Color rim)
{
	float s = width;
	Ellipse(centreX - 0.5f * s, centreY - 0.3f * s, s, 0.6f * s, rim);
	// Inset by 0.06 of the width on each side, so a football 60 wide keeps a rim of 3.6.
	Ellipse(centreX - 0.44f * s, centreY - 0.24f * s, 0.88f * s, 0.48f * s, kLeather);
	Line(centreX - 0.2f * s, centreY, centreX + 0.2f * s, centreY, 0.05f * s, kWhite);
	for(int stitch = -2; stitch <= 2; ++stitch)
	{
		// The outer stitches sit at 0.16 of the width from the centre, inside the lace's ends at
		// 0.2.
		float x = centreX + 0.08f * s * static_cast<float>(stitch);
		Line(x, centreY - 0.08f * s, x, centreY + 0.08f * s, 0.04f * s, kWhite);
	}
}

void CardFaceShapes::Flag(float x, float y, float height)
{
	float s = height;
	Line(x, y, x, y + s, 0.1f * s, kWhite);
	Fill(x + 0.04f * s, y, 0.75f * s, 0.5f * s, kFlagYellow);
}

void CardFaceShapes::InjuryMark(float centreX, float centreY, float radius)
{
	Ellipse(centreX - radius, centreY - radius, 2.f * radius, 2.f * radius, kWhite);
	// The smaller red disc leaves a white ring of 0.15 of the radius; the cross must come after it
	// or it would be covered.
	Ellipse(centreX - 0.85f * radius, centreY - 0.85f * radius, 1.7f * radius, 1.7f * radius, kInjuryRed);
	Fill(centreX - 0.55f * radius, centreY - 0.18f * radius, 1.1f * radius, 0.36f * radius, kWhite);
	Fill(centreX - 0.18f * radius, centreY - 0.55f * radius, 0.36f * radius, 1.1f * radius, kWhite);
}

void CardFaceShapes::BeginHalfTurn(float x, float y, float width, float height)
{
	// The turn is the painter's state, so it also affects later calls until EndHalfTurn; the two
	// must be paired.
	painter.BeginHalfTurn(Rect(x, y, width, height));
}

void CardFaceShapes::EndHalfTurn()
{
	painter.EndHalfTurn();
}

}  // namespace gridiron
