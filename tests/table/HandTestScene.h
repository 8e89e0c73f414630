// HandTestScene.h
// The small table the row tests play on: an engine with a memory store and a 1600 x 1000
// screen, a main camera 28 units high (44.8 wide), a match controller that hosts the long
// routines, twenty fixture player cards whose defensive play runs Run, Pass, Maul by id, and
// a hidden card template 4 wide and 6 high, so one slot is 5 units. Rows are made in code;
// a scrolling row gets a swipe bar (a child of the row, 10 wide at scale 1, below the cards)
// and two solid bumpers 2 wide beside it. The row names are those proposed for the match
// table.
#pragma once

#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "core/ObjectAnimator.h"
#include "core/PlayerCard.h"
#include "core/PlayerCardDictionary.h"
#include "core/TeamDeckCard.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/MemoryStore.h"
#include "engine/QuadRenderer.h"
#include "engine/RigidBody.h"
#include "engine/RoutineHandle.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Task.h"
#include "engine/Vec3.h"
#include "table/PlayerHand.h"
#include "table/PlayerHandSwipe.h"
#include "tests/core/DeckFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gridiron::test {

// The scene-object names of the table's rows; they prefix the stored keys.
namespace rowNames {
inline constexpr const char *kPlayer1Hand = "player1Hand";
inline constexpr const char *kPlayer2Hand = "player2Hand";
inline constexpr const char *kPlayer1SavedAudible = "player1SavedAudible";
inline constexpr const char *kPlayer2SavedAudible = "player2SavedAudible";
inline constexpr const char *kDraftPool1 = "draftPool1";
inline constexpr const char *kDraftPool2 = "draftPool2";
inline constexpr const char *kDraftDiscards = "draftDiscards";
inline constexpr const char *kInjuryDraftPool = "injuryDraftPool";
}  // namespace rowNames

// The defensive play type of fixture card id: Run, Pass, Maul, Run, ... from id 1 on.
inline PlayerCard::PlayType FixtureDefenceOf(int id)
{
	switch(id % 3)
	{
	case 1:
		return PlayerCard::PlayType::Run;
	case 2:
		return PlayerCard::PlayType::Pass;
	default:
		return PlayerCard::PlayType::Maul;
	}
}

inline PlayerCardDictionary MakeRowFixtureCards(int count = 20)
{
	return MakeFixtureCards(count,
		[](PlayerCard &card) { card.defensivePlays.defensivePlayType = FixtureDefenceOf(card.cardId); });
}

class HandTestScene : public testing::Test {
protected:
	static constexpr double kFrame = 1. / 60.;
	static constexpr float kCardWidth = 4.f;
	static constexpr float kCardHeight = 6.f;
	static constexpr float kSlot = kCardWidth + PlayerHand::spaceBetweenCards;
	static constexpr float kCameraSize = 14.f;
	static constexpr float kViewWidth = 2.f * kCameraSize * 1.6f;
	static constexpr float kBumperWidth = 2.f;

	// The parts a scrolling row is given.
	struct SwipeParts {
		engine::SceneObject *bar = nullptr;
		engine::SceneObject *left = nullptr;
		engine::SceneObject *right = nullptr;
	};

	HandTestScene()
		: quietLog(std::make_unique<engine::LogCapture>())
		, cameraObject(Scene().CreateObject("Main Camera"))
		, camera(cameraObject.AddComponent<engine::Camera>())
		, table(Scene().CreateObject("Table"))
		, control(table.AddComponent<GameControl>())
		, dictionary(MakeRowFixtureCards())
		, templateObject(Scene().CreateObject("CardTemplate"))
		, cardTemplate(templateObject.AddComponent<TeamDeckCard>())
	{
		engine.SetThrowOnUnhandledFailure(true);
		engine.SetStore(std::make_unique<engine::MemoryStore>());
		engine::Screen::Of(engine).SetSize(1600, 1000);
		cameraObject.SetLocalPosition({0.f, 0.f, -10.f});
		camera.SetOrthographicSize(kCameraSize);
		templateObject.SetActive(false);
		templateObject.SetLayer("Cards");
		cardTemplate.cardDictionary = &dictionary;
		cardTemplate.movementAllowed = true;
		auto &quad = templateObject.AddComponent<engine::QuadRenderer>();
		quad.width = kCardWidth;
		quad.height = kCardHeight;
		templateObject.AddComponent<ObjectAnimator>();
		templateObject.AddComponent<engine::BoxCollider>(
			engine::Vec3{}, engine::Vec3{kCardWidth, kCardHeight, 0.1f});
	}

	engine::Scene &Scene() { return engine.Scenes().ActiveScene(); }

	// A row of the kind under the scene root, wired to the controller, the dictionary and the
	// template, and started (one frame).
	template <class Kind = PlayerHand>
	Kind &MakeRow(const std::string &name, PlayerHand::HandTypes type = PlayerHand::HandTypes::PlayerHand,
		GameControl::Players owner = GameControl::Players::Player1)
	{
		Kind &row = Scene().CreateObject(name).template AddComponent<Kind>();
		row.handType = type;
		row.player = owner;
		row.gameControl = control;
		row.playerDictionary = &dictionary;
		row.cardTemplate = cardTemplate;
		engine.Step(kFrame);
		return row;
	}

	// The scroll body, the fling, the swipe bar (hidden until needed) and the bumpers of a row.
	SwipeParts AddSwipeParts(PlayerHand &row)
	{
		engine::SceneObject &object = row.GetObject();
		object.AddComponent<engine::RigidBody>();
		engine::SceneObject &bar = object.CreateChild(object.GetName() + "SwipeBar");
		bar.SetLocalPosition({0.f, 7.3f, 0.f});
		auto &barQuad = bar.AddComponent<engine::QuadRenderer>();
		barQuad.width = 10.f;
		barQuad.height = 1.f;
		bar.AddComponent<engine::BoxCollider>(engine::Vec3{}, engine::Vec3{10.f, 1.f, 0.1f}, true);
		bar.SetActive(false);
		SwipeParts parts{&bar, &MakeBumper(object.GetName() + "LeftBumper", row),
			&MakeBumper(object.GetName() + "RightBumper", row)};
		object.AddComponent<PlayerHandSwipe>().swipeBar = bar;
		row.swipeBar = bar;
		row.leftSwipeBumper = *parts.left;
		row.rightSwipeBumper = *parts.right;
		return parts;
	}

	// A deck of `slots` slots one unit apart, at the position.
	Deck &MakeDeck(const std::string &name, int slots, engine::Vec3 position = {})
	{
		Deck &deck = MakeHiddenDeck(Scene(), name, slots, position, dictionary, control);
		deck.GetObject().SetActive(true);
		return deck;
	}

	engine::RoutineHandle Start(engine::Task<> task) { return control.StartRoutine(std::move(task), "test"); }
	// Awaits the task and keeps the message of what it threw.
	static engine::Task<> Catching(engine::Task<> task, std::string &what)
	{
		try
		{
			co_await task;
		}
		catch(const std::exception &error)
		{
			what = error.what();
		}
	}
	// A deal without animation, which ends in the frame it starts.
	void Deal(PlayerHand &row, std::vector<int> ids, bool showFaceUp = true)
	{
		engine::RoutineHandle deal = Start(row.ReceiveDeal(std::move(ids), false, showFaceUp));
		ASSERT_TRUE(deal.IsDone());
	}
	// Ids 1 to n.
	static std::vector<int> Range(int n)
	{
		std::vector<int> ids;
		for(int id = 1; id <= n; ++id)
			ids.push_back(id);
		return ids;
	}

	// The cards' ids and local x in slots, in the list's current order, without sorting.
	static std::vector<int> ListIds(const PlayerHand &row)
	{
		std::vector<int> ids;
		for(const auto &card : row.cards)
			ids.push_back(card->cardId);
		return ids;
	}
	static std::vector<float> ListSlots(const PlayerHand &row)
	{
		std::vector<float> xs;
		for(const auto &card : row.cards)
			xs.push_back(card->GetObject().LocalPosition().x / kSlot);
		return xs;
	}
	// The ids from left to right, through the row's own positional query.
	static std::vector<int> LeftToRight(PlayerHand &row)
	{
		std::vector<int> ids;
		for(int position = 1; position <= row.GetCardCount(); ++position)
			ids.push_back(row.GetCardAtPosition(position).cardId);
		return ids;
	}
	static void ExpectSlots(
		const std::vector<float> &actual, const std::vector<float> &expected, const std::string &what)
	{
		ASSERT_EQ(actual.size(), expected.size()) << what;
		for(std::size_t i = 0; i < actual.size(); ++i)
			EXPECT_NEAR(actual[i], expected[i], 1e-4) << what << ", card " << i;
	}

	void Step(int frames = 1, double dt = kFrame)
	{
		for(int i = 0; i < frames; ++i)
			engine.Step(dt);
	}
	// Steps until the routine is done, within a budget; returns the frames stepped.
	int StepUntilDone(const engine::RoutineHandle &handle, int budget = 2000)
	{
		return test::StepUntilDone(engine, handle, kFrame, budget);
	}

	// Keeps the rows' diagnostic lines out of the test output.
	std::unique_ptr<engine::LogCapture> quietLog;
	engine::Engine engine;
	engine::SceneObject &cameraObject;
	engine::Camera &camera;
	engine::SceneObject &table;
	GameControl &control;
	PlayerCardDictionary dictionary;
	engine::SceneObject &templateObject;
	TeamDeckCard &cardTemplate;

private:
	// A bumper beside the row, at the cards' world height.
	engine::SceneObject &MakeBumper(const std::string &name, const PlayerHand &row)
	{
		engine::SceneObject &bumper = Scene().CreateObject(name);
		bumper.SetLocalPosition({0.f, row.GetObject().WorldPosition().y + 11.3f, 0.f});
		auto &quad = bumper.AddComponent<engine::QuadRenderer>();
		quad.width = kBumperWidth;
		quad.height = 10.f;
		bumper.AddComponent<engine::BoxCollider>(engine::Vec3{}, engine::Vec3{kBumperWidth, 10.f, 1.f});
		bumper.SetActive(false);
		return bumper;
	}
};

}  // namespace gridiron::test
