// CardContentNames.h
#pragma once

#include "core/ActionCard.h"
#include "core/DefensivePlay.h"
#include "core/OffensivePlay.h"
#include "core/PlayerCardPlayType.h"
#include "core/TeamInfo.h"

#include <optional>
#include <string_view>

namespace gridiron {

// The enumeration names of the card model, as the content files spell them and as log lines
// and messages print them. Name of a value outside its enumeration is the empty text.
class CardContentNames {
public:
	// Value to name.
	static std::string_view Name(PlayerCardPlayType value);
	static std::string_view Name(OffensivePlay::PlayDirection value);
	static std::string_view Name(OffensivePlay::OffensivePlaySubType value);
	static std::string_view Name(OffensivePlay::RacLastPlayType value);
	static std::string_view Name(DefensivePlay::DefensivePlaySubType value);
	static std::string_view Name(ActionCard::PenaltyType value);
	static std::string_view Name(TeamInfo::Teams value);

	// Name to value; none for a text that names no member (exact, case-sensitive).
	static std::optional<PlayerCardPlayType> ParsePlayType(std::string_view text);
	static std::optional<OffensivePlay::PlayDirection> ParsePlayDirection(std::string_view text);
	static std::optional<OffensivePlay::OffensivePlaySubType> ParseOffensivePlaySubType(
		std::string_view text);
	static std::optional<OffensivePlay::RacLastPlayType> ParseRacLastPlayType(std::string_view text);
	static std::optional<DefensivePlay::DefensivePlaySubType> ParseDefensivePlaySubType(
		std::string_view text);
	static std::optional<ActionCard::PenaltyType> ParsePenaltyType(std::string_view text);
	static std::optional<TeamInfo::Teams> ParseTeam(std::string_view text);
};

}  // namespace gridiron
