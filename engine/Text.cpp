// Text.cpp
#include "engine/Text.h"

#include "engine/ComponentRegistry.h"

namespace engine {

namespace {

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
		.Field("alignment", &Text::alignment, kAlignmentNames);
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
	lines.push_back(rest);
	return lines;
}

float Text::HorizontalFraction(Alignment alignment)
{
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
