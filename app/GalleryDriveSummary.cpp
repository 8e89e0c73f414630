// GalleryDriveSummary.cpp
// The drive summary of San Francisco after eight drives, slid in (at rest from 1 s on).
#include "app/Gallery.h"

#include "core/GameControl.h"
#include "core/TeamCardPile.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "table/DriveSummaryNotify.h"

#include <vector>

namespace gridiron {

namespace {

class GalleryTeamDeck : public TeamCardPile {
public:
	explicit GalleryTeamDeck(TeamInfo::Teams team)
		: team(team)
	{}
	int GetCardCount() const override { return 15; }
	TeamInfo::Teams GetTeam() const override { return team; }

private:
	TeamInfo::Teams team;
};

class DriveSummaryGalleryDriver : public engine::Component {
public:
	GalleryTeamDeck team1{TeamInfo::Teams::SanFrancisco};
	GalleryTeamDeck team2{TeamInfo::Teams::NewEngland};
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
		drives[2].maulPlayCnt = 1;
		drives[4].maulPlayCnt = 1;
		control->StartRoutine(
			notify->ShowDialog(GameControl::Players::Player1, drives), "gallery.driveSummary");
	}
};

void BuildDriveSummary(engine::Engine &engine, const std::filesystem::path &)
{
	engine.Scenes().LoadScene("dialogs/DriveSummary");
	engine.Scenes().ApplyPendingLoad();
	engine::Scene &scene = engine.Scenes().ActiveScene();
	engine::SceneObject &object = scene.CreateObject("GameControl");
	GameControl &control = object.AddComponent<GameControl>();
	DriveSummaryGalleryDriver &driver = object.AddComponent<DriveSummaryGalleryDriver>();
	control.player1Deck = &driver.team1;
	control.player2Deck = &driver.team2;
	DriveSummaryNotify &notify =
		*scene.Find("Canvas/DriveSummaryNotify", true)->GetComponent<DriveSummaryNotify>();
	notify.gameControl = engine::Ref<GameControl>(control);
	driver.notify = &notify;
	driver.control = &control;
}

const Gallery::Registration kDriveSummary("drive-summary",
	"San Francisco's drive summary of eight drives (slid in from 1 s on)", BuildDriveSummary);

}  // namespace

}  // namespace gridiron
