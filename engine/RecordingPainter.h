// RecordingPainter.h
// A Painter that draws nothing and keeps every operation it is handed, in order, in the
// picture's own pixels (after the half turns): tests read what a generator painted (its
// texts, where they went, which colours) without a window.
#pragma once

#include "engine/Painter.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RecordingPainter : public Painter {
public:
	enum class Kind { Rect, RoundedRect, Ellipse, Line, Text };

	struct Operation {
		Kind kind = Kind::Rect;
		// Shapes and texts: the area; a line: from (rect.x, rect.y) to (rect.Right(), rect.Bottom()).
		PaintRect rect;
		Color color;
		float radius = 0.f;     // a rounded rectangle's corners
		float thickness = 0.f;  // a line's
		std::string text;
		TextStyle style;
		bool turned = false;  // text drawn upside down
	};

	RecordingPainter(int width, int height);

	// Reading.
	const std::vector<Operation> &Operations() const { return operations; }
	// The texts, in painting order.
	std::vector<std::string> Texts() const;
	// The first text operation whose text is exactly this one, or nullptr.
	const Operation *FindText(std::string_view text) const;
	// The operations of one kind in the given colour.
	std::vector<const Operation *> WithColor(Kind kind, Color color) const;

protected:
	void DoFillRect(const PaintRect &rect, Color color) override;
	void DoFillRoundedRect(const PaintRect &rect, float radius, Color color) override;
	void DoFillEllipse(const PaintRect &rect, Color color) override;
	void DoLine(float x1, float y1, float x2, float y2, float thickness, Color color) override;
	void DoText(const PaintRect &rect, std::string_view text, const TextStyle &style, bool turned) override;

private:
	std::vector<Operation> operations;
};

}  // namespace engine
