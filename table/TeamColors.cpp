// TeamColors.cpp
#include "table/TeamColors.h"

#include <algorithm>

namespace gridiron {

namespace {

std::uint8_t Darken(std::uint8_t channel)
{
	return static_cast<std::uint8_t>(std::max(0, static_cast<int>(channel) - TeamColors::kContentDarkening));
}

}  // namespace

engine::Color TeamColors::ContentPanelColor(engine::Color teamColor)
{
	// The team colour's own alpha is not used: a transparent team still gets a visible body.
	return {Darken(teamColor.r), Darken(teamColor.g), Darken(teamColor.b), kContentAlpha};
}

}  // namespace gridiron
