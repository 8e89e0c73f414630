// TestScheduleViewer.cpp
#include "season/TestScheduleViewer.h"

#include "engine/ComponentRegistry.h"
#include "engine/DevButtons.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "match/MatchSaver.h"
#include "season/PlayerStatsDialog.h"
#include "season/QuicksimWeek.h"
#include "season/ScheduleViewerDialog.h"
#include "season/SeasonDialogHost.h"
#include "season/SeasonEnd.h"
#include "season/SeasonSchedule.h"
#include "season/StandingsDialog.h"
#include "table/DevButtonsWindow.h"
#include "table/DeveloperScreens.h"

#include <string>

namespace gridiron {

namespace {

using Teams = TeamInfo::Teams;

// Draws a window of developer buttons and runs the matching season action when one is pressed. The
// actions share seasonSchedule: generating or restoring replaces it, simulating records results in
// it, and the schedule and standings dialogs are handed the same shared pointer. The week
// simulator is built from the card dictionary at the first simulation and reused until a restore
// drops it. While the developer screens are off, Update draws nothing and sleeps until they are
// turned on.
const engine::ComponentRegistry::Registration<TestScheduleViewer> kTestScheduleViewerType(
	"TestScheduleViewer", [](auto &type) {
		type.Field("scheduleViewerDialog", &TestScheduleViewer::scheduleViewerDialog)
			.Field("standingsDialog", &TestScheduleViewer::standingsDialog)
			.Field("playerStatsDialog", &TestScheduleViewer::playerStatsDialog)
			.Field("gameControl", &TestScheduleViewer::gameControl);
	});

}  // namespace

// The constructor and destructor are defined here because destroying the unique_ptr member needs
// the full QuicksimWeek type, which the header only forward-declares.
TestScheduleViewer::TestScheduleViewer() = default;
TestScheduleViewer::~TestScheduleViewer() = default;

std::vector<Teams> TestScheduleViewer::League(int teamCount)
{
	const std::vector<Teams> all = {Teams::SanFrancisco, Teams::Dallas, Teams::NewEngland,
		Teams::Philadelphia, Teams::GreenBay, Teams::Chicago, Teams::Atlanta, Teams::Pittsburgh,
		Teams::Seattle, Teams::Denver};
	// Takes the list's first teamCount teams: 4 gives San Francisco, Dallas, New England and
	// Philadelphia. A count above 10 is cut to 10, and so is a negative one, which turns into a
	// huge std::size_t.
	return {
		all.begin(), all.begin() + std::min<std::size_t>(static_cast<std::size_t>(teamCount), all.size())};
}

void TestScheduleViewer::GenerateSchedule(int teamCount)
{
	seasonSchedule = std::make_shared<SeasonSchedule>(League(teamCount), GetEngine().GetRandom());
}

void TestScheduleViewer::SimulateGames()
{
	// A current week equal to the schedule's length is already past the last one, so
	// GetWeeklySchedule is not asked for it.
	if(!seasonSchedule || seasonSchedule->currentWeek >= seasonSchedule->GetScheduleLength())
	{
		engine::Log::Write("TestScheduleViewer - no week left to simulate");
		return;
	}
	const GameControl *control = gameControl.Get();
	// The game control and its dictionary are needed just to build the simulator; later weeks
	// reuse it without looking at them again.
	if(!weekQuicksims)
	{
		if(!control || !control->playerDictionary)
		{
			engine::Log::Write("TestScheduleViewer - no card dictionary to simulate with");
			return;
		}
		weekQuicksims = std::make_unique<QuicksimWeek>(*control->playerDictionary, GetEngine().GetRandom());
	}
	const WeeklySchedule &week = seasonSchedule->GetWeeklySchedule(seasonSchedule->currentWeek);
	// Runs for each simulated week because the simulator is reused; the week's games are added
	// after it and before PlayAllGames.
	weekQuicksims->Initialize();
	for(const ScheduledGame &game : week.weeklyGames)
		weekQuicksims->AddGame(game.team1, game.team2, week.IsPlayoffs());
	weekQuicksims->PlayAllGames();
	// Walks the simulator's own list, so the loop does not iterate the season's games while
	// SaveResult records into the season.
	for(const Quicksim &game : weekQuicksims->gameList)
	{
		engine::Log::Write(TeamInfo::GetTeamDescription(game.team1) + " " + std::to_string(game.team1Score)
						   + " ---- " + TeamInfo::GetTeamDescription(game.team2) + " "
						   + std::to_string(game.team2Score));
		seasonSchedule->SaveResult(game.team1, game.team1Score, game.team2, game.team2Score);
	}
	// Must follow the saving of the results, since the statistics read the team's last played game
	// back from the season.
	ShowPlayerStats();
}

void TestScheduleViewer::ViewStandings()
{
	// Without a standings dialog or a season the press does nothing.
	if(StandingsDialog *standings = standingsDialog.Get(); standings && seasonSchedule)
		SeasonDialogHost::Of(gameControl, *this)
			.StartRoutine(standings->ShowDialog(seasonSchedule), "StandingsDialog.ShowDialog");
}

void TestScheduleViewer::ViewSchedule()
{
	if(ScheduleViewerDialog *viewer = scheduleViewerDialog.Get(); viewer && seasonSchedule)
		SeasonDialogHost::Of(gameControl, *this)
			.StartRoutine(viewer->ShowDialog(seasonSchedule, nullptr), "ScheduleViewerDialog.ShowDialog");
}

void TestScheduleViewer::TestForEvents()
{
	if(seasonSchedule)
		seasonSchedule->TestForSpecialEvents();
}

void TestScheduleViewer::SaveSeason()
{
	if(seasonSchedule)
		seasonSchedule->Save(GetEngine().Store());
	else
		engine::Log::Write("TestScheduleViewer - no season to save");
}

void TestScheduleViewer::RestoreSeason()
{
	// Restoring into a fresh season leaves the current one in place when there is no save or the
	// restore fails.
	auto season = std::make_shared<SeasonSchedule>();
	if(!SeasonSchedule::SaveExists(GetEngine().Store()) || !season->Restore(GetEngine().Store()))
	{
		engine::Log::Write("TestScheduleViewer - no saved season to restore");
		return;
	}
	seasonSchedule = std::move(season);
	// The next SimulateGames builds a new simulator for the restored season.
	weekQuicksims.reset();
}

void TestScheduleViewer::ShowPlayerStats()
{
	PlayerStatsDialog *stats = playerStatsDialog.Get();
	if(!stats || !seasonSchedule)
	{
		engine::Log::Write("TestScheduleViewer - no season or no statistics dialog");
		return;
	}
	// The first team's last game counted as the end of a season game counts it.
	const Teams team = seasonSchedule->GetPlayersTeam();
	PlayerStatsDialog::SeasonGame game;
	// When the team has not played yet, both scores keep the defaults of SeasonGame.
	if(const ScheduledGame *last = seasonSchedule->GetLastPlayedGameForTeam(team))
	{
		// The team can stand on either side of the fixture: as team2 in a game that ended 17 to 24
		// it scored 24 and conceded 17.
		const bool first = last->team1 == team;
		game.pointsScored = first ? last->team1Score : last->team2Score;
		game.pointsConceded = first ? last->team2Score : last->team1Score;
	}
	game.seasonOver = SeasonEnd::IsOver(*seasonSchedule);
	// The champion is asked for once the season is complete, not before; until then the final
	// counts as not won.
	game.wonFinal = seasonSchedule->IsSeasonComplete() && seasonSchedule->IsTeamChampion(team);
	game.madeFinal = seasonSchedule->WasTeamInVantorBowl(team);
	game.madePlayoffs = seasonSchedule->IsTeamInPlayoffSpot(team);
	stats->ShowDialog(team, game);
}

void TestScheduleViewer::EraseSave()
{
	MatchSaver::Of(gameControl.Get()).EraseSave();
}

double TestScheduleViewer::NextUpdateDue() const
{
	return DeveloperScreens::UpdateDue(GetEngine());
}

bool TestScheduleViewer::IdleAfterChange() const
{
	return !DeveloperScreens::IsOn(GetEngine());
}

void TestScheduleViewer::Update(float)
{
	if(!DeveloperScreens::IsOn(GetEngine()))
	{
		SleepUntil(DeveloperScreens::TurnedOnWakes(GetEngine()));
		return;
	}
	DevButtonsWindow window(engine::DevButtons::Of(GetEngine()), "Season tests");
	// A press runs its action at once, before the next button is drawn, so the buttons below
	// already work with the changed season.
	if(window.Button("Generate Schedule"))
		GenerateSchedule(4);
	if(window.Button("Simulate Games"))
		SimulateGames();
	if(window.Button("View Standings"))
		ViewStandings();
	if(window.Button("View Schedule"))
		ViewSchedule();
	if(window.Button("Save Season"))
		SaveSeason();
	if(window.Button("Restore Season"))
		RestoreSeason();
	if(window.Button("Test For Events"))
		TestForEvents();
	if(window.Button("Player Stats"))
		ShowPlayerStats();
	if(window.Button("Erase Save"))
		EraseSave();
	if(window.Button("Generate Schedule - 6 Teams"))
		GenerateSchedule(6);
	if(window.Button("Generate Schedule - 8 Teams"))
		GenerateSchedule(8);
	if(window.Button("Generate Schedule - 10 Teams"))
		GenerateSchedule(10);
}

}  // namespace gridiron
