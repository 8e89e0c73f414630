// GallerySeason.cpp
// The season screens over a ten-team season drawn with a scripted draw, San Francisco the
// player's team: the standings and the schedule viewer mid-way (week 10 of 18 in progress, the
// table's game 17-10 and the other games simulated part-way), and at the bowl game (the playoff
// seeds, the knocked-out teams and the bowl in progress, the player's third season). Each
// dialog has faded in from 0.5 s on.
#include "app/Gallery.h"

#include "app/GalleryFixture.h"
#include "core/GameControl.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "engine/ScriptedRandom.h"
#include "engine/SeededRandom.h"
#include "season/QuicksimWeek.h"
#include "season/ScheduleViewerDialog.h"
#include "season/SeasonSchedule.h"
#include "season/StandingsDialog.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace gridiron {

namespace {

using Teams = TeamInfo::Teams;

// The league order after the scripted draw, and the strength each game's winner is drawn by.
std::shared_ptr<SeasonSchedule> DrawSeason()
{
	const std::vector<Teams> league = {Teams::SanFrancisco, Teams::Dallas, Teams::NewEngland,
		Teams::Philadelphia, Teams::GreenBay, Teams::Chicago, Teams::Atlanta, Teams::Pittsburgh,
		Teams::Seattle, Teams::Denver};
	engine::ScriptedRandom draws({3, 0, 5, 1, 2, 0, 1, 0});
	return std::make_shared<SeasonSchedule>(league, draws);
}

// Plays the current week: the stronger team wins three games in four, by 3 to 24 points.
void PlayWeek(SeasonSchedule &season, engine::Random &random)
{
	const std::vector<Teams> strength = {Teams::Dallas, Teams::SanFrancisco, Teams::GreenBay, Teams::Seattle,
		Teams::Pittsburgh, Teams::NewEngland, Teams::Chicago, Teams::Denver, Teams::Atlanta,
		Teams::Philadelphia};
	auto rank = [&](Teams team) {
		return std::find(strength.begin(), strength.end(), team) - strength.begin();
	};
	const std::vector<ScheduledGame> games = season.GetWeeklySchedule(season.currentWeek).weeklyGames;
	for(const ScheduledGame &game : games)
	{
		const bool upset = random.Range(0, 3) == 0;
		const bool firstWins = (rank(game.team1) < rank(game.team2)) != upset;
		const int loser = random.Range(0, 4) * 3 + random.Range(0, 1) * 7;
		const int winner = loser + 3 + random.Range(0, 3) * 7;
		season.SaveResult(game.team1, firstWins ? winner : loser, game.team2, firstWins ? loser : winner);
	}
}

class SeasonGalleryDriver : public engine::Component {
public:
	GalleryFixture::Pile team1{TeamInfo::Teams::SanFrancisco, 15};
	GalleryFixture::Pile team2{TeamInfo::Teams::Dallas, 15};
	std::shared_ptr<SeasonSchedule> season;
	std::unique_ptr<QuicksimWeek> week;
	engine::SeededRandom random{7};
	StandingsDialog *standings = nullptr;
	ScheduleViewerDialog *viewer = nullptr;
	GameControl *control = nullptr;

protected:
	void Start() override
	{
		if(viewer)
			control->StartRoutine(viewer->ShowDialog(season, week.get()), "gallery.scheduleViewer");
		else
			control->StartRoutine(standings->ShowDialog(season), "gallery.standings");
	}
};

void Build(engine::Engine &engine, const std::filesystem::path &contentRoot, bool bowl, bool schedule)
{
	engine::Scene &scene = GalleryFixture::LoadNow(engine, "dialogs/Season");
	GameControl &control = GalleryFixture::AddControl(scene);
	auto &driver = control.GetObject().AddComponent<SeasonGalleryDriver>();
	control.player1Deck = &driver.team1;
	control.player2Deck = &driver.team2;
	auto &standings = GalleryFixture::Require<StandingsDialog>(scene, "Canvas/StandingsDialog");
	auto &viewer = GalleryFixture::Require<ScheduleViewerDialog>(scene, "Canvas/ScheduleViewerDialog");
	standings.gameControl = engine::Ref<GameControl>(control);
	viewer.gameControl = engine::Ref<GameControl>(control);
	driver.control = &control;
	driver.standings = &standings;
	driver.viewer = schedule ? &viewer : nullptr;

	driver.season = DrawSeason();
	SeasonSchedule &season = *driver.season;
	const int weeks = bowl ? season.lastWeekOfSeason : 9;
	while(season.currentWeek < weeks)
		PlayWeek(season, driver.random);
	while(bowl && !season.IsVantorBowlWeek(season.currentWeek))
		PlayWeek(season, driver.random);
	engine.Store().SetInt(ScheduleViewerDialog::kSeasonsPlayedKey, 2);

	// The week in progress: the player's game on the table, the others simulated part-way.
	const WeeklySchedule &current = season.GetWeeklySchedule(season.currentWeek);
	const Teams player = season.GetPlayersTeam();
	if(!current.FindGame(player))
		throw std::logic_error(
			"Gallery - the scripted season leaves the player's team out of the week shown");
	driver.team1 = GalleryFixture::Pile(player, 15);
	driver.team2 = GalleryFixture::Pile(season.GetOpponent(player), 15);
	control.player1Score = 17;
	control.player2Score = 10;
	driver.week = std::make_unique<QuicksimWeek>(
		GalleryFixture::ShippedCards(engine, contentRoot).players, driver.random);
	for(const ScheduledGame &game : current.weeklyGames)
		if(!game.Involves(player))
			driver.week->AddGame(game.team1, game.team2, current.IsPlayoffs());
	for(int card = 0; card < 24; ++card)
		driver.week->StepAllGames();
}

const Gallery::Registration kStandingsMidway("season-standings-midway",
	"the standings of a ten-team season after nine of its eighteen weeks",
	[](engine::Engine &engine, const std::filesystem::path &root) { Build(engine, root, false, false); });
const Gallery::Registration kScheduleMidway("season-schedule-midway",
	"the schedule viewer of a ten-team season in week 10, with the running scores of its games",
	[](engine::Engine &engine, const std::filesystem::path &root) { Build(engine, root, false, true); });
const Gallery::Registration kStandingsBowl("season-standings-bowl",
	"the final standings of a ten-team season at its bowl game, the seeds and the knocked-out teams marked",
	[](engine::Engine &engine, const std::filesystem::path &root) { Build(engine, root, true, false); });
const Gallery::Registration kScheduleBowl("season-schedule-bowl",
	"the schedule viewer at the bowl game of a ten-team season, the player's third, with its running score",
	[](engine::Engine &engine, const std::filesystem::path &root) { Build(engine, root, true, true); });

}  // namespace

}  // namespace gridiron
