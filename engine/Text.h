// Text.h
// A text label: the string, in a font (a content key) at a size in canvas units, a colour and
// an alignment within its rectangle. A newline character starts a new line; a label that wraps
// also breaks a line at its spaces where it would run past the rectangle's width.
#pragma once

#include "engine/CanvasGraphic.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Text final : public CanvasGraphic {
public:
	// Where the lines sit in the rectangle: first the vertical, then the horizontal place.
	enum class Alignment {
		UpperLeft,
		UpperCenter,
		UpperRight,
		MiddleLeft,
		MiddleCenter,
		MiddleRight,
		LowerLeft,
		LowerCenter,
		LowerRight
	};

	Text();

	// The lines, split at each newline ("a\n" is "a" and an empty line).
	std::vector<std::string_view> Lines() const;
	// The lines as drawn in the given width: without wrap the newline lines; with it each of
	// those broken before the word that would run past the width, as measured (in the width's
	// units). A word wider than the whole width keeps a line of its own.
	std::vector<std::string_view> WrappedLines(
		const std::function<float(std::string_view)> &measure, float width) const;
	// The alignment's parts as fractions: 0 left or bottom, 0.5 centre, 1 right or top.
	static float HorizontalFraction(Alignment alignment);
	static float VerticalFraction(Alignment alignment);

	std::unique_ptr<Component> Clone() const override;

	std::string text;
	std::string font;
	int fontSize = 14;
	Alignment alignment = Alignment::UpperLeft;
	bool wrap = false;
};

}  // namespace engine
