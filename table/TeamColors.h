// TeamColors.h
#pragma once

#include "engine/Color.h"

#include <cstdint>

namespace gridiron {

// The two shades in which team-coloured notices and dialogs paint their panels: the band
// behind the team's name takes the team colour as it is, the body a darker, partly see-through
// shade of it, so that the notice reads as the team's without hiding the table beneath.
class TeamColors {
public:
	// How much each of red, green and blue loses in the body, and the body's alpha.
	static constexpr int kContentDarkening = 40;
	static constexpr std::uint8_t kContentAlpha = 173;

	// The shades of a team colour.
	static engine::Color NamePanelColor(engine::Color teamColor) { return teamColor; }
	static engine::Color ContentPanelColor(engine::Color teamColor);
};

}  // namespace gridiron
