// CardFaceStyle.h
// The words and colours printed on the card faces, from the card's values: the play-type
// colours (Run brown, Pass blue, Maul purple), the team colours with a neutral stand-in for
// the cards of no team, and the texts of plays, subtypes, marks and action-card values.
// Plain functions, so that every word a face can show is tested without painting.
#pragma once

#include "core/ActionCard.h"
#include "core/DefensivePlay.h"
#include "core/OffensivePlay.h"
#include "core/PlayerCard.h"
#include "core/TeamInfo.h"
#include "engine/Color.h"

#include <string>

namespace gridiron {

class CardFaceStyle {
public:
	// The two lines of a defensive action box: the key word and what qualifies it.
	struct DefenseWords {
		std::string main;
		std::string detail;

		friend bool operator==(const DefenseWords &, const DefenseWords &) = default;
	};

	// Colours of the play types; None is a neutral grey.
	static engine::Color PlayTypeColor(PlayerCard::PlayType type);
	// The panel of a card's offensive half: the common type of its plays, or a neutral slate
	// when they are of several types (each play then shows its own colour).
	static engine::Color OffenseColor(const PlayerCard &card);
	// A team's colours on a face; teams without colours (free agents, none) get a neutral
	// dark frame with gold, so that no card is transparent.
	static engine::Color TeamFrameColor(TeamInfo::Teams team);
	static engine::Color TeamAccentColor(TeamInfo::Teams team);
	// Text in the team's colours on its frame: the accent where it stands out from the frame,
	// else white (San Francisco's brown on red would not read at hand size).
	static engine::Color TeamTextColor(TeamInfo::Teams team);
	// The team line of a player card: the city its face names, else the team's description.
	static std::string TeamLine(const PlayerCard &card);

	// Player-card words.
	static std::string PlayTypeWord(PlayerCard::PlayType type);
	static std::string DirectionWord(OffensivePlay::PlayDirection direction);
	static std::string DefenseTitle(PlayerCard::PlayType type);
	static DefenseWords DefenseText(const DefensivePlay &play);
	// "PASS LEFT"; the yards as "30 YDS" (empty for a play of no yards); the subtype's words,
	// with the extra yards and their condition for Mojo and Spur (empty for None).
	static std::string PlayWord(const OffensivePlay &play);
	static std::string YardsWord(int yards);
	static std::string SubtypeWord(const OffensivePlay &play);
	static std::string KickerWord(int fieldGoalAttemptNum);

	// Action-card words.
	static std::string BonusWord(int yards);
	static std::string PenaltyWord(ActionCard::PenaltyType type);
	static std::string FieldGoalCheckWord(int fgCheck);
};

}  // namespace gridiron
