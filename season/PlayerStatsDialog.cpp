// PlayerStatsDialog.cpp
#include "season/PlayerStatsDialog.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/UiTweens.h"
#include "engine/Wait.h"
#include "season/SeasonEnd.h"
#include "table/SoundAudio.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace gridiron {

namespace {

using Dialog = PlayerStatsDialog;

// Each string is a registered name held apart from the C++ member it binds, so renaming a member
// leaves the name as it was; the lower-case r in seasonreachedPlayoffsTxt is part of that name.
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
			.Field("soundAudio", &Dialog::soundAudio)
			.Handler("CloseButtonPressed", &Dialog::CloseButtonPressed);
	});

// One column's seven values, from the label at first onwards.
void FillColumn(PlayerStatsDialog::LabelValues &values, std::size_t first, const Stats &stats)
{
	// The order of these seven must match the order of Labels(), because values and labels are
	// paired by index alone.
	values[first] = std::to_string(stats.GamesPlayed());
	values[first + 1] = stats.RecordText();
	values[first + 2] = stats.AverageScoreText();
	values[first + 3] = std::to_string(stats.seasonsPlayed);
	values[first + 4] = std::to_string(stats.seasonsWon);
	values[first + 5] = std::to_string(stats.seasonsFinal);
	values[first + 6] = std::to_string(stats.seasonsPlayoff);
}

// A damaged record near the limit stays there rather than wrapping round.
int Plus(int value, long long added)
{
	// The sum is formed in long long, so it cannot overflow before the clamp: 2147483647 plus 1
	// becomes 2147483648 and is brought back to 2147483647.
	return static_cast<int>(std::clamp<long long>(value + added, INT_MIN, INT_MAX));
}

}  // namespace

Stats PlayerStatsDialog::Counted(Stats stats, const SeasonGame &game)
{
	// The reference points into the by-value copy, so the caller's record is untouched. A 24 to 17
	// game raises gamesWon, and 17 to 17 raises gamesTied.
	int &result = game.pointsScored > game.pointsConceded   ? stats.gamesWon
				  : game.pointsScored < game.pointsConceded ? stats.gamesLost
															: stats.gamesTied;
	result = Plus(result, 1);
	stats.pointsScored = Plus(stats.pointsScored, game.pointsScored);
	stats.pointsConceded = Plus(stats.pointsConceded, game.pointsConceded);
	// Both flags are needed; seasonOver alone counts no season. The three results below are
	// counted independently, so a won final adds to the finals and playoffs figures only when the
	// caller sets those flags too.
	if(game.seasonGame && game.seasonOver)
	{
		stats.seasonsPlayed = Plus(stats.seasonsPlayed, 1);
		stats.seasonsWon = Plus(stats.seasonsWon, game.wonFinal ? 1 : 0);
		stats.seasonsFinal = Plus(stats.seasonsFinal, game.madeFinal ? 1 : 0);
		stats.seasonsPlayoff = Plus(stats.seasonsPlayoff, game.madePlayoffs ? 1 : 0);
	}
	return stats;
}

PlayerStatsDialog::LabelValues PlayerStatsDialog::Values(const Stats &overallStats, const Stats &teamStats)
{
	LabelValues values;
	FillColumn(values, 0, overallStats);
	// Half of 14 is 7, so the team's column takes places 7 to 13, straight after the overall
	// column's 0 to 6.
	FillColumn(values, kLabelCount / 2, teamStats);
	return values;
}

void PlayerStatsDialog::ShowDialog(
	TeamInfo::Teams team, std::optional<Stats> overallStats, std::optional<Stats> teamStats)
{
	const engine::PreferenceStore &store = GetEngine().Store();
	// An absent record is created in place and read from the store; a given one is shown as it is,
	// even when the store holds something else.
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
	for(std::size_t i = 0; i < kLabelCount; ++i)
		if(engine::Text *label = labels[i].Get())
			label->text = values[i];
	// The object is activated last, once name, colour and labels are filled, so it does not appear
	// with its earlier contents.
	GetObject().SetActive(true);
}

void PlayerStatsDialog::ShowDialog(TeamInfo::Teams team, const SeasonGame &game)
{
	// Both old records are read before anything is written, because they are still needed below as
	// the figures the labels start from.
	engine::PreferenceStore &store = GetEngine().Store();
	Stats overall;
	overall.Restore(store);
	Stats teamStats;
	teamStats.Restore(store, team);
	const Stats newOverall = Counted(overall, game);
	const Stats newTeam = Counted(teamStats, game);
	// Settled before the flush, so the champion marker and the two records go out in the same
	// write.
	if(game.seasonGame && game.seasonOver)
		SeasonEnd::SettleChampion(store, game.wonFinal);
	newTeam.Save(store, team);
	newOverall.Save(store);
	// A failed write is only logged; the dialog still opens and plays its update.
	if(!store.Flush())
		engine::Log::Write(
			"PlayerStatsDialog.ShowDialog() - error: writing to disk failed; the game's career "
			"figures are kept in memory until the next write");
	// The old records are passed explicitly because the store already holds the new ones; reading
	// it here would show the final figures at once and leave UpdateStats nothing to change.
	ShowDialog(team, overall, teamStats);
	// Started after the labels hold the old text, which AnimateTextChange compares with the new.
	// The records are taken by value because these locals end while the routine is still running.
	StartRoutine(UpdateStats(newTeam, newOverall), "PlayerStatsDialog.UpdateStats");
}

engine::Task<> PlayerStatsDialog::UpdateStats(Stats newTeamStats, Stats newOverallStats)
{
	// This routine takes the team's record first but Values takes the overall one first; both are
	// Stats, so a swap would compile and exchange the columns.
	const LabelValues values = Values(newOverallStats, newTeamStats);
	const std::array<engine::Ref<engine::Text>, kLabelCount> labels = Labels();
	// Each change is awaited before the next begins, so the labels blink one after another,
	// overall column first.
	for(std::size_t i = 0; i < kLabelCount; ++i)
		co_await AnimateTextChange(labels[i], values[i]);
}

engine::Task<> PlayerStatsDialog::AnimateTextChange(engine::Ref<engine::Text> textField, std::string newValue)
{
	engine::Text *label = textField.Get();
	// The displayed text is compared, not the number behind it. After a game that does not end the
	// season, the season labels match and pass with no bell or pause.
	if(!label || label->text == newValue)
		co_return;
	if(SoundAudio *sound = soundAudio.Get())
		sound->Play(SoundAudio::Sounds::Bell);
	// Six yoyo fades of 0.1 seconds take 0.6 seconds. The count must stay even: an odd one would
	// end on a fade out and leave the label invisible.
	engine::TweenHandle blink = engine::UiTweens::FadeColor(
		*label, 0.f, kBlinkFade, {.loops = kBlinkFades, .loopType = engine::LoopType::Yoyo});
	co_await blink;
	// The label is fetched again because it may have gone during the blink, which makes the
	// earlier pointer unusable here.
	if(engine::Text *changed = textField.Get())
		changed->text = newValue;
	co_await engine::Seconds(kRestAfterChange);
}

void PlayerStatsDialog::CloseButtonPressed()
{
	// Closing only hides the object. In the end-of-game form the new figures were put in the store
	// before the animation began, so closing early does not lose them.
	GetObject().SetActive(false);
}

std::array<engine::Ref<engine::Text>, PlayerStatsDialog::kLabelCount> PlayerStatsDialog::Labels() const
{
	// This order is the index contract shared with FillColumn: seven overall labels, then the
	// team's seven in the same sequence.
	return {gamesPlayedTxt, recordTxt, aveScoreTxt, seasonsPlayedTxt, seasonsWonTxt, seasonsReachedFinalTxt,
		seasonreachedPlayoffsTxt, teamGamesPlayedTxt, teamRecordTxt, teamAveScoreTxt, teamSeasonsPlayedTxt,
		teamSeasonsWonTxt, teamSeasonsReachedFinalTxt, teamSeasonreachedPlayoffsTxt};
}

}  // namespace gridiron
