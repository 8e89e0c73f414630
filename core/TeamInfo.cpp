// TeamInfo.cpp
#include "core/TeamInfo.h"

#include <algorithm>

namespace gridiron {

namespace {

// Answers questions about a team's name and colours from one constant table whose row number is
// the team's enumeration value. Names go through FindRow, which accepts every row, while colours
// go through ColorOf, which accepts a narrower range. A team added to the enumeration therefore
// needs a row at the same position and a look at the range in ColorOf. Nothing here changes after
// start-up, so calls can come in any order.
struct TeamRow {
	const char *description;
	engine::Color background;
	engine::Color foreground;
};

// Indexed by the enumeration value.
constexpr TeamRow kTeamRows[] = {
	{"All Stars", {0, 0, 0, 0}, {0, 0, 0, 0}},
	{"Dallas", {54, 57, 91, 255}, {151, 149, 152, 255}},
	{"Philadelphia", {46, 71, 73, 255}, {193, 198, 201, 255}},
	{"New England", {48, 46, 71, 255}, {211, 52, 46, 255}},
	{"San Francisco", {161, 48, 46, 255}, {142, 110, 70, 255}},
	{"All Stars", {161, 48, 46, 255}, {193, 198, 201, 255}},
	{"Chicago", {24, 24, 51, 255}, {235, 99, 45, 255}},
	{"Green Bay", {31, 39, 32, 255}, {247, 173, 44, 255}},
	{"Pittsburgh", {22, 16, 5, 255}, {249, 178, 85, 255}},
	{"Atlanta", {18, 19, 12, 255}, {189, 64, 79, 255}},
	{"Denver", {39, 50, 68, 255}, {230, 99, 46, 255}},
	{"Seattle", {30, 47, 48, 255}, {125, 185, 107, 255}},
	{"", {0, 0, 0, 0}, {0, 0, 0, 0}},
};

const TeamRow *FindRow(TeamInfo::Teams team)
{
	int index = static_cast<int>(team);
	// The table has 13 rows, so 0 to 12 find one and 13 gives null, which GetTeamDescription turns
	// into an empty name.
	if(index < 0 || index >= static_cast<int>(std::size(kTeamRows)))
		return nullptr;
	return &kTeamRows[index];
}

// Only the eleven teams with colours (1..11) have them; FreeAgents is in the table for its
// name but has no colour.
engine::Color ColorOf(TeamInfo::Teams team, bool background)
{
	int index = static_cast<int>(team);
	if(index < 1 || index > 11)
		return {};
	const TeamRow &row = kTeamRows[index];
	return background ? row.background : row.foreground;
}

std::uint8_t Darken(std::uint8_t component)
{
	// The subtraction is done in int, so it can go below zero before the clamp: Pittsburgh's 22,
	// 16, 5 becomes 2, 0, 0. In eight bits, 5 - 20 would wrap round to 241.
	return static_cast<std::uint8_t>(std::max(0, component - 20));
}

}  // namespace

std::string TeamInfo::GetTeamDescription(Teams value)
{
	const TeamRow *row = FindRow(value);
	return row ? row->description : "";
}

engine::Color TeamInfo::GetTeamBackgroundColor(Teams team)
{
	return GetTeamBackgroundColor(team, false);
}

engine::Color TeamInfo::GetTeamBackgroundColor(Teams team, bool darker)
{
	engine::Color color = ColorOf(team, true);
	if(!darker)
		return color;
	return {Darken(color.r), Darken(color.g), Darken(color.b), 255};
}

std::array<float, 4> TeamInfo::GetTeamForegroundColor(Teams team)
{
	engine::Color color = ColorOf(team, false);
	// The float divisor avoids integer division, which would turn everything below 255 into 0.
	// Dallas's red of 151 becomes about 0.59.
	return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

std::vector<TeamInfo::Teams> TeamInfo::GetActiveTeams()
{
	// This order differs from the enumeration's: New England (3) comes before Philadelphia (2).
	// QuicksimDeal::Check reports its teams in this sequence.
	return {Teams::Dallas, Teams::NewEngland, Teams::Philadelphia, Teams::SanFrancisco, Teams::GreenBay,
		Teams::Chicago, Teams::Atlanta, Teams::Pittsburgh, Teams::Seattle, Teams::Denver};
}

}  // namespace gridiron
