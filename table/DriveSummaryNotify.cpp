// DriveSummaryNotify.cpp
#include "table/DriveSummaryNotify.h"

#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/UIRect.h"
#include "table/DriveSummaryRow.h"
#include "table/TeamColors.h"
#include "table/UIPromptAnimations.h"

namespace gridiron {

namespace {

// Fills a scrolling table with one row per drive, slides it in, and slides it out when the close
// button is pressed. A showing first trims the rows left by the one before, then rewrites those
// and clones the template for the rest, so a row's child index in the content is its drive number
// less one. The close button's usability guards both slides: it is off while either of them runs.
const engine::ComponentRegistry::Registration<DriveSummaryNotify> kDriveSummaryNotifyType(
	"DriveSummaryNotify", [](auto &type) {
		type.Field("driveScrollView", &DriveSummaryNotify::driveScrollView)
			.Field("driveSummaryPrefab", &DriveSummaryNotify::driveSummaryPrefab)
			.Field("gameControl", &DriveSummaryNotify::gameControl)
			.Field("titleTextPanel", &DriveSummaryNotify::titleTextPanel)
			.Field("contentPanel", &DriveSummaryNotify::contentPanel)
			.Field("closeButton", &DriveSummaryNotify::closeButton)
			.Handler("CloseButtonPressed", &DriveSummaryNotify::CloseButtonPressed);
	});

}  // namespace

engine::Task<> DriveSummaryNotify::ShowDialog(Players team, std::vector<DriveSummaryEntry> driveSummaries)
{
	if(auto *title = titleTextPanel->GetComponentInChildren<engine::Text>(true))
		title->text = gameControl->GetTeamName(team) + " Drive Summary";
	const engine::Color shade =
		TeamColors::ContentPanelColor(TeamInfo::GetTeamBackgroundColor(gameControl->GetTeam(team)));
	contentPanel->color = shade;

	engine::SceneObject &area = driveScrollView->content->GetObject();
	// May be fewer than the drives: with 3 rows kept and 5 drives, indexes 0 to 2 are rewritten
	// and 3 and 4 are cloned.
	const int kept = KeepRows(area, static_cast<int>(driveSummaries.size()));

	const engine::SceneObject &rowTemplate = driveSummaryPrefab->GetObject();
	const auto *templateRect = rowTemplate.GetComponent<engine::UIRect>();
	const float rowHeight = templateRect ? templateRect->Rect().Height() : 0.f;
	// A template 40 high gives a pitch of 44, so three drives need a content height of 132 and sit
	// 0, 44 and 88 below the template's place.
	const float pitch = rowHeight + kRowSpacing;
	driveScrollView->SetContentHeight(pitch * static_cast<float>(driveSummaries.size()));

	int driveNumber = 1;
	for(const DriveSummaryEntry &entry : driveSummaries)
	{
		const int index = driveNumber - 1;
		engine::SceneObject &row = index < kept ? area.GetChild(index) : rowTemplate.Clone(&area);
		row.SetActive(true);
		// The template hangs from the content's top; each row sits one pitch below the last.
		engine::Vec3 position = rowTemplate.LocalPosition();
		position.y -= pitch * static_cast<float>(index);
		row.SetLocalPosition(position);
		row.GetComponent<DriveSummaryRow>()->SetValues(driveNumber, entry);
		// Reused rows are coloured again too, since the last showing may have been for the other
		// team.
		if(auto *image = row.GetComponent<engine::Image>())
			image->color = shade;
		++driveNumber;
	}
	// Zero is the bottom end of the scroll range, where the latest drive is.
	driveScrollView->SetVerticalNormalizedPosition(0.f);

	// The close button is usable once the notice is in: a slide out started during the slide in
	// would leave it on screen.
	closeButton->interactable = false;
	GetObject().SetActive(true);
	// A reference of the routine's own, tested after the slide, because the button may be gone by
	// the time the wait ends.
	engine::Ref<engine::Button> close = closeButton;
	co_await GetObject().GetComponent<UIPromptAnimations>()->SlideInLeft();
	if(close)
		close->interactable = true;
}

void DriveSummaryNotify::CloseButtonPressed()
{
	gameControl->StartRoutine(HideDialog(), "DriveSummaryNotify.HideDialog");
}

engine::Task<> DriveSummaryNotify::HideDialog()
{
	// Switched off before the slide starts, so a second press cannot start another one.
	closeButton->interactable = false;
	engine::RoutineHandle slide = gameControl->StartRoutine(
		GetObject().GetComponent<UIPromptAnimations>()->SlideOutLeft(), "DriveSummaryNotify.SlideOutLeft");
	co_await slide;
}

int DriveSummaryNotify::KeepRows(engine::SceneObject &area, int wanted)
{
	// Runs from the last child to the first, because taking a child out shifts only the indexes
	// after it, which have been dealt with.
	for(int i = area.ChildCount() - 1; i >= 0; --i)
	{
		engine::SceneObject &child = area.GetChild(i);
		if(i < wanted && child.GetComponent<DriveSummaryRow>())
			continue;
		// Destruction waits for the end of the frame: move the child out of the content now.
		child.SetActive(false);
		// Without this the child would still be counted below and would take up an index that a
		// new row needs.
		child.SetParent(nullptr, false);
		child.Destroy();
	}
	return area.ChildCount();
}

std::vector<DriveSummaryRow *> DriveSummaryNotify::Rows() const
{
	std::vector<DriveSummaryRow *> rows;
	const engine::SceneObject &area = driveScrollView->content->GetObject();
	for(int i = 0; i < area.ChildCount(); ++i)
		if(auto *row = area.GetChild(i).GetComponent<DriveSummaryRow>())
			rows.push_back(row);
	return rows;
}

}  // namespace gridiron
