// Painter.h
// Paints a picture that the game makes at run time instead of loading it from a file (a card
// face drawn from the card's values). Coordinates are pixels of the picture from its top-left
// corner with y down, as in an image file. Shapes are filled, in the order they are painted,
// each over what is already there (colours with alpha blend).
//
// Text is one line, centred vertically in its rectangle and placed across it by its
// alignment; a line wider than its rectangle is shrunk until it fits, so a long name never
// spills over its neighbours. A half turn paints everything inside it turned 180 degrees
// about the centre of its area (like the lower half of a playing card); half turns nest.
//
// Painter does the half turns itself and hands its backends plain pixel coordinates: a
// backend implements the protected Do... operations.
#pragma once

#include "engine/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A rectangle of a picture in pixels: its top-left corner and its size.
struct PaintRect {
	float x = 0.f;
	float y = 0.f;
	float width = 0.f;
	float height = 0.f;

	// Shape.
	constexpr float Right() const { return x + width; }
	constexpr float Bottom() const { return y + height; }
	constexpr float CentreX() const { return x + width * 0.5f; }
	constexpr float CentreY() const { return y + height * 0.5f; }
	// The rectangle shrunk by margin on every side.
	constexpr PaintRect Inset(float margin) const
	{
		return {x + margin, y + margin, width - 2.f * margin, height - 2.f * margin};
	}

	friend bool operator==(const PaintRect &, const PaintRect &) = default;
};

enum class TextAlign { Left, Centre, Right };

// How a line of text looks: the face key (the window backend's font names, "DejaVuSans-Bold";
// empty is the default face), the size in pixels, the colour and the placement across.
struct TextStyle {
	std::string font;
	float size = 16.f;
	Color color{0, 0, 0, 255};
	TextAlign align = TextAlign::Centre;

	friend bool operator==(const TextStyle &, const TextStyle &) = default;
};

class Painter {
public:
	Painter(int width, int height);
	virtual ~Painter() = default;

	// The picture's size in pixels.
	int Width() const { return width; }
	int Height() const { return height; }

	// Shapes. A radius is clamped to half the shorter side; empty shapes paint nothing.
	void FillRect(const PaintRect &rect, Color color);
	void FillRoundedRect(const PaintRect &rect, float radius, Color color);
	// An ellipse inscribed in the rectangle; FillCircle is the round one.
	void FillEllipse(const PaintRect &rect, Color color);
	void FillCircle(float centreX, float centreY, float radius, Color color);
	void Line(float x1, float y1, float x2, float y2, float thickness, Color color);

	// A line of text in a rectangle (see the header comment).
	void Text(const PaintRect &rect, std::string_view text, const TextStyle &style);

	// Half turns about the centre of an area; every EndHalfTurn closes the latest BeginHalfTurn
	// (one too many is ignored).
	void BeginHalfTurn(const PaintRect &area);
	void EndHalfTurn();
	// Whether the painting is turned now (an odd number of open half turns).
	bool Turned() const { return turns.size() % 2 == 1; }

protected:
	// Only the backends copy and move, so that no picture is sliced to its front end.
	Painter(const Painter &) = default;
	Painter(Painter &&) = default;
	Painter &operator=(const Painter &) = default;
	Painter &operator=(Painter &&) = default;

	// The backend's operations, in the picture's own pixels. Text arrives with its alignment
	// already mirrored under a half turn, and turned says to draw it upside down.
	virtual void DoFillRect(const PaintRect &rect, Color color) = 0;
	virtual void DoFillRoundedRect(const PaintRect &rect, float radius, Color color) = 0;
	virtual void DoFillEllipse(const PaintRect &rect, Color color) = 0;
	virtual void DoLine(float x1, float y1, float x2, float y2, float thickness, Color color) = 0;
	virtual void DoText(
		const PaintRect &rect, std::string_view text, const TextStyle &style, bool turned) = 0;

private:
	// Maps a point and a rectangle through the open half turns.
	void Map(float &x, float &y) const;
	PaintRect Map(const PaintRect &rect) const;

	int width;
	int height;
	// The centre of each open half turn, innermost last.
	struct Turn {
		float centreX;
		float centreY;
	};
	std::vector<Turn> turns;
};

}  // namespace engine
