// TeamInfoTest.cpp
#include "core/TeamInfo.h"

#include <gtest/gtest.h>

namespace gridiron {
namespace {

using Teams = TeamInfo::Teams;

// Checks TeamInfo's static lookups by value: the description and colours of a team, and the list
// of league teams. The first two tests walk tables of cases, in which None and numbers cast to the
// enum (40 and -1) must give an empty text or a zero colour instead of failing.
TEST(TeamInfoTest, Descriptions)
{
	const struct {
		Teams team;
		const char *description;
	} cases[] = {{Teams::FreeAgents, "All Stars"}, {Teams::Solitaire, "All Stars"}, {Teams::None, ""},
		{Teams::NewEngland, "New England"}, {Teams::GreenBay, "Green Bay"}, {Teams::Seattle, "Seattle"},
		{static_cast<Teams>(40), ""}};
	for(const auto &c : cases)
		EXPECT_EQ(TeamInfo::GetTeamDescription(c.team), c.description) << static_cast<int>(c.team);
}

// The darker shade takes 20 off the red, green and blue and keeps alpha: San Francisco's 161, 48,
// 46 becomes 141, 28, 26. A channel stops at 0, and a darkened colour comes out opaque even for
// Free Agents, whose plain colour is all zeros.
TEST(TeamInfoTest, BackgroundColours)
{
	const struct {
		Teams team;
		bool darker;
		engine::Color color;
	} cases[] = {
		{Teams::Pittsburgh, true, {2, 0, 0, 255}},
		{Teams::SanFrancisco, true, {141, 28, 26, 255}},
		{Teams::SanFrancisco, false, {161, 48, 46, 255}},
		{Teams::Solitaire, false, {161, 48, 46, 255}},
		{Teams::FreeAgents, false, {0, 0, 0, 0}},
		{Teams::FreeAgents, true, {0, 0, 0, 255}},
		{Teams::None, false, {0, 0, 0, 0}},
		{static_cast<Teams>(-1), false, {0, 0, 0, 0}},
	};
	for(const auto &c : cases)
		EXPECT_EQ(TeamInfo::GetTeamBackgroundColor(c.team, c.darker), c.color)
			<< static_cast<int>(c.team) << " darker " << c.darker;
	// Leaving out the second argument must mean the plain shade.
	EXPECT_EQ(TeamInfo::GetTeamBackgroundColor(Teams::Dallas),
		TeamInfo::GetTeamBackgroundColor(Teams::Dallas, false));
}

TEST(TeamInfoTest, ForegroundColoursAreFractions)
{
	auto denver = TeamInfo::GetTeamForegroundColor(Teams::Denver);
	EXPECT_FLOAT_EQ(denver[0], 230 / 255.0f);
	EXPECT_FLOAT_EQ(denver[1], 99 / 255.0f);
	EXPECT_FLOAT_EQ(denver[2], 46 / 255.0f);
	EXPECT_FLOAT_EQ(denver[3], 1.0f);
	auto solitaire = TeamInfo::GetTeamForegroundColor(Teams::Solitaire);
	auto philadelphia = TeamInfo::GetTeamForegroundColor(Teams::Philadelphia);
	EXPECT_EQ(solitaire, philadelphia);
	EXPECT_EQ(TeamInfo::GetTeamForegroundColor(Teams::None), (std::array<float, 4>{0, 0, 0, 0}));
}

TEST(TeamInfoTest, TheLeagueIsTenTeamsInFixedOrder)
{
	std::vector<Teams> expected = {Teams::Dallas, Teams::NewEngland, Teams::Philadelphia, Teams::SanFrancisco,
		Teams::GreenBay, Teams::Chicago, Teams::Atlanta, Teams::Pittsburgh, Teams::Seattle, Teams::Denver};
	std::vector<Teams> league = TeamInfo::GetActiveTeams();
	EXPECT_EQ(league, expected);
	// Clearing the list a caller got must leave the next call's answer whole.
	league.clear();
	EXPECT_EQ(TeamInfo::GetActiveTeams(), expected);
}

}  // namespace
}  // namespace gridiron
