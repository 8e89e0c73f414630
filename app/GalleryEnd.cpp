// GalleryEnd.cpp
// The end of a match: the overtime notice slid in (at rest from 1 s on), the same notice with
// its rules asked for at 1.5 s (all four shown from 6 s on), the next-game question of a
// season for Dallas (at rest from 1 s on), and the final box score of a match won in overtime
// (faded in at 0.5 s).
#include "app/Gallery.h"

#include "app/GalleryFixture.h"
#include "core/GameControl.h"
#include "engine/Button.h"
#include "engine/Scene.h"
#include "engine/Wait.h"
#include "table/CommercialBreakNotify.h"
#include "table/ContinueSeasonDialog.h"
#include "table/StartOfOvertimeNotify.h"

namespace gridiron {

namespace {

// Sets up the dialogs that close a match, each in its own scene with a match controller added to
// it. Every piece follows the same path: its builder loads the scene, puts a driver on the
// controller's object and fills the driver's pointers, and the driver's Start runs the dialog as a
// routine on the controller. The pointers are used unchecked, so they must be set before Start.
// The final box score also needs the controller's scores and decks filled in, since that is where
// its match is described.
class OvertimeGalleryDriver : public engine::Component {
public:
	StartOfOvertimeNotify *notify = nullptr;
	GameControl *control = nullptr;
	bool askForRules = false;

protected:
	void Start() override { control->StartRoutine(Run(), "gallery.overtime"); }

private:
	engine::Task<> Run()
	{
		co_await notify->ShowDialog();
		if(!askForRules)
			co_return;
		// The wait starts only when ShowDialog has finished: with the notice at rest at about 1 s,
		// the press falls at about 1.5 s.
		co_await engine::Seconds(0.5);
		// Pressing the real button takes the same path as a player's click, so the piece needs no
		// separate way to open the rules.
		notify->rulesRefresherButton->Press();
	}
};

void BuildOvertime(engine::Engine &engine, bool askForRules)
{
	engine::Scene &scene = GalleryFixture::LoadNow(engine, "dialogs/Overtime");
	GameControl &control = GalleryFixture::AddControl(scene);
	auto &notify = GalleryFixture::Require<StartOfOvertimeNotify>(scene, "Canvas/StartOfOvertimeNotify");
	notify.gameControl = engine::Ref<GameControl>(control);
	auto &driver = control.GetObject().AddComponent<OvertimeGalleryDriver>();
	driver.notify = &notify;
	driver.control = &control;
	// Run reads this flag after the dialog has come in; when it is false the routine ends there
	// and the notice stays as it is.
	driver.askForRules = askForRules;
}

const Gallery::Registration kOvertimeNotice("overtime-notice",
	"The overtime notice slid in with its two buttons (at rest from 1 s on)",
	[](engine::Engine &engine, const std::filesystem::path &) { BuildOvertime(engine, false); });

const Gallery::Registration kOvertimeRules("overtime-rules",
	"The overtime notice with its rules asked for at 1.5 s; all four rules shown from 6 s on",
	[](engine::Engine &engine, const std::filesystem::path &) { BuildOvertime(engine, true); });

class ContinueSeasonGalleryDriver : public engine::Component {
public:
	ContinueSeasonDialog *dialog = nullptr;
	GameControl *control = nullptr;

protected:
	void Start() override
	{
		control->StartRoutine(dialog->ShowDialog(TeamInfo::Teams::Dallas), "gallery.continueSeason");
	}
};

const Gallery::Registration kContinueSeason("continue-season",
	"The next-game question of a season for Dallas (at rest from 1 s on)",
	[](engine::Engine &engine, const std::filesystem::path &) {
		engine::Scene &scene = GalleryFixture::LoadNow(engine, "dialogs/EndOfMatch");
		GameControl &control = GalleryFixture::AddControl(scene);
		auto &driver = control.GetObject().AddComponent<ContinueSeasonGalleryDriver>();
		driver.dialog = &GalleryFixture::Require<ContinueSeasonDialog>(scene, "Canvas/ContinueSeasonDialog");
		driver.control = &control;
	});

class FinalBoxScoreGalleryDriver : public engine::Component {
public:
	// These piles report a team and a count of zero cards. They live in the driver because the
	// controller only points at them.
	GalleryFixture::Pile team1{TeamInfo::Teams::SanFrancisco, 0};
	GalleryFixture::Pile team2{TeamInfo::Teams::NewEngland, 0};
	CommercialBreakNotify *box = nullptr;
	GameControl *control = nullptr;

protected:
	void Start() override
	{
		control->StartRoutine(
			box->ShowDialog(CommercialBreakNotify::DialogModes::EndGame), "gallery.finalBoxScore");
	}
};

// San Francisco 30, New England 23 after a level 23 at the end of the second half.
const Gallery::Registration kFinalBoxScore("box-score-final",
	"The final box score of a match San Francisco won 30-23 in overtime (faded in at 0.5 s)",
	[](engine::Engine &engine, const std::filesystem::path &) {
		engine::Scene &scene = GalleryFixture::LoadNow(engine, "dialogs/CommercialBreak");
		GameControl &control = GalleryFixture::AddControl(scene);
		auto &driver = control.GetObject().AddComponent<FinalBoxScoreGalleryDriver>();
		control.player1Deck = &driver.team1;
		control.player2Deck = &driver.team2;
		control.gameState = GameControl::GameStates::GameOver;
		// The third half together with overtime round 1 places the end of the match in overtime,
		// after the two regular halves.
		control.half = 3;
		control.overtimeRound = 1;
		control.player1Score = 30;
		control.player2Score = 23;
		// The quarters must add up to the totals set above: 7 + 3 + 7 + 6 is 23, and the fifth
		// entry, overtime, adds 7 for 30. The other side has 0 + 10 + 6 + 7, also 23, and nothing
		// in overtime. Change a total and its quarters together.
		control.player1QuarterScores = {7, 3, 7, 6, 7};
		control.player2QuarterScores = {0, 10, 6, 7, 0};
		// The values are matched by position, so their order has to follow TeamStats.
		control.player1TeamStats = TeamStats{231, 4, 38, 2, 1, 5, 2, 15};
		control.player2TeamStats = TeamStats{204, 3, 21, 3, 3, 6, 1, 5};
		driver.box = &GalleryFixture::Require<CommercialBreakNotify>(scene, "Canvas/CommercialBreakNotify");
		driver.box->gameControl = control;
		driver.control = &control;
	});

}  // namespace

}  // namespace gridiron
