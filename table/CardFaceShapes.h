// CardFaceShapes.h
// The drawing vocabulary the card painters share: the face's design units (a
// CardFacePainter::kWidth by kHeight card) mapped onto the painter's pixels, and the small
// pictures that faces and backs repeat (helmet, football, penalty flag, injury mark).
// Sizes of texts and pictures scale with the card's height.
#pragma once

#include "engine/Color.h"
#include "engine/Painter.h"

#include <string_view>

namespace gridiron {

class CardFaceShapes {
public:
	static constexpr engine::Color kWhite{255, 255, 255, 255};
	static constexpr engine::Color kCream{246, 241, 230, 255};
	static constexpr engine::Color kInk{40, 40, 44, 255};
	static constexpr engine::Color kGold{240, 196, 48, 255};
	static constexpr engine::Color kFlagYellow{250, 214, 40, 255};
	static constexpr engine::Color kInjuryRed{200, 32, 38, 255};
	static constexpr engine::Color kLeather{122, 66, 30, 255};
	static constexpr const char *kBold = "DejaVuSans-Bold";
	static constexpr const char *kRegular = "DejaVuSans";

	explicit CardFaceShapes(engine::Painter &painter);

	// Design units to pixels.
	engine::PaintRect Rect(float x, float y, float width, float height) const;
	float X(float x) const { return x * scaleX; }
	float Y(float y) const { return y * scaleY; }
	float Size(float size) const { return size * scaleY; }

	// Plain shapes and text in design units.
	void Fill(float x, float y, float width, float height, engine::Color color);
	void Rounded(float x, float y, float width, float height, float radius, engine::Color color);
	void Ellipse(float x, float y, float width, float height, engine::Color color);
	void Line(float x1, float y1, float x2, float y2, float thickness, engine::Color color);
	void Text(float x, float y, float width, float height, std::string_view text, const char *font,
		float size, engine::Color color, engine::TextAlign align = engine::TextAlign::Centre);

	// Pictures, centred on a point. The helmet faces right and is cut out in the colour
	// behind it; the football is rimmed in rim.
	void Helmet(float centreX, float centreY, float height, engine::Color shell, engine::Color behind);
	void Football(float centreX, float centreY, float width, engine::Color rim);
	// A flag on its pole, the pole's top at x, y.
	void Flag(float x, float y, float height);
	void InjuryMark(float centreX, float centreY, float radius);

	// Half turns in design units.
	void BeginHalfTurn(float x, float y, float width, float height);
	void EndHalfTurn();

private:
	engine::Painter &painter;
	float scaleX;
	float scaleY;
};

}  // namespace gridiron
