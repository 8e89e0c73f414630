// TeamColorsTest.cpp
// The two shades of a team notice: the name band unchanged, the body darker by 40 in each of
// red, green and blue (never below 0) at alpha 173, whatever the team colour's own alpha.
#include "table/TeamColors.h"

#include "core/TeamInfo.h"

#include <gtest/gtest.h>

#include <vector>

namespace gridiron::test {
namespace {

TEST(TeamColorsTest, TheBodyIsTheTeamColourDarkenedBy40AtAlpha173)
{
	struct Case {
		engine::Color team;
		engine::Color body;
	};
	const std::vector<Case> cases = {
		{{200, 30, 45, 255}, {160, 0, 5, 173}},
		{{39, 0, 12, 255}, {0, 0, 0, 173}},
		{{40, 41, 255, 255}, {0, 1, 215, 173}},
		// Transparent black (a team without colours) still gets a visible body.
		{{0, 0, 0, 0}, {0, 0, 0, 173}},
		{{255, 255, 255, 10}, {215, 215, 215, 173}},
	};
	for(const Case &c : cases)
	{
		EXPECT_EQ(TeamColors::ContentPanelColor(c.team), c.body) << int(c.team.r) << "," << int(c.team.g);
		EXPECT_EQ(TeamColors::NamePanelColor(c.team), c.team);
	}
	EXPECT_EQ(TeamColors::ContentPanelColor(TeamInfo::GetTeamBackgroundColor(TeamInfo::Teams::SanFrancisco)),
		(engine::Color{121, 8, 6, 173}));
}

}  // namespace
}  // namespace gridiron::test
