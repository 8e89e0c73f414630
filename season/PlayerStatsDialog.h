// PlayerStatsDialog.h
#pragma once

#include "core/TeamInfo.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "season/Stats.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace gridiron {

class SoundAudio;

// The career statistics of one team beside the overall record, in two columns of seven
// values: games played, record, average score, seasons played, won, ended in the final and
// ended in the playoffs. The display form fills them from the records it is given, or from the
// store for a record it is not given, in the team's colour, and stays up until it is closed.
//
// The end-of-game form counts a season game (and, when it ended the player's season, the
// season, settling the champion marker), stores the new record, then shows the old one and
// moves each label to its new value in turn: a label that changes rings the bell, blinks three
// times and takes its value, and one that does not passes at once.
class PlayerStatsDialog : public engine::Component {
public:
	static constexpr std::size_t kLabelCount = 14;
	using LabelValues = std::array<std::string, kLabelCount>;
	// One label's change: six fades of the blink (out, in, three times), then a rest.
	static constexpr double kBlinkFade = 0.1;
	static constexpr int kBlinkFades = 6;
	static constexpr double kRestAfterChange = 0.2;

	// The season game to count.
	struct SeasonGame {
		int pointsScored = 0;
		int pointsConceded = 0;
		bool seasonGame = true;
		bool seasonOver = false;  // the season is complete or the player's team is knocked out
		bool wonFinal = false;
		bool madeFinal = false;
		bool madePlayoffs = false;  // the team's standing is within the playoff places
	};

	// The fourteen values, overall column first, in label order.
	static LabelValues Values(const Stats &overallStats, const Stats &teamStats);
	// A record with the game (and, when it ended the season, the season) counted.
	static Stats Counted(Stats stats, const SeasonGame &game);

	// Display form: fills the dialog and shows it.
	void ShowDialog(TeamInfo::Teams team, std::optional<Stats> overallStats, std::optional<Stats> teamStats);
	// End-of-game form: counts the game, stores the team's record, the overall record and the
	// champion marker (a flush, which an open batch of the store takes to its end), shows the
	// records before it and starts the update on this object; returns at once.
	void ShowDialog(TeamInfo::Teams team, const SeasonGame &game);
	engine::Task<> UpdateStats(Stats newTeamStats, Stats newOverallStats);
	engine::Task<> AnimateTextChange(engine::Ref<engine::Text> textField, std::string newValue);
	void CloseButtonPressed();

	// Overall.
	engine::Ref<engine::Text> gamesPlayedTxt;
	engine::Ref<engine::Text> recordTxt;
	engine::Ref<engine::Text> aveScoreTxt;
	engine::Ref<engine::Text> seasonsPlayedTxt;
	engine::Ref<engine::Text> seasonsWonTxt;
	engine::Ref<engine::Text> seasonsReachedFinalTxt;
	engine::Ref<engine::Text> seasonreachedPlayoffsTxt;
	// The team's.
	engine::Ref<engine::Text> teamGamesPlayedTxt;
	engine::Ref<engine::Text> teamRecordTxt;
	engine::Ref<engine::Text> teamAveScoreTxt;
	engine::Ref<engine::Text> teamSeasonsPlayedTxt;
	engine::Ref<engine::Text> teamSeasonsWonTxt;
	engine::Ref<engine::Text> teamSeasonsReachedFinalTxt;
	engine::Ref<engine::Text> teamSeasonreachedPlayoffsTxt;
	engine::Ref<engine::Text> teamNameTxt;
	engine::Ref<engine::Image> teamStatsPanel;  // in the team's colour
	engine::Ref<SoundAudio> soundAudio;

private:
	std::array<engine::Ref<engine::Text>, kLabelCount> Labels() const;
};

}  // namespace gridiron
