// GalleryScoreboard.cpp
// The scoreboard in the middle of a count: San Francisco's pass takes it from 45 towards 12
// while New England leads 7-0 in the second quarter of a season game.
#include "app/Gallery.h"

#include "app/GalleryFixture.h"
#include "core/GameControl.h"
#include "engine/Scene.h"
#include "table/Scoreboard.h"
#include "table/ScoreboardSeason.h"

#include <map>

namespace gridiron {

namespace {

class GallerySeason : public ScoreboardSeason {
public:
	ScoreboardTeamRecord GetTeamSeasonRecord(TeamInfo::Teams team) const override
	{
		return team == TeamInfo::Teams::SanFrancisco ? ScoreboardTeamRecord{7, 3, 0}
													 : ScoreboardTeamRecord{6, 3, 1};
	}
};

// Holds the fixture state and runs the count once the scene has started.
class ScoreboardGalleryDriver : public engine::Component {
public:
	GalleryFixture::Pile team1{TeamInfo::Teams::SanFrancisco, 15};
	GalleryFixture::Pile team2{TeamInfo::Teams::NewEngland, 15};
	GallerySeason season;
	Scoreboard *board = nullptr;
	GameControl *control = nullptr;

protected:
	void Start() override { control->StartRoutine(Run(), "gallery.scoreboard"); }

private:
	engine::Task<> Run()
	{
		co_await board->SetScore(GameControl::Players::Player2, 7, false);
		co_await board->SetFieldPosition(
			GameControl::Players::Player1, 12, true, PlayerCard::PlayType::Pass, true);
	}
};

void BuildScoreboard(engine::Engine &engine, const std::filesystem::path &)
{
	engine::Scene &scene = GalleryFixture::LoadNow(engine, "dialogs/Scoreboard");
	GameControl &control = GalleryFixture::AddControl(scene);
	auto &driver = control.GetObject().AddComponent<ScoreboardGalleryDriver>();
	control.player1Deck = &driver.team1;
	control.player2Deck = &driver.team2;
	control.gameState = GameControl::GameStates::NormalPlay;
	control.half = 1;
	control.player2PrevOffPlay = PlayerCard::PlayType::Run;
	auto &board = GalleryFixture::Require<Scoreboard>(scene, "Canvas/Scoreboard");
	board.gameControl = engine::Ref<GameControl>(control);
	board.Initialize(TeamInfo::Teams::SanFrancisco, TeamInfo::Teams::NewEngland, &driver.season);
	board.UpdateTimeRemaining(5, 5, 1);
	board.SetAudiblesRemaining(GameControl::Players::Player1, 2);
	driver.board = &board;
	driver.control = &control;
}

const Gallery::Registration kScoreboard("scoreboard",
	"the scoreboard counting San Francisco's pass from 45 towards 12 (mid-count at about 1 s)",
	BuildScoreboard);

}  // namespace

}  // namespace gridiron
