// Text.cpp
#include "engine/Text.h"

#include "engine/ComponentRegistry.h"

namespace engine {

namespace {

// Registers the label's fields for the component registry and turns its stored string and
// alignment into what a renderer needs. Lines() cuts the string at newlines; WrappedLines() starts
// from that result and cuts further at spaces, using the caller's measure. Both return views into
// the text member, not copies, so the lines must not be used after the string changes or the label
// is destroyed.
const EnumNames<Text::Alignment> kAlignmentNames{{"UpperLeft", Text::Alignment::UpperLeft},
	{"UpperCenter", Text::Alignment::UpperCenter}, {"UpperRight", Text::Alignment::UpperRight},
	{"MiddleLeft", Text::Alignment::MiddleLeft}, {"MiddleCenter", Text::Alignment::MiddleCenter},
	{"MiddleRight", Text::Alignment::MiddleRight}, {"LowerLeft", Text::Alignment::LowerLeft},
	{"LowerCenter", Text::Alignment::LowerCenter}, {"LowerRight", Text::Alignment::LowerRight}};

const ComponentRegistry::Registration<Text> kTextType("Text", [](auto &type) {
	type.Field("color", &Text::color)
		.Field("raycastTarget", &Text::raycastTarget)
		.Field("text", &Text::text)
		.Field("font", &Text::font)
		.Field("fontSize", &Text::fontSize)
		.Field("alignment", &Text::alignment, kAlignmentNames)
		.Field("wrap", &Text::wrap);
});

}  // namespace

Text::Text()
{
	color = {0, 0, 0, 255};
}

std::vector<std::string_view> Text::Lines() const
{
	std::vector<std::string_view> lines;
	std::string_view rest = text;
	for(std::size_t newline = rest.find('\n'); newline != std::string_view::npos; newline = rest.find('\n'))
	{
		lines.push_back(rest.substr(0, newline));
		rest.remove_prefix(newline + 1);
	}
	// Pushed even when empty, so an empty text still gives one line.
	lines.push_back(rest);
	return lines;
}

std::vector<std::string_view> Text::WrappedLines(
	const std::function<float(std::string_view)> &measure, float width) const
{
	std::vector<std::string_view> lines = Lines();
	if(!wrap)
		return lines;
	std::vector<std::string_view> wrapped;
	for(std::string_view line : lines)
	{
		// The line so far ends at `end`; each word after a space is tried on it.
		std::size_t start = 0;
		std::size_t end = line.find(' ');
		if(end == std::string_view::npos)
			end = line.size();
		while(end < line.size())
		{
			std::size_t next = line.find(' ', end + 1);
			if(next == std::string_view::npos)
				next = line.size();
			// Measures the whole candidate line, not word by word. At one unit a character and
			// width 5, "aa bb cc" keeps "aa bb" (5), finds "aa bb cc" (8) too wide, and yields "aa
			// bb" and "cc".
			if(measure(line.substr(start, next - start)) > width)
			{
				wrapped.push_back(line.substr(start, end - start));
				// Steps over the space at the break, which belongs to neither line.
				start = end + 1;
			}
			end = next;
		}
		wrapped.push_back(line.substr(start));
	}
	return wrapped;
}

float Text::HorizontalFraction(Alignment alignment)
{
	// Relies on the enumerator order: MiddleRight is 5, and 5 % 3 is column 2, giving 1.
	int column = static_cast<int>(alignment) % 3;
	return static_cast<float>(column) * 0.5f;
}

float Text::VerticalFraction(Alignment alignment)
{
	// The enumerators run row by row from the top.
	int row = static_cast<int>(alignment) / 3;
	return 1.f - static_cast<float>(row) * 0.5f;
}

std::unique_ptr<Component> Text::Clone() const
{
	return std::make_unique<Text>(*this);
}

}  // namespace engine
