// UIStandaloneTests.cpp
#include "match/UIStandaloneTests.h"

#include "core/GameControl.h"
#include "core/PlayerCard.h"
#include "engine/ComponentRegistry.h"
#include "engine/DevButtons.h"
#include "table/BonusYardageNotify.h"
#include "table/ClutchBonusYardageNotify.h"
#include "table/DevButtonsWindow.h"
#include "table/DeveloperScreens.h"
#include "table/DriveSummaryNotify.h"
#include "table/FieldGoalPrompt.h"
#include "table/FieldGoalResultNotify.h"
#include "table/InjuryNotify.h"
#include "table/NoPenaltyNotify.h"
#include "table/PenaltyDefenseDialog.h"
#include "table/PenaltyOffenseDialog.h"
#include "table/ResolvePlayNotify.h"
#include "table/Scoreboard.h"
#include "table/StartOfOvertimeNotify.h"
#include "table/TwoPointConversionDialog.h"
#include "table/TwoPointConversionResultsNotify.h"

#include <stdexcept>
#include <string>

namespace gridiron {

namespace {

// Update asks the developer flag first: while it is off the component sleeps and draws nothing,
// and while it is on it makes a window and polls its buttons. A pressed button resolves its
// reference through Need, calls the target's method to get a routine, and hands that routine on to
// be started. References are tested at the press, so a scene may leave one unset as long as its
// button is not pressed. NextUpdateDue, IdleAfterChange and the sleep in Update all answer through
// DeveloperScreens and have to keep agreeing with one another.
const engine::ComponentRegistry::Registration<UIStandaloneTests> kUIStandaloneTestsType(
	"UIStandaloneTests", [](auto &type) {
		// The compiler checks the member in each pair but not the string, so renaming a member
		// here leaves its registered name as it was.
		type.Field("fgResultNotify", &UIStandaloneTests::fgResultNotify)
			.Field("injuryNotify", &UIStandaloneTests::injuryNotify)
			.Field("noPenaltyNotify", &UIStandaloneTests::noPenaltyNotify)
			.Field("penaltyOffenseDialog", &UIStandaloneTests::penaltyOffenseDialog)
			.Field("penaltyDefenseDialog", &UIStandaloneTests::penaltyDefenseDialog)
			.Field("twoPointConversionDialog", &UIStandaloneTests::twoPointConversionDialog)
			.Field("twoPointConversionResultsNotify", &UIStandaloneTests::twoPointConversionResultsNotify)
			.Field("driveSummaryNotify", &UIStandaloneTests::driveSummaryNotify)
			.Field("clutchBonusYardageNotify", &UIStandaloneTests::clutchBonusYardageNotify)
			.Field("bonusYardageNotify", &UIStandaloneTests::bonusYardageNotify)
			.Field("startOfOvertimeNotify", &UIStandaloneTests::startOfOvertimeNotify)
			.Field("gameControl", &UIStandaloneTests::gameControl)
			.Field("resolvePlayNotify", &UIStandaloneTests::resolvePlayNotify)
			.Field("fieldGoalPrompt", &UIStandaloneTests::fieldGoalPrompt);
	});

constexpr auto kPlayer1 = GameControl::Players::Player1;
constexpr auto kPlayer2 = GameControl::Players::Player2;

// A field the scene must set before its button can act.
template <class T>
T &Need(const engine::Ref<T> &reference, const char *name)
{
	// Testing before the dereference turns an unset reference into an exception that names it: a
	// press with gameControl unset throws "UIStandaloneTests - the scene set no gameControl".
	if(!reference)
		throw std::logic_error(std::string("UIStandaloneTests - the scene set no ") + name);
	return *reference;
}

}  // namespace

std::unique_ptr<engine::Component> UIStandaloneTests::Clone() const
{
	// The copy constructor carries over every reference, so a member added to the class needs no
	// change here.
	return std::make_unique<UIStandaloneTests>(*this);
}

double UIStandaloneTests::NextUpdateDue() const
{
	return DeveloperScreens::UpdateDue(GetEngine());
}

bool UIStandaloneTests::IdleAfterChange() const
{
	// The flag negated: this is true exactly when Update would take its early return.
	return !DeveloperScreens::IsOn(GetEngine());
}

void UIStandaloneTests::Update(float dt)
{
	(void)dt;
	if(!DeveloperScreens::IsOn(GetEngine()))
	{
		// SleepUntil does not leave the function, so the return after it is what keeps the window
		// from being made while the flag is off.
		SleepUntil(DeveloperScreens::TurnedOnWakes(GetEngine()));
		return;
	}
	using PlayType = PlayerCard::PlayType;
	using Conversion = TwoPointConversionDialog::UserChoices;
	// The window is a local that lives to the end of Update, so every button has to be asked
	// before then. The buttons are separate ifs, not an else chain, so a press does not keep the
	// later ones from being asked, unless Need throws and ends the update there.
	DevButtonsWindow window(engine::DevButtons::Of(GetEngine()), "UI standalone tests");
	// The task is taken by value and moved on, which passes the routine to StartRoutine. Need and
	// the dialog call run while the arguments are made, so an unset reference throws before
	// anything is started.
	auto start = [this](engine::Task<> routine, engine::RoutineName name) {
		StartRoutine(std::move(routine), std::move(name));
	};

	if(window.Button("FG Test"))
		start(Need(fgResultNotify, "fgResultNotify").ShowDialog(kPlayer1, 1, 1, false, true, 10.f, 4, 30, 6),
			"FieldGoalResultNotify.ShowDialog");
	if(window.Button("Injury test 1"))
		start(Need(injuryNotify, "injuryNotify").ShowDialog(1, 2), "InjuryNotify.ShowDialog");
	// Differs from the first injury button only in its first argument, 3 instead of 1.
	if(window.Button("Injury test 2"))
		start(Need(injuryNotify, "injuryNotify").ShowDialog(3, 2), "InjuryNotify.ShowDialog");
	if(window.Button("Penalty test 1"))
		start(Need(noPenaltyNotify, "noPenaltyNotify").ShowDialog(1), "NoPenaltyNotify.ShowDialog");
	if(window.Button("Penalty test 2"))
		start(Need(penaltyOffenseDialog, "penaltyOffenseDialog").ShowDialog(kPlayer1, 1),
			"PenaltyOffenseDialog.ShowDialog");
	// The same dialog and second argument as the button before it, asked for the other player; the
	// two defense buttons below are paired in the same way.
	if(window.Button("Penalty test 3"))
		start(Need(penaltyOffenseDialog, "penaltyOffenseDialog").ShowDialog(kPlayer2, 1),
			"PenaltyOffenseDialog.ShowDialog");
	if(window.Button("Penalty test 4"))
		start(Need(penaltyDefenseDialog, "penaltyDefenseDialog").ShowDialog(kPlayer1, 1, 1, 2, 20),
			"PenaltyDefenseDialog.ShowDialog");
	if(window.Button("Penalty test 5"))
		start(Need(penaltyDefenseDialog, "penaltyDefenseDialog").ShowDialog(kPlayer2, 1, 1, 2, 20),
			"PenaltyDefenseDialog.ShowDialog");
	if(window.Button("2 Point Conv test 1"))
		start(Need(twoPointConversionDialog, "twoPointConversionDialog").ShowDialog(kPlayer1),
			"TwoPointConversionDialog.ShowDialog");
	if(window.Button("2 Point Conv test 2"))
		start(Need(twoPointConversionDialog, "twoPointConversionDialog").ShowDialog(kPlayer2),
			"TwoPointConversionDialog.ShowDialog");
	if(window.Button("2 Point Conv test 3"))
		start(Need(twoPointConversionResultsNotify, "twoPointConversionResultsNotify")
				  .ShowDialog(kPlayer1, 1, false, Conversion::TwoPointsPass),
			"TwoPointConversionResultsNotify.ShowDialog");
	// Together with the button before it this covers both players, both values of the flag, and
	// the pass and the run.
	if(window.Button("2 Point Conv test 4"))
		start(Need(twoPointConversionResultsNotify, "twoPointConversionResultsNotify")
				  .ShowDialog(kPlayer2, 2, true, Conversion::TwoPointsRun),
			"TwoPointConversionResultsNotify.ShowDialog");
	// This acts on the match controller itself and not on a notice, so a press during a match
	// counts towards that match's score.
	if(window.Button("2 Point Conv test 5"))
		start(Need(gameControl, "gameControl").AddToScore(kPlayer1, GameControl::ScoreType::Touchdown),
			"GameControl.AddToScore");
	if(window.Button("Drive Summary"))
		start(Need(driveSummaryNotify, "driveSummaryNotify").ShowDialog(kPlayer1, {}),
			"DriveSummaryNotify.ShowDialog");
	if(window.Button("Show Scoreboard"))
	{
		GameControl &control = Need(gameControl, "gameControl");
		// The routine is started on the controller, not through start, so it runs on that object
		// and not on this one. The scoreboard is looked up at the press and wrapped in a Ref so
		// that Need can test it too; the temporary Ref may end with the statement because Need
		// returns the object it refers to.
		control.StartRoutine(
			Need(engine::Ref<Scoreboard>(control.scoreboard), "scoreboard").Show(), "Scoreboard.Show");
	}
	if(window.Button("Hide Scoreboard"))
	{
		GameControl &control = Need(gameControl, "gameControl");
		control.StartRoutine(
			Need(engine::Ref<Scoreboard>(control.scoreboard), "scoreboard").Hide(), "Scoreboard.Hide");
	}
	if(window.Button("Clutch Bonus"))
		start(Need(clutchBonusYardageNotify, "clutchBonusYardageNotify")
				  .ShowDialog(1, PlayType::Run, 20, 15, 1),
			"ClutchBonusYardageNotify.ShowDialog");
	if(window.Button("Bonus Yardage"))
		start(Need(bonusYardageNotify, "bonusYardageNotify").ShowDialog(1, 5, PlayType::Run, 1),
			"BonusYardageNotify.ShowDialog");
	if(window.Button("Resolve Play Notify"))
		start(Need(resolvePlayNotify, "resolvePlayNotify").ShowDialog(1, 16), "ResolvePlayNotify.ShowDialog");
	// Like the touchdown button, this changes the controller's own state: the ball is set to 10
	// for player 1.
	if(window.Button("Adjust Field Position"))
		start(Need(gameControl, "gameControl").SetFieldPosition(kPlayer1, 10, false),
			"GameControl.SetFieldPosition");
	if(window.Button("FieldGoalPrompt"))
		start(Need(fieldGoalPrompt, "fieldGoalPrompt").ShowDialog(kPlayer1, 1, false),
			"FieldGoalPrompt.ShowDialog");
}

}  // namespace gridiron
