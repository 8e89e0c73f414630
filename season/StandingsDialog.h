// StandingsDialog.h
#pragma once

#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class UIRect;
}  // namespace engine

namespace gridiron {

class ScheduleViewerDialog;
class SeasonSchedule;
class TeamRecordPanel;

// The season's standings, one row per team in standings order, in a scrolled list. A
// button-closed dialog: ShowDialog ends once it has faded in, and the close button fades it
// out on the match controller's object, whose routine that opened it waits until neither this
// nor the schedule viewer is shown. Its schedule button swaps it for the viewer.
class StandingsDialog : public engine::Component {
public:
	// The rows' content height: 90 a team over the 331.5 of four.
	static float ContentHeight(int teamCount);

	// Showing (ends with the dialog on screen).
	engine::Task<> ShowDialog(std::shared_ptr<const SeasonSchedule> schedule);

	// Bound to the buttons.
	void OkButtonPressed();
	void HideDialog();
	void ScheduleButtonPressed();

	std::shared_ptr<const SeasonSchedule> schedule;  // the season shown
	std::vector<engine::Ref<TeamRecordPanel>> teamRecordPanels;
	engine::Ref<ScheduleViewerDialog> scheduleDialog;
	engine::Ref<GameControl> gameControl;
	engine::Ref<engine::UIRect> viewportContent;
	engine::Ref<engine::Button> closeButton;
};

}  // namespace gridiron
