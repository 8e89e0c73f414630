// AIDecisionsTest.cpp
// The coach's field-goal and penalty decisions over a small table whose action deck gives the
// chance of the kick: the early kick by chance and drive play, the late kick when the human
// leads by 9 to 11, and both penalty choices by half, score, field position and phase.
#include "ai/AI.h"
#include "core/ActionCardDictionary.h"
#include "core/ActionDeck.h"
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "engine/LogCapture.h"
#include "table/PlayerHand.h"
#include "tests/core/DeckFixture.h"
#include "tests/core/PlayRuleFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

// The computer (Player2) attacks from 20 yards, where its kicker (rating 1) needs a 5: four of
// the five action cards reach it, a chance of 80%.
class AIDecisions : public testing::Test {
protected:
	AIDecisions()
		: cards(MakeFixtureCards(3, [](PlayerCard &card) { card.fieldGoalAttemptNum = 1; }))
		, scene(engine.Scenes().ActiveScene())
		, match({})
		, control(match.control)
		, inPlay(MakeHiddenDeck<Deck>(scene, "player2InPlayDiscards", 6, {}, cards, control))
		, actionDeck(MakeHiddenDeck<ActionDeck>(scene, "actionDeck", 6, {}, cards, control))
		, coach(scene.CreateObject("AI").AddComponent<AI>())
	{
		std::vector<ActionCard> actionCards;
		for(int id = 1; id <= 5; ++id)
		{
			ActionCard card;
			card.cardId = id;
			card.cardName = "Action " + std::to_string(id);
			card.fgCheck = id == 1 ? 0 : 5;
			actionCards.push_back(card);
		}
		actions = std::make_unique<ActionCardDictionary>(actionCards);
		control.playerDictionary = &cards;
		control.actionCardDictionary = actions.get();
		control.player2InPlay = &inPlay;
		control.actionDeck = &actionDeck;
		control.activeTeam = Players::Player1;  // Player2 attacks
		control.player2FieldPosition = 20;
		inPlay.GetObject().SetActive(true);
		actionDeck.GetObject().SetActive(true);
		for(int id = 1; id <= 5; ++id)
			actionDeck.AddCard(id, false);
		coach.gameControl = engine::Ref<GameControl>(control);
	}
	// The computer's hand row with the given number of cards.
	void SetHand(int count)
	{
		if(!hand)
		{
			hand = &scene.CreateObject("Player2Hand").AddComponent<PlayerHand>();
			match.hand2.handRow = hand;
		}
		hand->cards.clear();
		for(int i = 0; i < count; ++i)
		{
			auto &card = hand->GetObject().CreateChild("Card" + std::to_string(i)).AddComponent<DeckCard>();
			card.cardId = 1 + i % 3;
			hand->cards.emplace_back(card);
		}
	}
	void SetInPlay(int count)
	{
		inPlay.DeleteAllCards();
		for(int i = 0; i < count; ++i)
			inPlay.AddCard(1 + i % 3, true);
	}

	engine::LogCapture log;  // the coach's lines for each answer
	engine::Engine engine;
	PlayerCardDictionary cards;
	engine::Scene &scene;
	MatchFixture match;
	GameControl &control;
	Deck &inPlay;
	ActionDeck &actionDeck;
	AI &coach;
	std::unique_ptr<ActionCardDictionary> actions;
	PlayerHand *hand = nullptr;
};

TEST_F(AIDecisions, FieldGoal)
{
	using Choice = MatchCoach::FieldGoalTry;
	struct Case {
		const char *name;
		int inPlayCards;
		int handCards;
		int computerScore;
		int humanScore;
		int half;
		Choice expect;
	};
	const Case cases[] = {
		{"80% on the first play, level", 1, 5, 7, 7, 1, Choice::Yes},
		{"80% on the second play needs above 95%", 2, 5, 7, 7, 1, Choice::No},
		{"trailing by 4", 1, 5, 3, 7, 1, Choice::No},
		{"trailing by 3", 1, 5, 4, 7, 1, Choice::Yes},
		{"only 3 cards in hand", 1, 3, 7, 7, 1, Choice::No},
		{"second half, human leads by 9, last card", 3, 1, 0, 9, 2, Choice::Yes},
		{"second half, human leads by 11, last card", 3, 1, 0, 11, 2, Choice::Yes},
		{"second half, human leads by 12, last card", 3, 1, 0, 12, 2, Choice::No},
		{"first half, human leads by 9, last card", 3, 1, 0, 9, 1, Choice::No},
	};
	for(const Case &c : cases)
	{
		SetInPlay(c.inPlayCards);
		SetHand(c.handCards);
		control.player2Score = c.computerScore;
		control.player1Score = c.humanScore;
		control.half = c.half;
		EXPECT_EQ(coach.ShouldTryFieldGoal(Players::Player2), c.expect) << c.name;
	}
}

TEST_F(AIDecisions, OffensivePenaltyChoice)
{
	using Choice = MatchCoach::OffensivePenaltyOption;
	struct Case {
		const char *name;
		int half;
		int defenceScore;
		int offenceScore;
		int offencePosition;
		int defencePosition;
		GameStates state;
		Choice expect;
	};
	// Player1 defends and chooses; Player2's offence stands at offencePosition.
	const Case cases[] = {
		{"first half at 35", 1, 0, 0, 35, 45, GameStates::NormalPlay, Choice::DefenseYards},
		{"first half at 30", 1, 0, 0, 30, 45, GameStates::NormalPlay, Choice::ResetOffense},
		{"second half, winning", 2, 10, 3, 40, 45, GameStates::NormalPlay, Choice::ResetOffense},
		{"second half, level", 2, 3, 3, 40, 45, GameStates::NormalPlay, Choice::DefenseYards},
		{"last play, defence at 10", 1, 0, 0, 40, 10, GameStates::LastPlayOfHalf, Choice::DefenseYards},
		{"last play, defence at 11", 1, 0, 0, 40, 11, GameStates::LastPlayOfHalf, Choice::ResetOffense},
	};
	for(const Case &c : cases)
	{
		control.half = c.half;
		control.player1Score = c.defenceScore;
		control.player2Score = c.offenceScore;
		control.player2FieldPosition = c.offencePosition;
		control.player1FieldPosition = c.defencePosition;
		control.gameState = c.state;
		EXPECT_EQ(coach.OffensivePenaltyChoice(Players::Player1), c.expect) << c.name;
	}
}

TEST(AIDecisionsRule, DefensivePenaltyChoice)
{
	using Choice = MatchCoach::DefensivePenaltyOption;
	EXPECT_EQ(AI::DefensivePenaltyRule(10), Choice::OffenseYards);
	EXPECT_EQ(AI::DefensivePenaltyRule(11), Choice::RunPlay);
	EXPECT_EQ(AI::DefensivePenaltyRule(-3), Choice::OffenseYards);
}

}  // namespace
}  // namespace gridiron::test
