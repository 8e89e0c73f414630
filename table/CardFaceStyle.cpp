// CardFaceStyle.cpp
#include "table/CardFaceStyle.h"

#include <cmath>

namespace gridiron {

namespace {

// Turns the values of a card into the colours and words that the painters put on its face. The
// functions keep no state, so they can be called in any order. Team colours come from TeamInfo
// with a neutral fallback, and the text colour is then chosen from the resulting accent and frame.
// An empty word means that there is nothing to print, and the painters test for it to drop a line
// or change the layout, so a placeholder text would alter the face.
constexpr engine::Color kRunColor{133, 85, 42, 255};
constexpr engine::Color kPassColor{38, 94, 176, 255};
constexpr engine::Color kMaulColor{118, 60, 158, 255};
constexpr engine::Color kNoPlayColor{112, 112, 112, 255};
constexpr engine::Color kMixedColor{70, 76, 88, 255};
constexpr engine::Color kNeutralFrame{58, 58, 66, 255};
constexpr engine::Color kNeutralAccent{212, 175, 55, 255};

// The least difference in brightness (0 to 255) at which a text reads on its background.
constexpr float kLeastContrast = 45.f;

// Clamps before rounding, because a value outside 0 to 1 would not fit the byte: 0.5 gives 128 and
// 1.2 gives 255.
std::uint8_t ToByte(float unit)
{
	return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(unit, 0.f), 1.f) * 255.f));
}

// Weighted sum of the channels, with green counting most. The weights add up to 1, so the result
// stays within 0 to 255; alpha is ignored.
float Brightness(engine::Color color)
{
	return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

}  // namespace

engine::Color CardFaceStyle::PlayTypeColor(PlayerCard::PlayType type)
{
	switch(type)
	{
	case PlayerCard::PlayType::Run:
		return kRunColor;
	case PlayerCard::PlayType::Pass:
		return kPassColor;
	case PlayerCard::PlayType::Maul:
		return kMaulColor;
	case PlayerCard::PlayType::None:
		break;
	}
	// Reached for None and for a number that matches no enumerator.
	return kNoPlayColor;
}

engine::Color CardFaceStyle::OffenseColor(const PlayerCard &card)
{
	// Must come before front(), which is undefined on an empty list.
	if(card.offensivePlays.empty())
		return kNoPlayColor;
	PlayerCard::PlayType type = card.offensivePlays.front().offensivePlayType;
	// One differing play is enough for the mixed colour: Run and Run give the run colour, Run and
	// Pass the mixed one. None counts as a type of its own here, although the painter's title
	// skips it.
	for(const OffensivePlay &play : card.offensivePlays)
		if(play.offensivePlayType != type)
			return kMixedColor;
	return PlayTypeColor(type);
}

engine::Color CardFaceStyle::TeamFrameColor(TeamInfo::Teams team)
{
	engine::Color color = TeamInfo::GetTeamBackgroundColor(team);
	// Zero alpha marks a team without a colour; any other colour passes through with its own
	// alpha.
	return color.a == 0 ? kNeutralFrame : color;
}

engine::Color CardFaceStyle::TeamAccentColor(TeamInfo::Teams team)
{
	std::array<float, 4> unit = TeamInfo::GetTeamForegroundColor(team);
	if(unit[3] <= 0.f)
		return kNeutralAccent;
	// The channels arrive as 0 to 1 and alpha is forced to opaque, so a partly transparent team
	// colour still paints solid.
	return {ToByte(unit[0]), ToByte(unit[1]), ToByte(unit[2]), 255};
}

// Compares the colours after their fallbacks, as they will be painted. The neutral accent has a
// brightness of about 172 and the neutral frame about 59; the gap of 113 exceeds 45, so the accent
// is kept. A closer pair gets white.
engine::Color CardFaceStyle::TeamTextColor(TeamInfo::Teams team)
{
	engine::Color accent = TeamAccentColor(team);
	if(std::fabs(Brightness(accent) - Brightness(TeamFrameColor(team))) >= kLeastContrast)
		return accent;
	return {255, 255, 255, 255};
}

std::string CardFaceStyle::TeamLine(const PlayerCard &card)
{
	// A name given on the card itself wins over the team's general description.
	return card.faceTeamName.empty() ? TeamInfo::GetTeamDescription(card.teamId) : card.faceTeamName;
}

std::string CardFaceStyle::PlayTypeWord(PlayerCard::PlayType type)
{
	switch(type)
	{
	case PlayerCard::PlayType::Run:
		return "RUN";
	case PlayerCard::PlayType::Pass:
		return "PASS";
	case PlayerCard::PlayType::Maul:
		return "MAUL";
	case PlayerCard::PlayType::None:
		break;
	}
	return "";
}

std::string CardFaceStyle::DirectionWord(OffensivePlay::PlayDirection direction)
{
	switch(direction)
	{
	case OffensivePlay::PlayDirection::Left:
		return "LEFT";
	case OffensivePlay::PlayDirection::Middle:
		return "MIDDLE";
	case OffensivePlay::PlayDirection::Right:
		return "RIGHT";
	}
	return "";
}

std::string CardFaceStyle::DefenseTitle(PlayerCard::PlayType type)
{
	std::string word = PlayTypeWord(type);
	return word.empty() ? "NO DEFENSE" : word + " DEFENSE";
}

// The first word is the main line, the second the detail. An empty detail makes the painter give
// the whole box to the main line in larger type.
CardFaceStyle::DefenseWords CardFaceStyle::DefenseText(const DefensivePlay &play)
{
	using SubType = DefensivePlay::DefensivePlaySubType;
	std::string yards = std::to_string(play.defensivePlayYardage);
	switch(play.defensivePlaySubType)
	{
	case SubType::EndDrive:
		return {"END DRIVE", ""};
	case SubType::Fumble:
		return {"FUMBLE", ""};
	case SubType::Minus:
		return {"MINUS " + yards, ""};
	case SubType::Mojo:
		return {"MOJO", ""};
	case SubType::NoAudible:
		return {"NO AUDIBLE", ""};
	case SubType::NoDef:
		return {"NO DEFENSE", ""};
	case SubType::NoGain:
		return {"NO GAIN", ""};
	case SubType::NoGainEndDrive:
		return {"NO GAIN", "END DRIVE"};
	case SubType::Pick6:
		return {"PICK 6", "WHEN BEHIND"};
	case SubType::Pick6AI:
		return {"PICK 6", ""};
	case SubType::PickFG:
		return {"PICK", "FIELD GOAL"};
	case SubType::Scoop6AI:
		return {"SCOOP 6", ""};
	case SubType::Scoop6:
		return {"SCOOP 6", "WHEN BEHIND"};
	case SubType::ScoopFG:
		return {"SCOOP", "FIELD GOAL"};
	case SubType::Strip:
		return {"STRIP", ""};
	case SubType::Turnover:
		// The yards appear only when positive: 5 gives "+5 YDS" below the main line, 0 leaves the
		// detail empty.
		return {"TURNOVER", play.defensivePlayYardage > 0 ? "+" + yards + " YDS" : ""};
	case SubType::Loss:
		return {"LOSS " + yards, ""};
	case SubType::LossBigSafety:
		return {"LOSS", "BIG SAFETY"};
	case SubType::NoGainGoalLine:
		return {"NO GAIN", "INSIDE THE 15"};
	case SubType::NoGainPrevent:
		return {"NO GAIN", "PASS 25+ YDS"};
	}
	return {};
}

std::string CardFaceStyle::PlayWord(const OffensivePlay &play)
{
	std::string type = PlayTypeWord(play.offensivePlayType);
	std::string direction = DirectionWord(play.playDirection);
	// The space is added only between two words, so a play lacking one of them has no stray blank.
	if(type.empty() || direction.empty())
		return type + direction;
	return type + " " + direction;
}

std::string CardFaceStyle::YardsWord(int yards)
{
	// Zero prints nothing, while a negative number keeps its sign, as in "-3 YDS".
	return yards == 0 ? "" : std::to_string(yards) + " YDS";
}

// PaintOffence also calls this to share out the box: an empty result counts as 1 line, any other
// as 1.6. Two plays of which one has a subtype make 2.6 lines, so the result must be the same in
// its counting and painting passes.
std::string CardFaceStyle::SubtypeWord(const OffensivePlay &play)
{
	using SubType = OffensivePlay::OffensivePlaySubType;
	std::string extra = "+" + std::to_string(play.extraYards);
	switch(play.offensivePlaySubType)
	{
	case SubType::None:
		return "";
	case SubType::Clutch:
		return "CLUTCH";
	case SubType::HailMary:
		return "HAIL MARY";
	case SubType::Mojo:
	{
		// The bonus is named only when it depends on the last play: with the check set, 5 extra
		// yards and Run, the line reads "MOJO +5 AFTER RUN".
		if(!play.racLastPlayCheck)
			return "MOJO";
		switch(play.racLastPlayType)
		{
		case OffensivePlay::RacLastPlayType::Run:
			return "MOJO " + extra + " AFTER RUN";
		case OffensivePlay::RacLastPlayType::Pass:
			return "MOJO " + extra + " AFTER PASS";
		case OffensivePlay::RacLastPlayType::TD:
			return "MOJO " + extra + " AFTER TD";
		case OffensivePlay::RacLastPlayType::None:
			break;
		}
		return "MOJO";
	}
	case SubType::NoHuddle:
		return "NO HUDDLE";
	case SubType::QBSneak:
		return "QB SNEAK";
	case SubType::Spur:
		return "SPUR " + extra;
	case SubType::TakeKnee:
		return "TAKE A KNEE";
	}
	return "";
}

std::string CardFaceStyle::KickerWord(int fieldGoalAttemptNum)
{
	return "FG " + std::to_string(fieldGoalAttemptNum);
}

std::string CardFaceStyle::BonusWord(int yards)
{
	// Only positive numbers need a sign added, as to_string writes the minus itself: 4 gives "+4",
	// 0 gives "0", -2 gives "-2".
	return yards > 0 ? "+" + std::to_string(yards) : std::to_string(yards);
}

std::string CardFaceStyle::PenaltyWord(ActionCard::PenaltyType type)
{
	switch(type)
	{
	case ActionCard::PenaltyType::Offense:
		return "OFFENSIVE PENALTY";
	case ActionCard::PenaltyType::Defense:
		return "DEFENSIVE PENALTY";
	case ActionCard::PenaltyType::None:
		break;
	}
	// Empty for no penalty, which makes PaintActionCard leave out the whole yellow band.
	return "";
}

std::string CardFaceStyle::FieldGoalCheckWord(int fgCheck)
{
	// Zero means a blocked kick, not a low number. PaintActionCard tests for the same zero to
	// colour the word red, so the two must change together.
	return fgCheck == 0 ? "BLOCKED" : std::to_string(fgCheck);
}

}  // namespace gridiron
