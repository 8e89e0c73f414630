// GalleryDriveSummary.cpp
// The drive summary of San Francisco after eight drives, slid in (at rest from 1 s on).
#include "app/Gallery.h"

#include "app/GalleryFixture.h"
#include "core/GameControl.h"
#include "engine/Scene.h"
#include "table/DriveSummaryNotify.h"

#include <vector>

namespace gridiron {

namespace {

// Shows one team's drive summary with made-up drives. BuildDriveSummary loads the dialog's scene,
// adds a match controller and puts this driver on the controller's object, then wires the notice,
// the controller and the driver's two piles together. Start then fills the list of drives and runs
// the dialog as a routine on the controller. Start uses both pointers unchecked, so the builder
// has to set them before it runs.
class DriveSummaryGalleryDriver : public engine::Component {
public:
	GalleryFixture::Pile team1{TeamInfo::Teams::SanFrancisco, 15};
	GalleryFixture::Pile team2{TeamInfo::Teams::NewEngland, 15};
	DriveSummaryNotify *notify = nullptr;
	GameControl *control = nullptr;

protected:
	void Start() override
	{
		using Result = DriveSummaryEntry::DriveResult;
		std::vector<DriveSummaryEntry> drives = {DriveSummaryEntry(4, 38, 2, 2, Result::FG),
			DriveSummaryEntry(3, 45, 1, 2, Result::Touchdown), DriveSummaryEntry(4, 6, 3, 1, Result::None),
			DriveSummaryEntry(2, 12, 0, 2, Result::Turnover),
			DriveSummaryEntry(4, 45, 2, 1, Result::TouchdownPlus2),
			DriveSummaryEntry(4, 21, 1, 3, Result::MissedFG), DriveSummaryEntry(1, -3, 1, 0, Result::Safety),
			DriveSummaryEntry(4, 45, 1, 2, Result::TouchdownMissed2)};
		// Indexes count from zero: these are the third drive, which has no result, and the fifth,
		// the touchdown plus 2. A drive inserted earlier in the list would shift both marks.
		drives[2].maulPlayCnt = 1;
		drives[4].maulPlayCnt = 1;
		control->StartRoutine(
			notify->ShowDialog(GameControl::Players::Player1, drives), "gallery.driveSummary");
	}
};

void BuildDriveSummary(engine::Engine &engine, const std::filesystem::path &)
{
	engine::Scene &scene = GalleryFixture::LoadNow(engine, "dialogs/DriveSummary");
	GameControl &control = GalleryFixture::AddControl(scene);
	auto &driver = control.GetObject().AddComponent<DriveSummaryGalleryDriver>();
	// The controller holds plain pointers to piles that are members of the driver, so the driver
	// must stay alive for as long as the decks are read.
	control.player1Deck = &driver.team1;
	control.player2Deck = &driver.team2;
	auto &notify = GalleryFixture::Require<DriveSummaryNotify>(scene, "Canvas/DriveSummaryNotify");
	notify.gameControl = engine::Ref<GameControl>(control);
	driver.notify = &notify;
	driver.control = &control;
}

const Gallery::Registration kDriveSummary("drive-summary",
	"San Francisco's drive summary of eight drives (slid in from 1 s on)", BuildDriveSummary);

}  // namespace

}  // namespace gridiron
