// HandSceneTest.cpp
// The rows as scene content: a table file with the camera, player 1's hand manager with both
// views, the scroll parts, the draft rows and a view button per view loads with every field
// the rows register, frames and starts in order, and a fourteen-card deal shows the swipe bar
// and the bumpers; the view buttons switch the views through their bound handlers.
#include "table/HandManager.h"

#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/CanvasScaler.h"
#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/MemoryStore.h"
#include "engine/RoutineHandle.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Screen.h"
#include "table/DraftDiscards.h"
#include "table/DraftPool.h"
#include "table/InjuryDraftPool.h"
#include "table/PlayerHand.h"
#include "table/PlayerHandGroup.h"
#include "table/PlayerHandSwipe.h"
#include "tests/table/HandTestScene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

std::string ReadFixture(const std::string &name)
{
	std::ifstream in(std::string(GRIDIRON_SOURCE_DIR) + "/tests/table/fixtures/" + name);
	std::stringstream text;
	text << in.rdbuf();
	return text.str();
}

template <class T>
T &Get(const engine::Scene &scene, const std::string &path)
{
	engine::SceneObject *object = scene.Find(path, true);
	EXPECT_NE(object, nullptr) << path;
	T *component = object ? object->GetComponent<T>() : nullptr;
	EXPECT_NE(component, nullptr) << path;
	return *component;
}

TEST(HandSceneTest, TheTableFileWiresTheRowsAndAFourteenCardDealShowsTheBar)
{
	engine::LogCapture quiet;
	engine::Engine engine;
	engine.SetThrowOnUnhandledFailure(true);
	engine.SetStore(std::make_unique<engine::MemoryStore>());
	engine::Screen::Of(engine).SetSize(1800, 1200);
	std::unique_ptr<engine::Scene> loaded =
		engine::SceneLoader(GRIDIRON_SOURCE_DIR)
			.LoadText(engine, "RowsTable", ReadFixture("rowsTable.json"), "rowsTable.json");
	engine::Scene *scene = loaded.get();
	engine.Scenes().SetSceneFactory(
		[&loaded](engine::Engine &, const std::string &) { return std::move(loaded); });
	engine.Scenes().LoadScene("RowsTable");
	// The scene becomes active at the end of the first frame and starts in the second.
	engine.Step(0.);
	engine.Step(0.);

	// Framed on waking, before the rows started: 1.5 is shown as 1.6 with bars.
	const engine::Camera &camera = Get<engine::Camera>(*scene, "Main Camera");
	EXPECT_NEAR(camera.Viewport().height, 1.5f / 1.6f, 1e-6);
	PlayerHand &hand = Get<PlayerHand>(*scene, "player1HandManager/player1HandGroup/player1Hand");
	PlayerHand &saved =
		Get<PlayerHand>(*scene, "player1HandManager/player1SavedAudibleGroup/player1SavedAudible");
	EXPECT_NEAR(hand.screenWidth, 44.8f, 1e-3);
	EXPECT_FLOAT_EQ(hand.GetObject().LocalPosition().y, -11.f);
	EXPECT_EQ(hand.handType, PlayerHand::HandTypes::PlayerHand);
	EXPECT_EQ(hand.player, GameControl::Players::Player1);
	EXPECT_EQ(saved.handType, PlayerHand::HandTypes::SavedAudible);
	EXPECT_EQ(hand.normalPlayTarget.Get(), scene->Find("normalPlayTarget"));
	EXPECT_EQ(hand.GetObject().GetComponent<PlayerHandSwipe>()->swipeBar.Get(), hand.swipeBar.Get());
	EXPECT_NE(dynamic_cast<DraftPool *>(&Get<PlayerHand>(*scene, "draftPool1")), nullptr);
	EXPECT_NE(dynamic_cast<InjuryDraftPool *>(&Get<PlayerHand>(*scene, "injuryDraftPool")), nullptr);
	EXPECT_NE(dynamic_cast<DraftDiscards *>(&Get<PlayerHand>(*scene, "draftDiscards")), nullptr);
	EXPECT_FLOAT_EQ(scene->Find("draftPool1")->WorldPosition().y, 4.f) << "draft rows keep their height";
	EXPECT_EQ(Get<engine::CanvasScaler>(*scene, "player1HandCanvas").matchWidthOrHeight, 1.f);

	// What the table's builder sets in code: the controller and the card dictionary.
	GameControl &control = scene->CreateObject("GameControl").AddComponent<GameControl>();
	PlayerCardDictionary cards = MakeRowFixtureCards();
	for(PlayerHand *row : {&hand, &saved})
	{
		row->gameControl = control;
		row->playerDictionary = &cards;
	}
	HandManager &manager = Get<HandManager>(*scene, "player1HandManager");
	control.player1HandManager = &manager;

	std::vector<int> ids;
	for(int id = 1; id <= 14; ++id)
		ids.push_back(id);
	engine::RoutineHandle deal = control.StartRoutine(hand.ReceiveDealSorted(ids, true, true));
	for(int i = 0; i < 200 && !deal.IsDone(); ++i)
		engine.Step(1. / 60.);
	ASSERT_TRUE(deal.IsDone());
	EXPECT_EQ(control.GetHandManager(GameControl::Players::Player1)->GetHandCardCount(), 14);
	engine::SceneObject &bar = *hand.swipeBar;
	EXPECT_TRUE(bar.IsActiveInHierarchy());
	EXPECT_FLOAT_EQ(bar.LocalScale().x, 14.f * 5.f / 10.f);
	EXPECT_TRUE(hand.leftSwipeBumper->IsActiveSelf());
	EXPECT_NEAR(hand.rightSwipeBumper->LocalPosition().x, 44.8f / 2.f + (70.f - 44.8f), 1e-3);
	EXPECT_NEAR(hand.GetObject().LocalPosition().x, 0.f, 1e-4) << "the row stays centred";

	// The human's view buttons appear with a saved audible and switch the views.
	auto &audibleButton = Get<engine::Button>(*scene, "player1HandCanvas/viewAudibleButton");
	auto &handButton = Get<engine::Button>(*scene, "player1HandCanvas/viewHandButton");
	EXPECT_FALSE(audibleButton.GetObject().IsActiveSelf());
	engine::RoutineHandle save = control.StartRoutine(saved.AddCard(3, false, true));
	EXPECT_TRUE(save.IsDone());
	engine.Step(1. / 60.);
	ASSERT_TRUE(audibleButton.GetObject().IsActiveInHierarchy());
	EXPECT_TRUE(audibleButton.Press());
	EXPECT_FALSE(hand.GetObject().IsActiveInHierarchy());
	EXPECT_TRUE(saved.GetObject().IsActiveInHierarchy());
	EXPECT_TRUE(handButton.Press());
	EXPECT_TRUE(hand.GetObject().IsActiveInHierarchy());
	EXPECT_FALSE(saved.GetObject().IsActiveInHierarchy());
}

}  // namespace
}  // namespace gridiron::test
