// StandingsDialog.cpp
#include "season/StandingsDialog.h"

#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "engine/UIRect.h"
#include "season/ScheduleViewerDialog.h"
#include "season/SeasonDialogHost.h"
#include "season/SeasonSchedule.h"
#include "season/TeamRecordPanel.h"
#include "table/UIPromptAnimations.h"

namespace gridiron {

namespace {

// Fields and handlers are registered under these strings, which are separate from the C++ names
// and have to match whatever refers to them by name.
const engine::ComponentRegistry::Registration<StandingsDialog> kStandingsDialogType(
	"StandingsDialog", [](auto &type) {
		using D = StandingsDialog;
		type.Field("teamRecordPanels", &D::teamRecordPanels)
			.Field("scheduleDialog", &D::scheduleDialog)
			.Field("gameControl", &D::gameControl)
			.Field("viewportContent", &D::viewportContent)
			.Field("closeButton", &D::closeButton)
			.Handler("OkButtonPressed", &D::OkButtonPressed)
			.Handler("ScheduleButtonPressed", &D::ScheduleButtonPressed);
	});

}  // namespace

// Ten teams need 6 * 90 + 331.5 = 871.5.
float StandingsDialog::ContentHeight(int teamCount)
{
	return static_cast<float>(teamCount - 4) * 90.f + 331.5f;
}

// Can be called again after a close: it turns the button back on, which HideDialog turned off.
// Keeping the shared pointer holds the season alive for the schedule button after this routine has
// ended.
engine::Task<> StandingsDialog::ShowDialog(std::shared_ptr<const SeasonSchedule> shown)
{
	if(closeButton)
		closeButton->interactable = true;
	schedule = std::move(shown);

	// All rows are hidden first, so a smaller league leaves no rows of an earlier showing behind.
	for(const engine::Ref<TeamRecordPanel> &row : teamRecordPanels)
		if(row)
			row->GetObject().SetActive(false);
	const std::vector<TeamSeasonRecord> records = schedule->GetSortedTeamRecords();
	// Records and rows are paired by index, and the shorter of the two lists ends the loop.
	for(std::size_t i = 0; i < records.size() && i < teamRecordPanels.size(); ++i)
		if(TeamRecordPanel *row = teamRecordPanels[i].Get())
		{
			row->GetObject().SetActive(true);
			row->Initialize(records[i]);
		}
	if(viewportContent)
		viewportContent->sizeDelta.y = ContentHeight(static_cast<int>(schedule->teamList.size()));

	co_await SeasonDialogHost::FadeIn(*this);
}

void StandingsDialog::OkButtonPressed()
{
	HideDialog();
}

// The button goes off before the fade starts, so a second click can't start another fade over the
// first.
void StandingsDialog::HideDialog()
{
	if(closeButton)
		closeButton->interactable = false;
	SeasonDialogHost::Of(gameControl, *this)
		.StartRoutine(GetObject().GetComponent<UIPromptAnimations>()->FadeOut(), "StandingsDialog.FadeOut");
}

void StandingsDialog::ScheduleButtonPressed()
{
	// The viewer gets the same season object that this dialog shows, and it opens only if both are
	// there.
	if(ScheduleViewerDialog *viewer = scheduleDialog.Get(); viewer && schedule)
	{
		// Without a controller the viewer runs its own showing, which needs it shown.
		viewer->GetObject().SetActive(true);
		SeasonDialogHost::Of(gameControl, *viewer)
			.StartRoutine(viewer->ShowDialog(schedule, nullptr), "ScheduleViewerDialog.ShowDialog");
	}
	GetObject().SetActive(false);
}

}  // namespace gridiron
