// ScheduleViewerDialog.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace gridiron {

class QuicksimWeek;
class ScheduleViewerScheduledGamePanel;
class SeasonSchedule;
class StandingsDialog;
class WeeklySchedule;

// The season week by week: one panel per game with its teams and scores, the week's title, and
// buttons to page through every week that exists (the playoff weeks once drawn up). Opened with
// the week's simulated games, the current week shows the running scores: the game on the table
// first, then the simulated games in their order. A button-closed dialog like the standings,
// which its standings button swaps it for.
class ScheduleViewerDialog : public engine::Component {
public:
	// The career count of seasons played, which numbers the bowl game.
	static constexpr std::string_view kSeasonsPlayedKey = "StatsSeasonsPlayed";

	// The dialog's height for a week of that many games.
	static float DialogHeight(int gameCount);
	// 1 to 99 in Roman numerals; any other value in decimal digits.
	static std::string IntToRoman(long long value);
	// The title of a week; seasonsPlayed numbers the bowl game.
	static std::string WeekTitle(const SeasonSchedule &schedule, int week, int seasonsPlayed);

	// Showing the current week (the last once the season is over), with the running scores of
	// quickSimWeek when one is given; ends with the dialog on screen.
	engine::Task<> ShowDialog(
		std::shared_ptr<const SeasonSchedule> schedule, const QuicksimWeek *quickSimWeek);
	void DisplayWeek(int weekToDisplay);
	void SetDialogSize(const WeeklySchedule &weeklySchedule);

	// Bound to the buttons.
	void NextWeekButtonPressed();
	void PrevWeekButtonPressed();
	void OkButtonPressed();
	void HideDialog();
	void StandingsButtonPressed();

	std::shared_ptr<const SeasonSchedule> schedule;
	int weekDisplayed = 0;
	std::vector<engine::Ref<ScheduleViewerScheduledGamePanel>> scheduledGamesPanels;
	engine::Ref<engine::SceneObject> weekCountTextPanel;
	engine::Ref<engine::Button> prevWeekButton;
	engine::Ref<engine::Button> nextWeekButton;
	engine::Ref<StandingsDialog> standingsDialog;
	const QuicksimWeek *quickSimWeek = nullptr;  // none: the recorded and scheduled fixtures only
	engine::Ref<GameControl> gameControl;
	engine::Ref<engine::Button> closeButton;

private:
	// The stored count of seasons played; a damaged negative one counts as none.
	int StoredSeasonsPlayed() const;
};

}  // namespace gridiron
