// GameControlFieldGoalsTest.cpp
// The field-goal queries over a small table: the target number by field position, the chance
// and the needed draw over the action cards left in the deck (kicker rating, distance, the
// defensive kick's distance, overtime, an empty pile or deck), and the automatic try.
#include "core/ActionCardDictionary.h"
#include "core/ActionDeck.h"
#include "core/Deck.h"
#include "core/GameControl.h"
#include "tests/core/DeckFixture.h"
#include "tests/core/PlayRuleFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

constexpr int kKicker = 1;

// Player1 kicks with card 1 on top of a real in-play deck; the action deck holds one action
// card per fgCheck given, ids from 1.
class FieldGoalQueries : public testing::Test {
protected:
	FieldGoalQueries()
		: cards(MakeFixtureCards(3))
		, scene(engine.Scenes().ActiveScene())
		, match({})
		, control(match.control)
		, inPlay(MakeHiddenDeck<Deck>(scene, "player1InPlayDiscards", 6, {}, cards, control))
		, actionDeck(MakeHiddenDeck<ActionDeck>(scene, "actionDeck", 12, {}, cards, control))
	{
		control.playerDictionary = &cards;
		control.player1InPlay = &inPlay;
		control.actionDeck = &actionDeck;
		control.activeTeam = Players::Player2;  // Player1 on offence
		inPlay.GetObject().SetActive(true);
		actionDeck.GetObject().SetActive(true);
		inPlay.AddCard(kKicker, true);
	}

	// The dictionary is replaced in place: the slots and the controller keep its address.
	void SetKicker(int rating)
	{
		cards = MakeFixtureCards(3, [rating](PlayerCard &card) {
			if(card.cardId == kKicker)
				card.fieldGoalAttemptNum = rating;
		});
	}
	void SetActionDeck(const std::vector<int> &fgChecks)
	{
		std::vector<ActionCard> actionCards;
		actionDeck.DeleteAllCards();
		for(std::size_t i = 0; i < fgChecks.size(); ++i)
		{
			ActionCard card;
			card.cardId = static_cast<int>(i) + 1;
			card.cardName = "Action " + std::to_string(card.cardId);
			card.fgCheck = fgChecks[i];
			actionCards.push_back(card);
			actionDeck.AddCard(card.cardId, false);
		}
		actions = std::make_unique<ActionCardDictionary>(actionCards);
		control.actionCardDictionary = actions.get();
	}

	engine::Engine engine;
	PlayerCardDictionary cards;
	engine::Scene &scene;
	MatchFixture match;
	GameControl &control;
	Deck &inPlay;
	ActionDeck &actionDeck;
	std::unique_ptr<ActionCardDictionary> actions;
};

TEST_F(FieldGoalQueries, TargetNumberByFieldPosition)
{
	for(auto [position, target] :
		std::vector<std::pair<int, int>>{{40, 10}, {35, 9}, {20, 6}, {5, 3}, {4, 2}, {1, 2}})
	{
		control.player1FieldPosition = position;
		EXPECT_EQ(control.GetFGTargetNum(Players::Player1), target) << position;
	}
}

TEST_F(FieldGoalQueries, ChanceAndNeededDraw)
{
	struct Case {
		const char *name;
		int position;
		int rating;
		std::vector<int> fgChecks;
		float chance;
		int needed;
	};
	const std::vector<Case> cases = {
		// A rating at or above the target: every card that is not a block succeeds.
		{"rating above target", 20, 9, {0, 1, 5}, 200.f / 3.f, 0},
		{"needs 4", 20, 2, {0, 3, 4, 9}, 50.f, 4},
		{"needs 8, none reach it", 40, 2, {0, 3, 7, 7}, 0.f, 8},
		{"at 44 still in range", 44, 0, {9, 10, 11, 12}, 75.f, 10},
		{"at 45 out of range", 45, 10, {9, 10}, 0.f, 0},
		{"empty action deck", 20, 2, {}, 0.f, 4},
	};
	for(const Case &c : cases)
	{
		control.player1FieldPosition = c.position;
		SetKicker(c.rating);
		SetActionDeck(c.fgChecks);
		int needed = -1;
		EXPECT_FLOAT_EQ(control.GetFGChanceOfSuccess(Players::Player1, false, needed), c.chance) << c.name;
		EXPECT_EQ(needed, c.needed) << c.name;
		EXPECT_FLOAT_EQ(control.GetFGChanceOfSuccess(Players::Player1, false), c.chance) << c.name;
	}
}

TEST_F(FieldGoalQueries, NoChanceInOvertimeOrWithoutKicker)
{
	control.player1FieldPosition = 10;
	SetKicker(5);
	SetActionDeck({5, 5});
	int needed = -1;
	control.gameState = GameStates::Overtime;
	EXPECT_EQ(control.GetFGChanceOfSuccess(Players::Player1, false, needed), 0.f);
	EXPECT_EQ(needed, 0);
	control.gameState = GameStates::NormalPlay;
	inPlay.DeleteAllCards();
	needed = -1;
	EXPECT_EQ(control.GetFGChanceOfSuccess(Players::Player1, false, needed), 0.f);
	EXPECT_EQ(needed, 0);
}

// A defensive kick is measured from the other team's (the offence's) position.
TEST_F(FieldGoalQueries, DefensiveKickUsesTheOffencePosition)
{
	control.player1FieldPosition = 45;
	control.player2FieldPosition = 10;
	SetKicker(1);
	SetActionDeck({2, 3, 4});
	int needed = -1;
	EXPECT_FLOAT_EQ(control.GetFGChanceOfSuccess(Players::Player1, true, needed), 200.f / 3.f);
	EXPECT_EQ(needed, 3);
	EXPECT_EQ(control.GetFGChanceOfSuccess(Players::Player1, false), 0.f);
}

TEST_F(FieldGoalQueries, AutomaticTry)
{
	struct Case {
		int inPlayCards;
		int handCards;
		GameStates state;
		bool automatic;
	};
	for(const Case &c : std::vector<Case>{{4, 5, GameStates::NormalPlay, true},
			{3, 5, GameStates::NormalPlay, false}, {1, 0, GameStates::NormalPlay, true},
			{4, 0, GameStates::Overtime, false}, {2, 1, GameStates::LastPlayOfHalf, false}})
	{
		match.inPlay2.cardCount = 0;
		inPlay.DeleteAllCards();
		for(int i = 0; i < c.inPlayCards; ++i)
			inPlay.AddCard(1 + i % 3, true);
		match.hand1.handCards = c.handCards;
		control.gameState = c.state;
		EXPECT_EQ(control.isAutomaticFGTry(), c.automatic)
			<< c.inPlayCards << " in play, " << c.handCards << " in hand";
	}
}

}  // namespace
}  // namespace gridiron::test
