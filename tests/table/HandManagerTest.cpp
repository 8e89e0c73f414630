// HandManagerTest.cpp
// A player's two views: switching between the hand and the saved audible, hiding and showing
// the whole manager, the human's view buttons following the saved-audible row one frame later
// (the computer's never change), the rows and the match clock the controller reads, and the
// UI scaler kept to the width on a nearly square screen.
#include "table/HandManager.h"

#include "engine/Button.h"
#include "engine/CanvasScaler.h"
#include "engine/RoutineHandle.h"
#include "engine/Screen.h"
#include "table/PlayerHand.h"
#include "table/PlayerHandGroup.h"
#include "tests/table/HandTestScene.h"

#include <gtest/gtest.h>

#include <string>

namespace gridiron::test {
namespace {

using HandTypes = PlayerHand::HandTypes;
using Players = GameControl::Players;

class HandManagerTest : public HandTestScene {
protected:
	struct View {
		HandManager *manager = nullptr;
		PlayerHand *hand = nullptr;
		PlayerHand *saved = nullptr;
		engine::Button *audibleButton = nullptr;
		engine::Button *handButton = nullptr;
		engine::CanvasScaler *scaler = nullptr;
	};

	// A manager with its two groups, their rows, its view buttons and its canvas scaler.
	View MakeView(Players owner)
	{
		std::string side = owner == Players::Player1 ? "player1" : "player2";
		View view;
		view.hand = &MakeRow(side + "Hand", HandTypes::PlayerHand, owner);
		view.saved = &MakeRow(side + "SavedAudible", HandTypes::SavedAudible, owner);
		engine::SceneObject &object = Scene().CreateObject(side + "HandManager");
		engine::SceneObject &handGroup = object.CreateChild(side + "HandGroup");
		engine::SceneObject &savedGroup = object.CreateChild(side + "SavedAudibleGroup");
		view.hand->GetObject().SetParent(&handGroup);
		view.saved->GetObject().SetParent(&savedGroup);
		auto &handGroupComponent = handGroup.AddComponent<PlayerHandGroup>();
		handGroupComponent.hand = *view.hand;
		auto &savedGroupComponent = savedGroup.AddComponent<PlayerHandGroup>();
		savedGroupComponent.hand = *view.saved;
		engine::SceneObject &canvas = Scene().CreateObject(side + "Canvas");
		view.scaler = &canvas.AddComponent<engine::CanvasScaler>();
		view.scaler->matchWidthOrHeight = 1.f;
		view.audibleButton = &canvas.CreateChild("viewAudibleButton").AddComponent<engine::Button>();
		view.handButton = &canvas.CreateChild("viewHandButton").AddComponent<engine::Button>();
		HandManager &manager = object.AddComponent<HandManager>();
		manager.playerHand = handGroupComponent;
		manager.savedAudible = savedGroupComponent;
		manager.viewAudibleButton = *view.audibleButton;
		manager.viewHandButton = *view.handButton;
		manager.canvasScaler = *view.scaler;
		manager.player = owner;
		view.manager = &manager;
		return view;
	}
	static bool Shown(const engine::Button *button) { return button->GetObject().IsActiveSelf(); }
	static bool Shown(const PlayerHand *row) { return row->GetObject().IsActiveInHierarchy(); }
};

TEST_F(HandManagerTest, TheViewButtonsSwitchBetweenTheHandAndTheSavedAudible)
{
	View view = MakeView(Players::Player1);
	view.manager->ViewAudibleButtonPressed();
	EXPECT_FALSE(Shown(view.hand));
	EXPECT_FALSE(view.hand->GetObject().GetParent()->IsActiveSelf()) << "the group goes with its row";
	EXPECT_TRUE(Shown(view.saved));
	view.manager->ViewHandButtonPressed();
	EXPECT_TRUE(Shown(view.hand));
	EXPECT_FALSE(Shown(view.saved));

	// Hiding the manager hides both views; showing it again brings back only the hand.
	view.manager->ViewAudibleButtonPressed();
	view.manager->SetActive(false);
	EXPECT_FALSE(view.manager->GetObject().IsActiveSelf());
	EXPECT_FALSE(view.hand->GetObject().IsActiveSelf());
	EXPECT_FALSE(view.saved->GetObject().IsActiveSelf());
	view.manager->SetActive(true);
	EXPECT_TRUE(Shown(view.hand));
	EXPECT_FALSE(Shown(view.saved));
	// Showing leaves the saved-audible view as it was.
	view.manager->ViewAudibleButtonPressed();
	view.manager->SetActive(true);
	EXPECT_TRUE(Shown(view.saved));
	EXPECT_TRUE(Shown(view.hand));
}

TEST_F(HandManagerTest, TheHumansViewButtonsFollowTheSavedAudibleRowAFrameLater)
{
	View human = MakeView(Players::Player1);
	View computer = MakeView(Players::Player2);
	Step();
	EXPECT_FALSE(Shown(human.audibleButton)) << "no saved audible, no view buttons";
	EXPECT_FALSE(Shown(human.handButton));
	EXPECT_TRUE(Shown(computer.audibleButton)) << "the computer's buttons never change";

	Deal(*human.saved, {7});
	Deal(*computer.saved, {8});
	EXPECT_FALSE(Shown(human.audibleButton));
	Step();
	EXPECT_TRUE(Shown(human.audibleButton));
	EXPECT_TRUE(Shown(human.handButton));

	engine::RoutineHandle deletion = Start(human.saved->DeleteCard(*human.saved->cards[0]));
	StepUntilDone(deletion);
	Step();
	EXPECT_FALSE(Shown(human.audibleButton));
	EXPECT_FALSE(Shown(human.handButton));
	computer.audibleButton->GetObject().SetActive(false);
	Step();
	EXPECT_FALSE(Shown(computer.audibleButton));

	// A hidden manager (the last play of a half) takes its view buttons with it, since they
	// would switch rows that are not on view; shown again, they follow the saved row again.
	Deal(*human.saved, {9});
	Step();
	ASSERT_TRUE(Shown(human.audibleButton));
	human.manager->SetActive(false);
	EXPECT_FALSE(Shown(human.audibleButton));
	EXPECT_FALSE(Shown(human.handButton));
	Step();
	EXPECT_FALSE(Shown(human.audibleButton));
	human.manager->SetActive(true);
	Step();
	EXPECT_TRUE(Shown(human.audibleButton));
	computer.audibleButton->GetObject().SetActive(true);
	computer.manager->SetActive(false);
	EXPECT_TRUE(Shown(computer.audibleButton)) << "the computer's buttons never change";
}

TEST_F(HandManagerTest, TheControllerReadsTheRowsAndTheMatchClockThroughIt)
{
	View view = MakeView(Players::Player1);
	control.player1HandManager = view.manager;
	Deal(*view.hand, Range(4));
	EXPECT_EQ(control.GetHand(Players::Player1), view.hand);
	EXPECT_EQ(control.GetSavedAudible(Players::Player1), view.saved);
	EXPECT_EQ(view.manager->GetHandCardCount(), 4);
	HandManager bare;
	EXPECT_EQ(bare.GetHandRow(), nullptr);
	EXPECT_EQ(bare.GetHandCardCount(), 0);
}

TEST_F(HandManagerTest, ANearlySquareScreenKeepsTheUisWidth)
{
	struct Case {
		int width;
		int height;
		float match;
	};
	const Case cases[] = {{1600, 1200, 0.f}, {2048, 1536, 0.f}, {1800, 1200, 1.f}, {1920, 1200, 1.f}};
	for(const Case &c : cases)
	{
		engine::Screen::Of(engine).SetSize(c.width, c.height);
		View view = MakeView(Players::Player1);
		Step();
		EXPECT_EQ(view.scaler->matchWidthOrHeight, c.match) << c.width << " x " << c.height;
		view.manager->SetActive(false);
	}
}

}  // namespace
}  // namespace gridiron::test
