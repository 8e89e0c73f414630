// PlayerStatsDialog.h
#pragma once

#include "core/TeamInfo.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "shell/Stats.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace gridiron {

// The career statistics of one team beside the overall record, in two columns of seven
// values: games played, record, average score, seasons played, won, ended in the final and
// ended in the playoffs. The display form fills them from the records it is given, or from the
// store for a record it is not given, in the team's colour, and stays up until it is closed.
// The labels are kept in the order in which the end of a season game updates them one by one.
class PlayerStatsDialog : public engine::Component {
public:
	static constexpr std::size_t kLabelCount = 14;
	using LabelValues = std::array<std::string, kLabelCount>;

	// The fourteen values, overall column first, in label order.
	static LabelValues Values(const Stats &overallStats, const Stats &teamStats);

	// Display form: fills the dialog and shows it.
	void ShowDialog(TeamInfo::Teams team, std::optional<Stats> overallStats, std::optional<Stats> teamStats);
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

private:
	std::array<engine::Ref<engine::Text>, kLabelCount> Labels() const;
};

}  // namespace gridiron
