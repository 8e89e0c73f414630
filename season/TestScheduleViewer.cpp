// TestScheduleViewer.cpp
#include "season/TestScheduleViewer.h"

#include "engine/ComponentRegistry.h"
#include "engine/DevButtons.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "season/QuicksimWeek.h"
#include "season/ScheduleViewerDialog.h"
#include "season/SeasonDialogHost.h"
#include "season/SeasonSchedule.h"
#include "season/StandingsDialog.h"
#include "table/DevButtonsWindow.h"
#include "table/DeveloperScreens.h"

#include <string>

namespace gridiron {

namespace {

using Teams = TeamInfo::Teams;

const engine::ComponentRegistry::Registration<TestScheduleViewer> kTestScheduleViewerType(
	"TestScheduleViewer", [](auto &type) {
		type.Field("scheduleViewerDialog", &TestScheduleViewer::scheduleViewerDialog)
			.Field("standingsDialog", &TestScheduleViewer::standingsDialog)
			.Field("gameControl", &TestScheduleViewer::gameControl);
	});

}  // namespace

TestScheduleViewer::TestScheduleViewer() = default;
TestScheduleViewer::~TestScheduleViewer() = default;

std::vector<Teams> TestScheduleViewer::League(int teamCount)
{
	const std::vector<Teams> all = {Teams::SanFrancisco, Teams::Dallas, Teams::NewEngland,
		Teams::Philadelphia, Teams::GreenBay, Teams::Chicago, Teams::Atlanta, Teams::Pittsburgh,
		Teams::Seattle, Teams::Denver};
	return {
		all.begin(), all.begin() + std::min<std::size_t>(static_cast<std::size_t>(teamCount), all.size())};
}

void TestScheduleViewer::GenerateSchedule(int teamCount)
{
	seasonSchedule = std::make_shared<SeasonSchedule>(League(teamCount), GetEngine().GetRandom());
}

void TestScheduleViewer::SimulateGames()
{
	if(!seasonSchedule || seasonSchedule->currentWeek >= seasonSchedule->GetScheduleLength())
	{
		engine::Log::Write("TestScheduleViewer - no week left to simulate");
		return;
	}
	const GameControl *control = gameControl.Get();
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
	weekQuicksims->Initialize();
	for(const ScheduledGame &game : week.weeklyGames)
		weekQuicksims->AddGame(game.team1, game.team2, week.IsPlayoffs());
	weekQuicksims->PlayAllGames();
	for(const Quicksim &game : weekQuicksims->gameList)
	{
		engine::Log::Write(TeamInfo::GetTeamDescription(game.team1) + " " + std::to_string(game.team1Score)
						   + " ---- " + TeamInfo::GetTeamDescription(game.team2) + " "
						   + std::to_string(game.team2Score));
		seasonSchedule->SaveResult(game.team1, game.team1Score, game.team2, game.team2Score);
	}
	NotBuilt("Player Stats");
}

void TestScheduleViewer::ViewStandings()
{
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

double TestScheduleViewer::NextUpdateDue() const
{
	return DeveloperScreens::UpdateDue(GetEngine());
}

void TestScheduleViewer::Update(float)
{
	if(!DeveloperScreens::IsOn(GetEngine()))
		return;
	DevButtonsWindow window(engine::DevButtons::Of(GetEngine()), "Season tests");
	if(window.Button("Generate Schedule"))
		GenerateSchedule(4);
	if(window.Button("Simulate Games"))
		SimulateGames();
	if(window.Button("View Standings"))
		ViewStandings();
	if(window.Button("View Schedule"))
		ViewSchedule();
	if(window.Button("Save Season"))
		NotBuilt("Save Season");
	if(window.Button("Restore Season"))
		NotBuilt("Restore Season");
	if(window.Button("Test For Events"))
		TestForEvents();
	if(window.Button("Player Stats"))
		NotBuilt("Player Stats");
	if(window.Button("Erase Save"))
		NotBuilt("Erase Save");
	if(window.Button("Generate Schedule - 6 Teams"))
		GenerateSchedule(6);
	if(window.Button("Generate Schedule - 8 Teams"))
		GenerateSchedule(8);
	if(window.Button("Generate Schedule - 10 Teams"))
		GenerateSchedule(10);
}

void TestScheduleViewer::NotBuilt(std::string_view action)
{
	engine::Log::Write("TestScheduleViewer - " + std::string(action)
					   + " waits for the saved season and the career statistics");
}

}  // namespace gridiron
