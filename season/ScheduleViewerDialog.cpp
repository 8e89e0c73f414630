// ScheduleViewerDialog.cpp
#include "season/ScheduleViewerDialog.h"

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneObject.h"
#include "engine/UIRect.h"
#include "season/QuicksimWeek.h"
#include "season/ScheduleViewerScheduledGamePanel.h"
#include "season/SeasonDialogHost.h"
#include "season/SeasonPanels.h"
#include "season/SeasonSchedule.h"
#include "season/StandingsDialog.h"
#include "table/UIPromptAnimations.h"

#include <array>

namespace gridiron {

namespace {

// Shows one week of a season at a time in the panels listed for it. ShowDialog stores the season
// and the optional simulated week, picks the opening week and fades the dialog in; the paging
// buttons then call DisplayWeek with the neighbouring week. DisplayWeek reads what ShowDialog
// stored, so the schedule has to be set before any paging. Closing fades the dialog out, while the
// standings button hides it at once.
const engine::ComponentRegistry::Registration<ScheduleViewerDialog> kScheduleViewerDialogType(
	"ScheduleViewerDialog", [](auto &type) {
		using D = ScheduleViewerDialog;
		type.Field("scheduledGamesPanels", &D::scheduledGamesPanels)
			.Field("weekCountTextPanel", &D::weekCountTextPanel)
			.Field("prevWeekButton", &D::prevWeekButton)
			.Field("nextWeekButton", &D::nextWeekButton)
			.Field("standingsDialog", &D::standingsDialog)
			.Field("gameControl", &D::gameControl)
			.Field("closeButton", &D::closeButton)
			.Handler("NextWeekButtonPressed", &D::NextWeekButtonPressed)
			.Handler("PrevWeekButtonPressed", &D::PrevWeekButtonPressed)
			.Handler("OkButtonPressed", &D::OkButtonPressed)
			.Handler("StandingsButtonPressed", &D::StandingsButtonPressed);
	});

// A week button's group, when it has one, dims it while it cannot be pressed.
constexpr float kUnusableAlpha = 0.35f;

void SetInteractable(const engine::Ref<engine::Button> &button, bool interactable)
{
	// A button that is not there is skipped, so the dialog works without it.
	engine::Button *alive = button.Get();
	if(!alive)
		return;
	alive->interactable = interactable;
	if(auto *group = alive->GetObject().GetComponent<engine::CanvasGroup>())
		group->alpha = interactable ? 1.f : kUnusableAlpha;
}

}  // namespace

float ScheduleViewerDialog::DialogHeight(int gameCount)
{
	// Two games or fewer, even none, share the smallest height; a third adds 100 units and a
	// fourth another 100, after which the height stays the same.
	if(gameCount <= 2)
		return 472.2f;
	return gameCount == 3 ? 572.2f : 672.2f;
}

std::string ScheduleViewerDialog::IntToRoman(long long value)
{
	static constexpr std::array<const char *, 10> kTens = {
		"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
	static constexpr std::array<const char *, 10> kUnits = {
		"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
	// The tables cover two digits only: 100 would ask for entry 10 of kTens, one past its end.
	if(value < 1 || value > 99)
		return std::to_string(value);
	// 47 splits into 4 tens and 7 units, so XL and VII give XLVII; 40 takes the empty units entry
	// and stays XL.
	return std::string(kTens[static_cast<std::size_t>(value / 10)])
		   + kUnits[static_cast<std::size_t>(value % 10)];
}

std::string ScheduleViewerDialog::WeekTitle(const SeasonSchedule &season, int week, int seasonsPlayed)
{
	// Weeks count from 0 and lastWeekOfSeason is the number of regular weeks: with 10 of them,
	// week 0 reads "Week 1 of 10" and week 10 is the first titled by its type.
	if(week < season.lastWeekOfSeason)
		return "Week " + std::to_string(week + 1) + " of " + std::to_string(season.lastWeekOfSeason);
	switch(season.GetWeeklySchedule(week).weekType)
	{
	case WeeklySchedule::WeekType::WildCard:
		return "Wilcard Weekend";
	case WeeklySchedule::WeekType::SemiFinal:
		return "Semi Finals";
	case WeeklySchedule::WeekType::VantorBowl:
		// With 3 seasons stored the title ends in IV. The count is widened before the addition, so
		// even the largest int cannot overflow.
		return "Vantor Bowl " + IntToRoman(static_cast<long long>(seasonsPlayed) + 1);
	case WeeklySchedule::WeekType::RegularSeason:
		break;
	}
	return "Week " + std::to_string(week + 1);
}

engine::Task<> ScheduleViewerDialog::ShowDialog(
	std::shared_ptr<const SeasonSchedule> shown, const QuicksimWeek *runningScores)
{
	// Undoes HideDialog, which leaves the close button disabled.
	SetInteractable(closeButton, true);
	// The shared pointer keeps the season alive while the dialog holds it; the simulated week is a
	// plain pointer and has to stay valid for as long as weeks are displayed.
	schedule = std::move(shown);
	quickSimWeek = runningScores;
	int week = schedule->currentWeek;
	// Weeks run from 0 to the length less one, so a current week equal to the length has no
	// schedule to show.
	if(week == schedule->GetScheduleLength())
		week = schedule->GetScheduleLength() - 1;
	// Filled before the fade in, so the dialog does not appear with an earlier showing's week.
	DisplayWeek(week);

	co_await SeasonDialogHost::FadeIn(*this);
}

void ScheduleViewerDialog::DisplayWeek(int weekToDisplay)
{
	const SeasonSchedule &season = *schedule;
	const WeeklySchedule &week = season.GetWeeklySchedule(weekToDisplay);
	SetDialogSize(week);

	// Hidden first, since a week with fewer games than the one before would leave old panels on
	// screen.
	for(const engine::Ref<ScheduleViewerScheduledGamePanel> &panel : scheduledGamesPanels)
		if(panel)
			panel->GetObject().SetActive(false);
	// Other weeks, and the current one once all its games are played, show the recorded scores.
	const bool running = quickSimWeek && weekToDisplay == season.currentWeek && !week.AllGamesPlayed();
	const GameControl *control = gameControl.Get();
	for(std::size_t i = 0; i < week.weeklyGames.size() && i < scheduledGamesPanels.size(); ++i)
	{
		ScheduleViewerScheduledGamePanel *panel = scheduledGamesPanels[i].Get();
		if(!panel)
			continue;
		// The fixture goes in first and stays when there is no running score to replace it, as
		// without a controller or with too short a simulated list.
		panel->Initialize(week.weeklyGames[i]);
		// The table's game is not in the simulated list, so panel 0 takes it from the controller
		// and the rest are shifted by one: panel 3 shows gameList[2].
		if(running && i == 0 && control)
		{
			using Players = GameControl::Players;
			panel->Initialize(control->GetTeam(Players::Player1), control->GetTeam(Players::Player2),
				control->GetScore(Players::Player1), control->GetScore(Players::Player2));
		}
		else if(running && i >= 1 && i - 1 < quickSimWeek->gameList.size())
			panel->Initialize(quickSimWeek->gameList[i - 1]);
		panel->GetObject().SetActive(true);
	}

	SeasonPanels::SetLabel(weekCountTextPanel, WeekTitle(season, weekToDisplay, StoredSeasonsPlayed()));
	weekDisplayed = weekToDisplay;
	// The paging handlers add or subtract one without a range check, so these two states keep the
	// week inside the schedule: of 18 weeks, week 17 disables next and week 0 disables previous.
	SetInteractable(nextWeekButton, weekToDisplay + 1 != season.GetScheduleLength());
	SetInteractable(prevWeekButton, weekToDisplay != 0);
}

void ScheduleViewerDialog::SetDialogSize(const WeeklySchedule &weeklySchedule)
{
	if(auto *rect = GetObject().GetComponent<engine::UIRect>())
		rect->sizeDelta.y = DialogHeight(static_cast<int>(weeklySchedule.weeklyGames.size()));
}

void ScheduleViewerDialog::NextWeekButtonPressed()
{
	DisplayWeek(weekDisplayed + 1);
}

void ScheduleViewerDialog::PrevWeekButtonPressed()
{
	DisplayWeek(weekDisplayed - 1);
}

void ScheduleViewerDialog::OkButtonPressed()
{
	HideDialog();
}

void ScheduleViewerDialog::HideDialog()
{
	// Disabled at once, so a second press during the fade does not start another.
	SetInteractable(closeButton, false);
	SeasonDialogHost::Of(gameControl, *this)
		.StartRoutine(
			GetObject().GetComponent<UIPromptAnimations>()->FadeOut(), "ScheduleViewerDialog.FadeOut");
}

void ScheduleViewerDialog::StandingsButtonPressed()
{
	if(StandingsDialog *standings = standingsDialog.Get(); standings && schedule)
	{
		// Without a controller the standings run their own showing, which needs them shown.
		standings->GetObject().SetActive(true);
		// The standings share ownership of the same season, so it outlives this dialog's hold on
		// it.
		SeasonDialogHost::Of(gameControl, *standings)
			.StartRoutine(standings->ShowDialog(schedule), "StandingsDialog.ShowDialog");
	}
	// Comes after the standings are started, and applies even when there are none to open.
	GetObject().SetActive(false);
}

int ScheduleViewerDialog::StoredSeasonsPlayed() const
{
	if(!GetEngine().HasStore())
		return 0;
	const int count = GetEngine().Store().GetInt(kSeasonsPlayedKey, 0);
	// A stored -3 would otherwise title the game "Vantor Bowl -2", since IntToRoman falls back to
	// digits.
	if(count >= 0)
		return count;
	engine::Log::Write("ScheduleViewerDialog - the stored " + std::string(kSeasonsPlayedKey) + " is "
					   + std::to_string(count) + "; numbering the bowl game as the first");
	return 0;
}

}  // namespace gridiron
