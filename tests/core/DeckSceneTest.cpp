// DeckSceneTest.cpp
// Decks laid out by scene content: the fixture table loads with every deck kind registered,
// its slots start hidden, and decks saved from one load of the scene and restored into a
// fresh load hold the same ids, faces and counts, and the team deck its team.
#include "core/ActionCardDictionary.h"
#include "core/ActionDeck.h"
#include "core/ActionDeckDiscards.h"
#include "core/CardContentLoader.h"
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/InPlayDiscards.h"
#include "core/PlayerCardDictionary.h"
#include "core/TeamDeck.h"
#include "engine/Engine.h"
#include "engine/MemoryStore.h"
#include "engine/RoutineHandle.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "tests/core/DeckTestScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace gridiron::test {
namespace {

constexpr const char *kScene = "DeckTable";

// What a restore must give back of one deck.
struct DeckState {
	int cardCount = 0;
	// Per shown slot: its index, card id, face-up flag and display.
	std::vector<std::tuple<int, int, bool, DeckCard::DisplayType>> slots;

	bool operator==(const DeckState &) const = default;
};

class DeckSceneTest : public testing::Test {
protected:
	DeckSceneTest()
		: content(CardContentLoader::Load(GRIDIRON_SOURCE_DIR "/content"))
		, players(CardContentLoader::MakePlayerCardDictionary(content))
		, actions(CardContentLoader::MakeActionCardDictionary(content))
	{
		engine.SetThrowOnUnhandledFailure(true);
		engine.SetStore(std::make_unique<engine::MemoryStore>());
		engine::SceneLoader(GRIDIRON_SOURCE_DIR "/tests/core/fixtures/decks").Install(engine);
	}

	// Loads the table afresh and hands the slots their dictionaries.
	void LoadTable()
	{
		engine.Scenes().LoadScene(kScene);
		engine.Step(1. / 60.);
		ASSERT_EQ(engine.Scenes().ActiveSceneName(), kScene);
		actionDeck = Find<ActionDeck>(deckNames::kActionDeck);
		discards = Find<ActionDeckDiscards>(deckNames::kActionDeckDiscards);
		teamDeck = Find<TeamDeck>(deckNames::kPlayer1Deck);
		inPlay = Find<InPlayDiscards>(deckNames::kPlayer1InPlayDiscards);
		actionDeck->actionCardDictionary = &actions;
		actionDeck->SetCardDictionary(&actions);
		discards->SetCardDictionary(&actions);
		teamDeck->playerCardDictionary = &players;
		teamDeck->SetCardDictionary(&players);
		inPlay->SetCardDictionary(&players);
	}

	template <class T>
	T *Find(const char *name) const
	{
		engine::SceneObject *object = engine.Scenes().FindObject(name);
		return object ? object->GetComponent<T>() : nullptr;
	}

	std::vector<Deck *> Decks() const { return {actionDeck, discards, teamDeck, inPlay}; }

	static DeckState StateOf(const Deck &deck)
	{
		DeckState state{deck.cardCount, {}};
		for(int i = 0; i < static_cast<int>(deck.cards.size()); ++i)
			if(deck.cards[static_cast<std::size_t>(i)]->IsActiveSelf())
			{
				const DeckCard &card = deck.GetCardAt(i);
				state.slots.emplace_back(i, card.cardId, card.isFaceUp, card.display);
			}
		return state;
	}

	engine::Engine engine;
	CardContent content;
	PlayerCardDictionary players;
	ActionCardDictionary actions;
	ActionDeck *actionDeck = nullptr;
	ActionDeckDiscards *discards = nullptr;
	TeamDeck *teamDeck = nullptr;
	InPlayDiscards *inPlay = nullptr;
};

TEST_F(DeckSceneTest, TheTableLoadsWithEveryDeckEmpty)
{
	LoadTable();
	for(Deck *deck : Decks())
	{
		ASSERT_NE(deck, nullptr);
		EXPECT_EQ(deck->cardCount, 0);
		EXPECT_EQ(deck->GetTopCardIdx(), -1)
			<< deck->GetObject().GetName() << ": its creation hides its slots";
	}
	EXPECT_EQ(actionDeck->cards.size(), 30u);
	EXPECT_EQ(actionDeck->childDeck.Get(), &discards->GetObject());
	EXPECT_EQ(teamDeck->cards.size(), 16u);
}

TEST_F(DeckSceneTest, DecksRestoredIntoAFreshSceneHoldWhatWasSaved)
{
	LoadTable();
	teamDeck->SetTeam(TeamInfo::Teams::Pittsburgh, false, false);
	actionDeck->Initialize(false);
	// Three draws onto the discards, face up; a face-down card and two face-up ones in play.
	engine::RoutineHandle draws =
		actionDeck->StartRoutine(actionDeck->DealToChildDeck(3, true, false, false));
	ASSERT_TRUE(draws.IsDone());
	inPlay->AddCard(teamDeck->GetTopCardId(), false);
	teamDeck->DeleteCard(teamDeck->GetTopCardId());
	inPlay->AddCard(150, true);
	inPlay->AddCard(151, true);
	// A hole: the deck's middle card left, so the slots above the count are in use.
	teamDeck->DeleteCard(teamDeck->GetCardAt(3).cardId);

	std::vector<DeckState> saved;
	for(Deck *deck : Decks())
	{
		saved.push_back(StateOf(*deck));
		deck->Save();
	}
	ASSERT_EQ(saved[2].cardCount, 13);
	ASSERT_EQ(saved[3].slots.size(), 3u);

	LoadTable();
	for(Deck *deck : Decks())
		ASSERT_EQ(deck->cardCount, 0) << "a fresh scene";
	for(Deck *deck : Decks())
		deck->Restore();
	std::vector<Deck *> restored = Decks();
	for(std::size_t i = 0; i < restored.size(); ++i)
		EXPECT_EQ(StateOf(*restored[i]), saved[i]) << restored[i]->GetObject().GetName();
	EXPECT_EQ(teamDeck->team, TeamInfo::Teams::Pittsburgh);
	EXPECT_EQ(inPlay->GetTopCardId(), 151);
}

}  // namespace
}  // namespace gridiron::test
