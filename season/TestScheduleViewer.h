// TestScheduleViewer.h
#pragma once

#include "core/GameControl.h"
#include "core/TeamInfo.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>
#include <vector>

namespace gridiron {

class PlayerStatsDialog;
class QuicksimWeek;
class ScheduleViewerDialog;
class SeasonSchedule;
class StandingsDialog;

// A developer screen that drives a season without the match table, drawn while the developer
// flag is on and its object is shown: draw up a league of 4, 6, 8 or 10 teams (San Francisco
// the player's), simulate and record the current week, test for the week's events, and open
// the standings and the schedule, save the season to the store or restore it from there, erase
// the saved game and season, and count the first team's last game in the career statistics as
// the end of a season game would (after each simulated week too), showing them.
class TestScheduleViewer : public engine::Component {
public:
	// The leagues of the four Generate buttons, the player's team first.
	static std::vector<TeamInfo::Teams> League(int teamCount);

	// The buttons' actions.
	void GenerateSchedule(int teamCount);
	void SimulateGames();
	void ViewStandings();
	void ViewSchedule();
	void TestForEvents();
	void SaveSeason();
	void RestoreSeason();
	void ShowPlayerStats();
	void EraseSave();

	engine::Ref<ScheduleViewerDialog> scheduleViewerDialog;
	engine::Ref<StandingsDialog> standingsDialog;
	engine::Ref<PlayerStatsDialog> playerStatsDialog;
	engine::Ref<GameControl> gameControl;  // the card dictionary and the host of the dialogs
	std::shared_ptr<SeasonSchedule> seasonSchedule;
	std::unique_ptr<QuicksimWeek> weekQuicksims;  // made at the first simulation

	TestScheduleViewer();
	~TestScheduleViewer() override;

protected:
	void Update(float dt) override;
	double NextUpdateDue() const override;
	bool IdleAfterChange() const override;
};

}  // namespace gridiron
