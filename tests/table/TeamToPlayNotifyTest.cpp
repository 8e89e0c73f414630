// TeamToPlayNotifyTest.cpp
#include "table/TeamToPlayNotify.h"

#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "tests/table/ScoreboardDialogsScene.h"

#include <gtest/gtest.h>

#include <string>

namespace gridiron::test {
namespace {

// Checks the wording and timing of the banner that tells whose turn it is. The fixture loads the
// dialog's scene, gives the banner the match state in control and makes Player1 the active team.
// ShowDialog runs as a routine that ends while the banner is still up; the fade out follows on its
// own, or early after HideDialog. The tests therefore wait on Shown() for the end, not on the
// routine.
class TeamToPlayNotifyTest : public ScoreboardDialogsScene {
protected:
	TeamToPlayNotifyTest()
	{
		Load("dialogs/NextPlay");
		banner = &Get<TeamToPlayNotify>("Canvas/TeamToPlayNotify");
		banner->gameControl = engine::Ref<GameControl>(*control);
		control->activeTeam = Players::Player1;
		inPlay2.cardCount = 1;
	}

	const std::string &TextOf(const engine::Ref<engine::SceneObject> &panel) const
	{
		return panel->GetComponentInChildren<engine::Text>(true)->text;
	}
	bool Shown() const { return banner->GetObject().IsActiveSelf(); }

	TeamToPlayNotify *banner = nullptr;
};

TEST_F(TeamToPlayNotifyTest, NamesTheTeamToMoveInItsColourAndThePlayItMakes)
{
	struct Case {
		GameStates state;
		int offencePile;
		bool noHuddleDiscard;
		const char *text;
	};
	// State, pile and no-huddle flag decide the wording together. An empty pile gives "Offense
	// only" in normal play but "Defense/Offense" in overtime. On the last play of the half, a pile
	// of 2 gives "Defense Only" with the flag set or clear.
	const Case cases[] = {
		{GameStates::NormalPlay, 0, false, "Offense only"},
		{GameStates::Overtime, 0, false, "Defense/Offense"},
		{GameStates::LastPlayOfHalf, 2, false, "Defense Only"},
		{GameStates::LastPlayOfHalf, 2, true, "Defense Only"},
		{GameStates::NormalPlay, 1, true, "Offense Only"},
		{GameStates::NormalPlay, 3, false, "Defense/Offense"},
	};
	for(const Case &c : cases)
	{
		control->gameState = c.state;
		inPlay2.cardCount = c.offencePile;
		control->noHuddleDiscard = c.noHuddleDiscard;
		EXPECT_EQ(banner->GetPlayTypeText(), c.text)
			<< static_cast<int>(c.state) << ", pile " << c.offencePile;
	}

	// The loop's last case is still in force, normal play with a pile of 3, so the panel must read
	// "Defense/Offense".
	engine::RoutineHandle show = Start(banner->ShowDialog());
	EXPECT_EQ(TextOf(banner->playersTurnPanel), control->GetTeamName(Players::Player1) + " to play\n");
	EXPECT_EQ(TextOf(banner->playTypePanel), "Defense/Offense");
	EXPECT_EQ(banner->playersTurnPanel->GetComponent<engine::Image>()->color,
		TeamInfo::GetTeamBackgroundColor(TeamInfo::Teams::SanFrancisco, false));
	RunToEnd(show);
}

TEST_F(TeamToPlayNotifyTest, FadesInStaysASecondAndFadesOutByItself)
{
	const double start = engine.Now();
	engine::RoutineHandle show = Start(banner->ShowDialog());
	RunToEnd(show);
	EXPECT_NEAR(engine.Now() - start, 1.5, 0.05) << "fade in, then a second";
	EXPECT_TRUE(Shown());
	runner.RunUntil([&] { return !Shown(); }, 120, "the fade out");
	EXPECT_NEAR(engine.Now() - start, 2., 0.05);
	// Alpha is back at full once the banner is hidden, although the fade took it down.
	EXPECT_FLOAT_EQ(banner->GetObject().GetComponent<engine::CanvasGroup>()->alpha, 1.f);
	EXPECT_FALSE(banner->userRequestClose);
}

TEST_F(TeamToPlayNotifyTest, PickingUpACardWhileItFadesInClosesItOnceAndAtOnce)
{
	const double start = engine.Now();
	engine::RoutineHandle show = Start(banner->ShowDialog());
	runner.RunFor(0.2);
	banner->HideDialog();
	// The second call must neither restart the fade nor lengthen it.
	banner->HideDialog();
	EXPECT_TRUE(banner->userRequestClose);
	runner.RunUntil([&] { return !Shown(); }, 120, "the early fade out");
	// The request comes at 0.2 s and the fade out takes 0.5 s, hence 0.7 instead of 2.
	EXPECT_NEAR(engine.Now() - start, 0.7, 0.05);
	RunToEnd(show);
	// This runs past 1.5 s, when an undisturbed banner would start fading, so a leftover fade
	// would show up.
	runner.RunFor(1.);
	EXPECT_FALSE(Shown());
	EXPECT_FLOAT_EQ(banner->GetObject().GetComponent<engine::CanvasGroup>()->alpha, 1.f);

	// A card picked up while no banner is up closes nothing; the next banner runs its full time.
	banner->HideDialog();
	EXPECT_EQ(control->RunningRoutineCount(), 0u);
	const double second = engine.Now();
	RunToEnd(Start(banner->ShowDialog()));
	EXPECT_TRUE(Shown());
	runner.RunUntil([&] { return !Shown(); }, 120, "the second fade out");
	EXPECT_NEAR(engine.Now() - second, 2., 0.05);
}

}  // namespace
}  // namespace gridiron::test
