// CardContentNames.cpp
#include "core/CardContentNames.h"

#include <array>
#include <cstddef>

namespace gridiron {

namespace {

// In each of these tables a name's position is the number of its enumeration member: "Pass" at
// index 2 stands for PlayerCardPlayType 2. A member added or moved in an enumeration needs the
// same change here, or files and log lines silently get the wrong meaning. A table with fewer
// names than its stated size still compiles, leaving empty names at its end.
constexpr std::array<std::string_view, 4> kPlayTypeNames = {"None", "Run", "Pass", "Maul"};
constexpr std::array<std::string_view, 3> kDirectionNames = {"Left", "Middle", "Right"};
constexpr std::array<std::string_view, 8> kOffensiveSubTypeNames = {
	"None", "Clutch", "HailMary", "Mojo", "NoHuddle", "QBSneak", "Spur", "TakeKnee"};
constexpr std::array<std::string_view, 4> kRacNames = {"None", "Run", "Pass", "TD"};
// The order is that of the enumeration, not of the alphabet: Scoop6AI is 11 and Scoop6 is 12,
// while Pick6 is 8 and Pick6AI is 9. Sorting the list would break it.
constexpr std::array<std::string_view, 20> kDefensiveSubTypeNames = {"EndDrive", "Fumble", "Minus", "Mojo",
	"NoAudible", "NoDef", "NoGain", "NoGainEndDrive", "Pick6", "Pick6AI", "PickFG", "Scoop6AI", "Scoop6",
	"ScoopFG", "Strip", "Turnover", "Loss", "LossBigSafety", "NoGainGoalLine", "NoGainPrevent"};
constexpr std::array<std::string_view, 3> kPenaltyNames = {"None", "Offense", "Defense"};
// Here "None" comes last, at 12, and zero means FreeAgents, so a zeroed team value is not the same
// as no team.
constexpr std::array<std::string_view, 13> kTeamNames = {"FreeAgents", "Dallas", "Philadelphia", "NewEngland",
	"SanFrancisco", "Solitaire", "Chicago", "GreenBay", "Pittsburgh", "Atlanta", "Denver", "Seattle", "None"};

template <typename Enum, std::size_t N>
std::string_view NameIn(const std::array<std::string_view, N> &names, Enum value)
{
	// A negative value becomes a huge index in this cast, so the single comparison with N refuses
	// values on both sides. The views returned point to string literals and never expire.
	auto index = static_cast<std::size_t>(value);
	return index < N ? names[index] : std::string_view();
}

template <typename Enum, std::size_t N>
std::optional<Enum> ParseIn(const std::array<std::string_view, N> &names, std::string_view text)
{
	// The enumeration cannot be deduced from the arguments, so callers name it. The comparison is
	// exact: "run" or "Run " finds nothing.
	for(std::size_t i = 0; i < N; ++i)
		if(names[i] == text)
			return static_cast<Enum>(i);
	return std::nullopt;
}

}  // namespace

std::string_view CardContentNames::Name(PlayerCardPlayType value)
{
	return NameIn(kPlayTypeNames, value);
}

std::string_view CardContentNames::Name(OffensivePlay::PlayDirection value)
{
	return NameIn(kDirectionNames, value);
}

std::string_view CardContentNames::Name(OffensivePlay::OffensivePlaySubType value)
{
	return NameIn(kOffensiveSubTypeNames, value);
}

std::string_view CardContentNames::Name(OffensivePlay::RacLastPlayType value)
{
	return NameIn(kRacNames, value);
}

std::string_view CardContentNames::Name(DefensivePlay::DefensivePlaySubType value)
{
	return NameIn(kDefensiveSubTypeNames, value);
}

std::string_view CardContentNames::Name(ActionCard::PenaltyType value)
{
	return NameIn(kPenaltyNames, value);
}

std::string_view CardContentNames::Name(TeamInfo::Teams value)
{
	return NameIn(kTeamNames, value);
}

// The parsers need a name each, as they would otherwise differ only in their return type, which
// overloading does not allow.
std::optional<PlayerCardPlayType> CardContentNames::ParsePlayType(std::string_view text)
{
	return ParseIn<PlayerCardPlayType>(kPlayTypeNames, text);
}

std::optional<OffensivePlay::PlayDirection> CardContentNames::ParsePlayDirection(std::string_view text)
{
	return ParseIn<OffensivePlay::PlayDirection>(kDirectionNames, text);
}

std::optional<OffensivePlay::OffensivePlaySubType> CardContentNames::ParseOffensivePlaySubType(
	std::string_view text)
{
	return ParseIn<OffensivePlay::OffensivePlaySubType>(kOffensiveSubTypeNames, text);
}

std::optional<OffensivePlay::RacLastPlayType> CardContentNames::ParseRacLastPlayType(std::string_view text)
{
	return ParseIn<OffensivePlay::RacLastPlayType>(kRacNames, text);
}

std::optional<DefensivePlay::DefensivePlaySubType> CardContentNames::ParseDefensivePlaySubType(
	std::string_view text)
{
	return ParseIn<DefensivePlay::DefensivePlaySubType>(kDefensiveSubTypeNames, text);
}

std::optional<ActionCard::PenaltyType> CardContentNames::ParsePenaltyType(std::string_view text)
{
	return ParseIn<ActionCard::PenaltyType>(kPenaltyNames, text);
}

std::optional<TeamInfo::Teams> CardContentNames::ParseTeam(std::string_view text)
{
	return ParseIn<TeamInfo::Teams>(kTeamNames, text);
}

}  // namespace gridiron
