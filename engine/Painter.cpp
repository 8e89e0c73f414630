// Painter.cpp
#include "engine/Painter.h"

#include <algorithm>

namespace engine {

namespace {

// Drops empty shapes, maps the others through the open half turns and passes them to the backend's
// Do... operations. The turns are a stack that the painting calls share: BeginHalfTurn() pushes a
// centre, EndHalfTurn() pops it and Map() reads it. Two half turns add up to a plain shift, so
// only an odd count flips corners and text.
TextAlign Mirrored(TextAlign align)
{
	switch(align)
	{
	case TextAlign::Left:
		return TextAlign::Right;
	case TextAlign::Right:
		return TextAlign::Left;
	case TextAlign::Centre:
		break;
	}
	return TextAlign::Centre;
}

bool IsEmpty(const PaintRect &rect)
{
	// Also false for NaN sizes, which paint nothing.
	return !(rect.width > 0.f && rect.height > 0.f);
}

}  // namespace

Painter::Painter(int width, int height)
	: width(width)
	, height(height)
{}

void Painter::FillRect(const PaintRect &rect, Color color)
{
	if(!IsEmpty(rect))
		DoFillRect(Map(rect), color);
}

void Painter::FillRoundedRect(const PaintRect &rect, float radius, Color color)
{
	if(IsEmpty(rect))
		return;
	// A 100 by 40 rectangle with radius 30 gets 20. The emptiness test above keeps the upper bound
	// from falling below 0, which std::clamp requires.
	float clamped = std::clamp(radius, 0.f, 0.5f * std::min(rect.width, rect.height));
	DoFillRoundedRect(Map(rect), clamped, color);
}

void Painter::FillEllipse(const PaintRect &rect, Color color)
{
	if(!IsEmpty(rect))
		DoFillEllipse(Map(rect), color);
}

void Painter::FillCircle(float centreX, float centreY, float radius, Color color)
{
	// A negative radius gives negative sizes, which FillEllipse() drops as empty.
	FillEllipse({centreX - radius, centreY - radius, 2.f * radius, 2.f * radius}, color);
}

void Painter::Line(float x1, float y1, float x2, float y2, float thickness, Color color)
{
	if(!(thickness > 0.f))
		return;
	Map(x1, y1);
	Map(x2, y2);
	DoLine(x1, y1, x2, y2, thickness, color);
}

void Painter::Text(const PaintRect &rect, std::string_view text, const TextStyle &style)
{
	if(text.empty() || IsEmpty(rect) || !(style.size > 0.f))
		return;
	if(!Turned())
	{
		DoText(Map(rect), text, style, false);
		return;
	}
	TextStyle turnedStyle = style;
	turnedStyle.align = Mirrored(style.align);
	DoText(Map(rect), text, turnedStyle, true);
}

void Painter::BeginHalfTurn(const PaintRect &area)
{
	turns.push_back({area.CentreX(), area.CentreY()});
}

void Painter::EndHalfTurn()
{
	if(!turns.empty())
		turns.pop_back();
}

void Painter::Map(float &x, float &y) const
{
	// Innermost first, as the order changes the result: with an outer centre at x 50 and an inner
	// one at 20, x = 5 becomes 35, then 65.
	for(auto turn = turns.rbegin(); turn != turns.rend(); ++turn)
	{
		x = 2.f * turn->centreX - x;
		y = 2.f * turn->centreY - y;
	}
}

PaintRect Painter::Map(const PaintRect &rect) const
{
	// Every half turn swaps the corners, so map the far corner when the count is odd.
	float x = rect.x;
	float y = rect.y;
	if(Turned())
	{
		// Turned about x 50, a rectangle from 10 to 30 has its right edge land on 70, which is the
		// new left edge.
		x = rect.Right();
		y = rect.Bottom();
	}
	Map(x, y);
	return {x, y, rect.width, rect.height};
}

}  // namespace engine
