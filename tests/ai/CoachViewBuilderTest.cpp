// CoachViewBuilderTest.cpp
// The coach's view filled from a controller and a small table: hands and saved-audible rows in
// card-list order, the team deck's shown slots bottom first, the saved-audible pile's top card,
// the counts and values of each side, the threat and the controller's own answers; a table
// missing its piles and rows reads as empty.
#include "ai/CoachViewBuilder.h"

#include "core/ActionCardDictionary.h"
#include "core/ActionDeck.h"
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/TeamDeck.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "table/OpponentOffensiveThreat.h"
#include "table/PlayerHand.h"
#include "tests/core/DeckFixture.h"
#include "tests/core/PlayRuleFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

// Builds a small table in a live engine scene and hangs it on a match's controller, the one input
// CoachViewBuilder::Build takes. Row and Pile make the hands and decks as scene objects, and each
// test points the controller or a hand at them before building the view. The first test gives the
// two sides different values, so that a field read from the wrong side or place shows up; the
// second builds from a separate match whose hand managers and piles are taken away.
class CoachViewBuilderTable : public testing::Test {
protected:
	CoachViewBuilderTable()
		: cards(MakeFixtureCards(12, [](PlayerCard &card) { card.fieldGoalAttemptNum = 1; }))
		, scene(engine.Scenes().ActiveScene())
		, match({})
		, control(match.control)
	{
		control.playerDictionary = &cards;
	}

	// The order of the ids becomes the order of the row's card list. The scene object holds the
	// row, so tests can keep its address in a hand for as long as the scene lives.
	PlayerHand &Row(const std::string &name, const std::vector<int> &ids)
	{
		engine::SceneObject &object = scene.CreateObject(name);
		auto &row = object.AddComponent<PlayerHand>();
		for(int id : ids)
		{
			auto &card = object.CreateChild(name + std::to_string(id)).AddComponent<DeckCard>();
			card.cardId = id;
			row.cards.emplace_back(card);
		}
		return row;
	}

	// Ids are added bottom first, so the last one ends up on top: {10, 11} has 11 as its top card.
	// Kind picks the deck class, as the team deck and action deck have their own.
	template <class Kind>
	Kind &Pile(const std::string &name, const std::vector<int> &ids)
	{
		Kind &deck = MakeHiddenDeck<Kind>(scene, name, 6, {}, cards, control);
		deck.GetObject().SetActive(true);
		for(int id : ids)
			deck.AddCard(id, false);
		return deck;
	}

	// Members are initialised in this order whatever the constructor's list says. The scene
	// reference needs the engine, and the control reference needs the match, so neither pair may
	// be swapped.
	engine::Engine engine;
	PlayerCardDictionary cards;
	engine::Scene &scene;
	MatchFixture match;
	GameControl &control;
};

TEST_F(CoachViewBuilderTable, CopiesWhatTheCoachReads)
{
	// Player2's hand was dealt 7, then 3, then 5; its team deck shows slots 0 and 2.
	match.hand2.handRow = &Row("Player2Hand", {7, 3, 5});
	match.hand2.savedAudibleRow = &Row("Player2SavedAudible", {9});
	match.hand1.handRow = &Row("Player1Hand", {1, 2});
	TeamDeck &deck2 = Pile<TeamDeck>("player2Deck", {4, 6, 8});
	// Hiding the middle slot must drop card 6 from the view and leave {4, 8}, though the card is
	// still in the pile.
	deck2.cards[1]->SetActive(false);
	control.player2Deck = &deck2;
	Deck &saved1 = Pile<Deck>("player1SavedAudibleDeck", {10, 11});
	control.player1SavedAudibleDeck = &saved1;
	// This one card gives the coach's in-play count of 1 and is also the kicker behind the
	// field-goal chance.
	Deck &inPlay2 = Pile<Deck>("player2InPlay", {12});
	control.player2InPlay = &inPlay2;
	ActionDeck &actions = Pile<ActionDeck>("actionDeck", {1, 2});
	ActionCard good;
	good.cardId = 1;
	good.fgCheck = 5;
	// Copying the first card leaves the two differing only in id and fgCheck, so just one of them
	// can make the kick.
	ActionCard bad = good;
	bad.cardId = 2;
	bad.fgCheck = 0;
	ActionCardDictionary actionCards({good, bad});
	control.actionDeck = &actions;
	control.actionCardDictionary = &actionCards;
	auto &threat = scene.CreateObject("threat").AddComponent<OpponentOffensiveThreat>();
	threat.cardId = 2;
	control.opponentOffensiveThreat = &threat;
	control.player1FieldPosition = 30;
	control.player2FieldPosition = 20;
	// Kept different from the current position of 30, so that reading one for the other would
	// fail.
	control.player1PrePlayFieldPosition = 33;
	control.player1Score = 7;
	control.player2Score = 3;
	control.player2AudibleCnt = 2;
	control.SetPrevOffensivePlay(Players::Player1, PlayType::Pass);
	control.half = 2;
	control.numCardsSinceOffTD = -1;
	match.inPlay1.cardCount = 2;

	// The view is a copy of the state at this moment, so everything above has to be set first.
	const CoachView view = CoachViewBuilder::Build(control);
	const CoachView::Side &coach = view.Of(Players::Player2);
	const CoachView::Side &human = view.Of(Players::Player1);
	EXPECT_EQ(view.cards, &cards);
	// The ids are out of numeric order on purpose: a sorted hand would read 3, 5, 7.
	EXPECT_EQ(coach.hand, (std::vector<int>{7, 3, 5}));
	EXPECT_EQ(coach.savedAudibleRow, (std::vector<int>{9}));
	EXPECT_EQ(coach.teamDeck, (std::vector<int>{4, 8}));
	EXPECT_EQ(coach.inPlayCount, 1);
	EXPECT_EQ(coach.fieldPosition, 20);
	EXPECT_EQ(coach.score, 3);
	EXPECT_EQ(coach.audibleCount, 2);
	// Kicker 12 (rating 1) from 20 yards needs a 5: one of the two action cards.
	EXPECT_FLOAT_EQ(coach.fieldGoalChance, 50.f);
	EXPECT_EQ(human.hand, (std::vector<int>{1, 2}));
	EXPECT_EQ(human.savedAudibleDeckCount, 2);
	EXPECT_EQ(human.savedAudibleDeckTop, 11);
	EXPECT_EQ(human.inPlayCount, 2);
	EXPECT_EQ(human.fieldPosition, 30);
	EXPECT_EQ(human.prePlayFieldPosition, 33);
	EXPECT_EQ(human.score, 7);
	EXPECT_EQ(human.prevOffensivePlay, PlayType::Pass);
	EXPECT_EQ(view.activeTeam, Players::Player2);
	EXPECT_EQ(view.gameState, GameStates::NormalPlay);
	EXPECT_EQ(view.gameType, GameType::SoloVsAI);
	EXPECT_EQ(view.half, 2);
	EXPECT_EQ(view.threatCardId, 2);
	EXPECT_EQ(view.numCardsSinceOffTD, -1);
	EXPECT_TRUE(view.defensiveAudiblePossible);
	EXPECT_FALSE(view.tutorialEnabled);
	EXPECT_FALSE(view.lesson30Completed);
	// Reading changed nothing: the hand keeps its order.
	EXPECT_EQ(match.hand2.handRow->cards.front()->cardId, 7);
}

TEST_F(CoachViewBuilderTable, ReadsAMissingTableAsEmpty)
{
	// A match of its own, so nothing made by Row or Pile reaches it. With the hand managers, team
	// deck and in-play pile null, Build has to test each pointer before reading through it.
	MatchFixture bare({});
	bare.control.player1HandManager = nullptr;
	bare.control.player2HandManager = nullptr;
	bare.control.player2Deck = nullptr;
	bare.control.player2InPlay = nullptr;
	const CoachView view = CoachViewBuilder::Build(bare.control);
	EXPECT_TRUE(view.Of(Players::Player2).hand.empty());
	EXPECT_TRUE(view.Of(Players::Player2).teamDeck.empty());
	// An empty pile has no top card and reports -1, whereas a missing threat reads as card id 0.
	EXPECT_EQ(view.Of(Players::Player2).savedAudibleDeckTop, -1);
	EXPECT_EQ(view.Of(Players::Player2).inPlayCount, 0);
	EXPECT_EQ(view.threatCardId, 0);
}

}  // namespace
}  // namespace gridiron::test
