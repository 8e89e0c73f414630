// PlayerStatsDialog.cpp
#include "shell/PlayerStatsDialog.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

#include <utility>

namespace gridiron {

namespace {

using Dialog = PlayerStatsDialog;

// Shows a team's career statistics beside the overall ones. ShowDialog completes the two records
// from the store where needed, Values turns them into one flat array of strings, and Labels lists
// the text objects in the same order, so that value and label meet by index alone. That shared
// order is the rule to keep: FillColumn, Labels and the column offset have to change together.
const engine::ComponentRegistry::Registration<PlayerStatsDialog> kPlayerStatsDialogType(
	"PlayerStatsDialog", [](auto &type) {
		type.Field("gamesPlayedTxt", &Dialog::gamesPlayedTxt)
			.Field("recordTxt", &Dialog::recordTxt)
			.Field("aveScoreTxt", &Dialog::aveScoreTxt)
			.Field("seasonsPlayedTxt", &Dialog::seasonsPlayedTxt)
			.Field("seasonsWonTxt", &Dialog::seasonsWonTxt)
			.Field("seasonsReachedFinalTxt", &Dialog::seasonsReachedFinalTxt)
			.Field("seasonreachedPlayoffsTxt", &Dialog::seasonreachedPlayoffsTxt)
			.Field("teamGamesPlayedTxt", &Dialog::teamGamesPlayedTxt)
			.Field("teamRecordTxt", &Dialog::teamRecordTxt)
			.Field("teamAveScoreTxt", &Dialog::teamAveScoreTxt)
			.Field("teamSeasonsPlayedTxt", &Dialog::teamSeasonsPlayedTxt)
			.Field("teamSeasonsWonTxt", &Dialog::teamSeasonsWonTxt)
			.Field("teamSeasonsReachedFinalTxt", &Dialog::teamSeasonsReachedFinalTxt)
			.Field("teamSeasonreachedPlayoffsTxt", &Dialog::teamSeasonreachedPlayoffsTxt)
			.Field("teamNameTxt", &Dialog::teamNameTxt)
			.Field("teamStatsPanel", &Dialog::teamStatsPanel)
			.Handler("CloseButtonPressed", &Dialog::CloseButtonPressed);
	});

// One column's seven values, from the label at first onwards.
void FillColumn(PlayerStatsDialog::LabelValues &values, std::size_t first, const Stats &stats)
{
	// The offsets repeat the order of one half of Labels(). With first at 0 this fills 0 to 6,
	// with first at 7 it fills 7 to 13, so a higher start would run past the array.
	values[first] = std::to_string(stats.GamesPlayed());
	values[first + 1] = stats.RecordText();
	values[first + 2] = stats.AverageScoreText();
	values[first + 3] = std::to_string(stats.seasonsPlayed);
	values[first + 4] = std::to_string(stats.seasonsWon);
	values[first + 5] = std::to_string(stats.seasonsFinal);
	values[first + 6] = std::to_string(stats.seasonsPlayoff);
}

}  // namespace

PlayerStatsDialog::LabelValues PlayerStatsDialog::Values(const Stats &overallStats, const Stats &teamStats)
{
	LabelValues values;
	FillColumn(values, 0, overallStats);
	FillColumn(values, kLabelCount / 2, teamStats);
	return values;
}

void PlayerStatsDialog::ShowDialog(
	TeamInfo::Teams team, std::optional<Stats> overallStats, std::optional<Stats> teamStats)
{
	const engine::PreferenceStore &store = GetEngine().Store();
	// A record the caller left out is created empty and then read from the store. After these two
	// tests both optionals hold a value, which the dereferences below rely on.
	if(!overallStats)
		overallStats.emplace().Restore(store);
	if(!teamStats)
		teamStats.emplace().Restore(store, team);
	if(engine::Text *name = teamNameTxt.Get())
		name->text = TeamInfo::GetTeamDescription(team);
	if(engine::Image *panel = teamStatsPanel.Get())
		panel->color = TeamInfo::GetTeamBackgroundColor(team);
	const LabelValues values = Values(*overallStats, *teamStats);
	const auto labels = Labels();
	// A label that is not bound is skipped without shifting the others: index 7 remains the team's
	// games played.
	for(std::size_t i = 0; i < kLabelCount; ++i)
		if(engine::Text *label = labels[i].Get())
			label->text = values[i];
	// Shown last, when every text and the colour are already in place.
	GetObject().SetActive(true);
}

void PlayerStatsDialog::CloseButtonPressed()
{
	GetObject().SetActive(false);
}

std::array<engine::Ref<engine::Text>, PlayerStatsDialog::kLabelCount> PlayerStatsDialog::Labels() const
{
	return {gamesPlayedTxt, recordTxt, aveScoreTxt, seasonsPlayedTxt, seasonsWonTxt, seasonsReachedFinalTxt,
		seasonreachedPlayoffsTxt, teamGamesPlayedTxt, teamRecordTxt, teamAveScoreTxt, teamSeasonsPlayedTxt,
		teamSeasonsWonTxt, teamSeasonsReachedFinalTxt, teamSeasonreachedPlayoffsTxt};
}

}  // namespace gridiron
