// DriveSummaryNotify.h
#pragma once

#include "core/DriveSummaryEntry.h"
#include "core/GameControl.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class Image;
class ScrollView;
class SceneObject;
}  // namespace engine

namespace gridiron {

class DriveSummaryRow;

// The drive summary shown when a drive ends: the team's every drive as a row of a scrolling
// table, latest at the bottom and in view, on the team's darkened colour. A button-closed
// notice: ShowDialog ends once it has slid in, and the close button slides it out again on
// the match controller's object, so the slide outlives the press. The rows of one showing are
// reused by the next, with only the missing ones cloned from the template.
class DriveSummaryNotify : public engine::Component {
public:
	using Players = GameControl::Players;

	// Showing (ends with the notice on screen) and closing.
	engine::Task<> ShowDialog(Players team, std::vector<DriveSummaryEntry> driveSummaries);
	void CloseButtonPressed();
	engine::Task<> HideDialog();

	// The rows of the last showing, in drive order.
	std::vector<DriveSummaryRow *> Rows() const;

	engine::Ref<engine::ScrollView> driveScrollView;
	engine::Ref<DriveSummaryRow> driveSummaryPrefab;
	engine::Ref<GameControl> gameControl;
	engine::Ref<engine::SceneObject> titleTextPanel;
	engine::Ref<engine::Image> contentPanel;
	engine::Ref<engine::Button> closeButton;

	// Space between two rows, in canvas units.
	static constexpr float kRowSpacing = 4.f;

private:
	// The rows of the last showing are written again for the next: keeps the first wanted
	// rows in the content, removes the rest and anything else there, and gives the count kept.
	static int KeepRows(engine::SceneObject &area, int wanted);
};

}  // namespace gridiron
