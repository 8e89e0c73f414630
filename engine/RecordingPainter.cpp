// RecordingPainter.cpp
#include "engine/RecordingPainter.h"

#include <utility>

namespace engine {

// Each Do... override turns its call into one Operation, filling only the fields that kind uses
// and leaving the rest at their defaults, and appends it to a single list. The readers scan that
// list from the front, so their results come in painting order.
RecordingPainter::RecordingPainter(int width, int height)
	: Painter(width, height)
{}

std::vector<std::string> RecordingPainter::Texts() const
{
	std::vector<std::string> texts;
	for(const Operation &operation : operations)
		if(operation.kind == Kind::Text)
			texts.push_back(operation.text);
	return texts;
}

// The pointer leads into the operations vector, so a later painting call may move the storage and
// leave it dangling; read it once painting is done. The same holds for the pointers from
// WithColor().
const RecordingPainter::Operation *RecordingPainter::FindText(std::string_view text) const
{
	for(const Operation &operation : operations)
		if(operation.kind == Kind::Text && operation.text == text)
			return &operation;
	return nullptr;
}

std::vector<const RecordingPainter::Operation *> RecordingPainter::WithColor(Kind kind, Color color) const
{
	std::vector<const Operation *> found;
	for(const Operation &operation : operations)
		if(operation.kind == kind && operation.color == color)
			found.push_back(&operation);
	return found;
}

void RecordingPainter::DoFillRect(const PaintRect &rect, Color color)
{
	Operation operation;
	operation.kind = Kind::Rect;
	operation.rect = rect;
	operation.color = color;
	operations.push_back(std::move(operation));
}

void RecordingPainter::DoFillRoundedRect(const PaintRect &rect, float radius, Color color)
{
	Operation operation;
	operation.kind = Kind::RoundedRect;
	operation.rect = rect;
	operation.color = color;
	operation.radius = radius;
	operations.push_back(std::move(operation));
}

void RecordingPainter::DoFillEllipse(const PaintRect &rect, Color color)
{
	Operation operation;
	operation.kind = Kind::Ellipse;
	operation.rect = rect;
	operation.color = color;
	operations.push_back(std::move(operation));
}

void RecordingPainter::DoLine(float x1, float y1, float x2, float y2, float thickness, Color color)
{
	Operation operation;
	operation.kind = Kind::Line;
	// The extent is signed, which keeps the line's direction: from (10, 20) to (4, 50) is stored
	// as {10, 20, -6, 30}.
	operation.rect = {x1, y1, x2 - x1, y2 - y1};
	operation.color = color;
	operation.thickness = thickness;
	operations.push_back(std::move(operation));
}

void RecordingPainter::DoText(
	const PaintRect &rect, std::string_view text, const TextStyle &style, bool turned)
{
	Operation operation;
	operation.kind = Kind::Text;
	operation.rect = rect;
	// The style's colour is repeated here so that WithColor() finds texts by the same field as
	// shapes.
	operation.color = style.color;
	// The view may not outlive the call, so the characters are copied.
	operation.text = std::string(text);
	operation.style = style;
	operation.turned = turned;
	operations.push_back(std::move(operation));
}

}  // namespace engine
