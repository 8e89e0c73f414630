// TestDriveSummary.cpp
#include "table/TestDriveSummary.h"

#include "core/GameControl.h"
#include "engine/ComponentRegistry.h"
#include "engine/DevButtons.h"
#include "table/DevButtonsWindow.h"
#include "table/DeveloperScreens.h"
#include "table/DriveSummaryNotify.h"

#include <array>
#include <string>

namespace gridiron {

namespace {

// Draws a small window of developer buttons, each of which opens the drive summary with the first
// few sample drives. Update does the drawing while the developer flag is on; otherwise it puts the
// component to sleep until the flag's wake-up. NextUpdateDue and IdleAfterChange take their
// answers from the same flag.
const engine::ComponentRegistry::Registration<TestDriveSummary> kTestDriveSummaryType("TestDriveSummary",
	[](auto &type) { type.Field("driveSummaryNotify", &TestDriveSummary::driveSummaryNotify); });

}  // namespace

std::vector<DriveSummaryEntry> TestDriveSummary::SampleDrives()
{
	using Result = DriveSummaryEntry::DriveResult;
	// The order matters, because a button takes its drives from the front: "Add 2 Drives" shows
	// the None and FG entries only.
	return {{1, 0, 1, 0, Result::None}, {2, 5, 1, 1, Result::FG}, {3, 10, 2, 1, Result::MissedFG},
		{4, 20, 2, 2, Result::Touchdown}, {4, 25, 2, 2, Result::TouchdownPlus2},
		{4, 30, 2, 2, Result::Turnover}, {4, 35, 3, 1, Result::Safety}, {4, 45, 4, 0, Result::BigSafety}};
}

std::unique_ptr<engine::Component> TestDriveSummary::Clone() const
{
	return std::make_unique<TestDriveSummary>(*this);
}

double TestDriveSummary::NextUpdateDue() const
{
	return DeveloperScreens::UpdateDue(GetEngine());
}

bool TestDriveSummary::IdleAfterChange() const
{
	return !DeveloperScreens::IsOn(GetEngine());
}

void TestDriveSummary::Update(float dt)
{
	(void)dt;
	if(!DeveloperScreens::IsOn(GetEngine()))
	{
		// Without the flag no window is drawn, and sleeping avoids a useless update each frame.
		SleepUntil(DeveloperScreens::TurnedOnWakes(GetEngine()));
		return;
	}
	struct Choice {
		const char *label;
		std::size_t drives;
	};
	constexpr std::array<Choice, 5> kChoices = {Choice{"Add 1 Drive", 1}, Choice{"Add 2 Drives", 2},
		Choice{"Add 4 Drives", 4}, Choice{"Add 6 Drives", 6}, Choice{"Add 8 Drives", 8}};
	DevButtonsWindow window(engine::DevButtons::Of(GetEngine()), "Drive summary tests");
	// The button is tested before the reference, so all five are drawn even when
	// driveSummaryNotify is unset; a press then does nothing.
	for(const Choice &choice : kChoices)
		if(window.Button(choice.label) && driveSummaryNotify)
		{
			std::vector<DriveSummaryEntry> drives = SampleDrives();
			// This only ever shortens the list, as the largest choice equals the eight samples. A
			// larger count would append default-made drives.
			drives.resize(choice.drives);
			StartRoutine(driveSummaryNotify->ShowDialog(GameControl::Players::Player1, std::move(drives)),
				"DriveSummaryNotify.ShowDialog");
		}
}

}  // namespace gridiron
