// DeckKindsTest.cpp
// The concrete decks built from the shipped card content: team decks by team and by stars,
// the tutorial's unshuffled decks with San Francisco's exchange (none in a deck of stars
// only, which has no fifteenth card), the play decks of a single game and of a season, the
// action deck and its refill when a draw finds it empty, the solitaire back, the team deck's
// stored team and the badges kept once per frame.
#include "core/ActionCardDictionary.h"
#include "core/ActionDeck.h"
#include "core/ActionDeckCard.h"
#include "core/ActionDeckDiscards.h"
#include "core/CardContentLoader.h"
#include "core/InPlayDiscards.h"
#include "core/InPlayDiscardsCard.h"
#include "core/PlayDeck.h"
#include "core/PlayDeckCard.h"
#include "core/PlayerCardDictionary.h"
#include "core/TeamDeck.h"
#include "core/TeamDeckCard.h"
#include "engine/LogCapture.h"
#include "engine/PreferenceStore.h"
#include "engine/QuadRenderer.h"
#include "engine/Text.h"
#include "tests/core/DeckTestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace gridiron::test {
namespace {

using Teams = TeamInfo::Teams;

// Compares the ids that freshly filled decks show with ids worked out from the shipped cards
// themselves. The suite loads the content once into two static dictionaries, and the Make helpers
// hand raw pointers to them to each deck, so the dictionaries have to outlive every deck and are
// released only after the last test. A test then fills its deck through SetTeam, Initialize or
// AddCard. PlayerIds gives its ids in ascending order, so a direct comparison with it checks the
// deck's order, while one through Sorted checks only which cards are held.
class DeckKindsTest : public DeckTestScene {
protected:
	// gtest builds a new fixture object for each test, so what the suite loads once has to sit in
	// static members.
	static void SetUpTestSuite()
	{
		CardContent content = CardContentLoader::Load(GRIDIRON_SOURCE_DIR "/content");
		players =
			std::make_unique<PlayerCardDictionary>(CardContentLoader::MakePlayerCardDictionary(content));
		actions =
			std::make_unique<ActionCardDictionary>(CardContentLoader::MakeActionCardDictionary(content));
	}
	static void TearDownTestSuite()
	{
		players.reset();
		actions.reset();
	}

	// Fifteen slots hold a whole team. The deck comes back without cards; the caller fills it with
	// SetTeam, AddCard or Restore.
	TeamDeck &MakeTeamDeck(const std::string &name, int slots = 15)
	{
		TeamDeck &deck = MakeDeck<TeamDeck, TeamDeckCard>(name, slots);
		deck.SetCardDictionary(players.get());
		deck.playerCardDictionary = players.get();
		return deck;
	}
	PlayDeck &MakePlayDeck()
	{
		// 200 slots leave room above the largest fill tested here, 135 cards.
		PlayDeck &deck = MakeDeck<PlayDeck, PlayDeckCard>(deckNames::kPlayDeck, 200);
		deck.SetCardDictionary(players.get());
		deck.playerCardDictionary = players.get();
		return deck;
	}
	ActionDeck &MakeActionDeck()
	{
		// Thirty slots are just enough for the action ids 1 to 30 that the tutorial deck shows.
		ActionDeck &deck = MakeDeck<ActionDeck, ActionDeckCard>(deckNames::kActionDeck, 30);
		deck.SetCardDictionary(actions.get());
		deck.actionCardDictionary = actions.get();
		return deck;
	}

	// The player card ids that pass the test, in id order.
	static std::vector<int> PlayerIds(const std::function<bool(int)> &test)
	{
		std::vector<int> ids;
		// Counts from 1 up to and including the card count, which relies on the ids running from 1
		// without gaps.
		for(int id = 1; id <= players->GetCardCount(); ++id)
			if(test(id))
				ids.push_back(id);
		return ids;
	}
	static std::vector<int> Sorted(std::vector<int> ids)
	{
		// The vector was passed by value, so the caller's copy keeps the deck's order for a later
		// order check.
		std::sort(ids.begin(), ids.end());
		return ids;
	}
	static bool IsStar(int id) { return players->IsStar(id); }
	static Teams TeamOf(int id) { return players->GetTeamId(id); }

	static std::unique_ptr<PlayerCardDictionary> players;
	static std::unique_ptr<ActionCardDictionary> actions;
};

std::unique_ptr<PlayerCardDictionary> DeckKindsTest::players;
std::unique_ptr<ActionCardDictionary> DeckKindsTest::actions;

TEST_F(DeckKindsTest, TutorialDecksLieInIdOrderWithSanFranciscosExchange)
{
	random.Push(0);  // a sentinel: a shuffle would take it
	engine::LogCapture log;
	TeamDeck &sanFrancisco = MakeTeamDeck(deckNames::kPlayer1Deck);
	sanFrancisco.SetTeam(Teams::SanFrancisco, false, true);
	TeamDeck &newEngland = MakeTeamDeck(deckNames::kPlayer2Deck);
	newEngland.SetTeam(Teams::NewEngland, false, true);
	ActionDeck &actionDeck = MakeActionDeck();
	actionDeck.Initialize(true);

	// In id order San Francisco holds 1 to 5 and 21 to 30. The exchange swaps the first card with
	// the fifteenth, so slot 0 shows 30 and slot 14 shows 1, and the thirteen between them stay
	// put.
	EXPECT_EQ(
		ShownIds(sanFrancisco), (std::vector<int>{30, 2, 3, 4, 5, 21, 22, 23, 24, 25, 26, 27, 28, 29, 1}));
	// New England gets no exchange, so its deck must match the id order exactly.
	EXPECT_EQ(ShownIds(newEngland), PlayerIds([](int id) { return TeamOf(id) == Teams::NewEngland; }));
	std::vector<int> everyAction(30);
	std::iota(everyAction.begin(), everyAction.end(), 1);
	EXPECT_EQ(ShownIds(actionDeck), everyAction);
	EXPECT_EQ(random.Remaining(), 1u) << "nothing was shuffled";
	EXPECT_EQ(sanFrancisco.GetTeam(), Teams::SanFrancisco);
	EXPECT_FALSE(sanFrancisco.GetCardAt(0).isFaceUp);
	EXPECT_EQ(log.Count("Executing TeamDeck.Initialize() team = SanFrancisco"), 1);
	EXPECT_EQ(log.Count("Executing TeamDeck.Initialize() team = NewEngland"), 1);
	EXPECT_EQ(log.Count("Executing ActionDeck.Initialize()"), 1);
}

TEST_F(DeckKindsTest, ATutorialDeckOfStarsOnlyHasNoFifteenthCardToExchange)
{
	// San Francisco's stars fall short of fifteen cards, in a deck of fifteen slots or of
	// just enough: they stay in id order and no slot takes an empty id.
	const std::vector<int> stars =
		PlayerIds([](int id) { return TeamOf(id) == Teams::SanFrancisco && IsStar(id); });
	// With fifteen stars or more there would be a fifteenth card, and the loop below would no
	// longer test its absence.
	ASSERT_LT(stars.size(), 15u);
	// With fifteen slots the fifteenth exists but is empty; with as many slots as stars it doesn't
	// exist at all.
	for(int slots : {15, static_cast<int>(stars.size())})
	{
		SCOPED_TRACE(slots);
		TeamDeck &deck = MakeTeamDeck("stars" + std::to_string(slots), slots);
		deck.SetTeam(Teams::SanFrancisco, true, true);
		EXPECT_EQ(deck.GetCardCount(), static_cast<int>(stars.size()));
		EXPECT_EQ(ShownIds(deck), stars);
	}
}

TEST_F(DeckKindsTest, TeamDecksHoldTheirTeamOrOnlyItsStarsShuffled)
{
	std::vector<Teams> teams = TeamInfo::GetActiveTeams();
	// Solitaire is added by hand so that its deck goes through the same checks as the active
	// teams' decks.
	teams.push_back(Teams::Solitaire);
	for(Teams team : teams)
		for(bool onlyStars : {false, true})
		{
			TeamDeck &deck =
				MakeTeamDeck("deck" + std::to_string(static_cast<int>(team)) + (onlyStars ? "stars" : ""));
			deck.SetTeam(team, onlyStars, false);
			std::vector<int> expected =
				PlayerIds([&](int id) { return TeamOf(id) == team && (!onlyStars || IsStar(id)); });
			std::vector<int> held = ShownIds(deck);
			EXPECT_EQ(Sorted(held), expected) << deck.GetObject().GetName();
			EXPECT_EQ(deck.cardCount, static_cast<int>(expected.size()));
			// The sizes are pinned as plain numbers too, since `expected` comes from the same
			// dictionary as the deck: a team has 15 cards, 5 of them stars, and Solitaire has 15
			// with no stars.
			EXPECT_EQ(static_cast<int>(expected.size()),
				team == Teams::Solitaire ? (onlyStars ? 0 : 15) : (onlyStars ? 5 : 15));
			// Solitaire's deck of stars is empty and has no order to compare; the other decks hold
			// 5 or 15 cards.
			if(expected.size() > 2)
			{
				EXPECT_NE(held, expected) << deck.GetObject().GetName() << " left in id order";
			}
		}
}

TEST_F(DeckKindsTest, SingleGamePlayDecks)
{
	auto freeAgent = [](int id) { return TeamOf(id) == Teams::FreeAgents; };
	auto regularNonStar = [](int id) {
		return TeamOf(id) != Teams::FreeAgents && TeamOf(id) != Teams::Solitaire && !IsStar(id);
	};
	PlayDeck &deck = MakePlayDeck();
	engine::LogCapture log;

	deck.Initialize(true, false);
	// Named after the first argument, not its contents: these are the cards left over when the
	// team decks hold only stars. They are the 35 free agents and 10 non-stars from each of ten
	// teams, 135 in all.
	std::vector<int> starsOnly = PlayerIds([&](int id) { return freeAgent(id) || regularNonStar(id); });
	EXPECT_EQ(Sorted(ShownIds(deck)), starsOnly);
	EXPECT_EQ(starsOnly.size(), 135u);
	EXPECT_NE(ShownIds(deck), starsOnly) << "shuffled";

	// The same deck is filled again, so this also checks that the 135 earlier cards are replaced
	// rather than added to.
	deck.Initialize(false, true);
	EXPECT_EQ(ShownIds(deck), PlayerIds(freeAgent)) << "free agents only, in id order";
	EXPECT_EQ(deck.cardCount, 35);
	EXPECT_EQ(log.Count("Executing PlayDeck.Initialize()"), 2);
}

TEST_F(DeckKindsTest, ASeasonPlayDeckLeavesOutTheLeague)
{
	std::vector<Teams> league = TeamInfo::GetActiveTeams();
	// The first four active teams form the league; the six others give their non-stars to the play
	// deck.
	league.resize(4);
	PlayDeck &deck = MakePlayDeck();
	deck.Initialize(league);
	std::vector<int> held = ShownIds(deck);
	std::vector<int> expected = PlayerIds([&](int id) {
		Teams team = TeamOf(id);
		bool inLeague = std::find(league.begin(), league.end(), team) != league.end();
		return team == Teams::FreeAgents || (team != Teams::Solitaire && !IsStar(id) && !inLeague);
	});
	EXPECT_EQ(Sorted(held), expected);
	EXPECT_EQ(expected.size(), 35u + 6u * 10u);
	// Checks the rule card by card as well, without going through `expected`. It also requires
	// that no free agent counts as a star.
	for(int id : held)
	{
		EXPECT_FALSE(IsStar(id)) << id;
		EXPECT_EQ(std::find(league.begin(), league.end(), TeamOf(id)), league.end()) << id;
	}
	EXPECT_NE(held, expected) << "a season's play deck is always shuffled";
}

TEST_F(DeckKindsTest, SolitaireCardsShowTheSolitaireBack)
{
	TeamDeck &solitaire = MakeTeamDeck("solitaire");
	solitaire.SetTeam(Teams::Solitaire, false, false);
	TeamDeck &dallas = MakeTeamDeck("dallas");
	dallas.SetTeam(Teams::Dallas, false, false);
	ASSERT_FALSE(players->solitaireBack.empty());
	// If the two backs were equal, the comparisons below would pass whichever back was drawn.
	ASSERT_NE(players->solitaireBack, players->back);
	EXPECT_EQ(
		solitaire.cards[0]->GetComponent<engine::QuadRenderer>()->VisibleTexture(), players->solitaireBack);
	EXPECT_EQ(dallas.cards[0]->GetComponent<engine::QuadRenderer>()->VisibleTexture(), players->back);
}

TEST_F(DeckKindsTest, ATeamDeckStoresItsTeamBesideItsCards)
{
	TeamDeck &deck = MakeTeamDeck(deckNames::kPlayer1Deck);
	deck.SetTeam(Teams::Denver, true, false);
	deck.Save();
	// The default of -1 tells a missing key apart from a stored team number.
	EXPECT_EQ(engine.Store().GetInt("player1Deck_Team", -1), static_cast<int>(Teams::Denver));
	EXPECT_EQ(engine.Store().GetInt("player1Deck_CardCount", -1), 5);

	struct Case {
		int stored;  // -1: no key
		Teams restored;
	};
	// A missing key and a number that is no team, 77, both fall back to free agents; 4 is San
	// Francisco's number.
	const Case cases[] = {{-1, Teams::FreeAgents}, {4, Teams::SanFrancisco}, {77, Teams::FreeAgents}};
	int n = 0;
	for(const Case &c : cases)
	{
		// A new name for each case gives it its own key, so the number stored for one case can't
		// reach the next.
		std::string name = "restored" + std::to_string(n++);
		if(c.stored >= 0)
			engine.Store().SetInt(name + "_Team", c.stored);
		TeamDeck &restored = MakeTeamDeck(name);
		// Starts from a team that no case expects, so a Restore that left the field alone would
		// fail every time.
		restored.team = Teams::Seattle;
		restored.Restore();
		EXPECT_EQ(restored.team, c.restored) << name;
	}
}

TEST_F(DeckKindsTest, TeamDecksAndInPlayPilesKeepTheirBadgeEveryFrame)
{
	TeamDeck &teamDeck = MakeTeamDeck(deckNames::kPlayer1Deck);
	InPlayDiscards &inPlay =
		MakeDeck<InPlayDiscards, InPlayDiscardsCard>(deckNames::kPlayer1InPlayDiscards, 4);
	inPlay.SetCardDictionary(players.get());
	for(Deck *deck : {static_cast<Deck *>(&teamDeck), static_cast<Deck *>(&inPlay)})
	{
		engine::SceneObject &badge = Scene().CreateObject(deck->GetObject().GetName() + "Badge");
		// The count is written to the text on the badge's first child, so the label has to exist
		// before the first step.
		badge.CreateChild("label").AddComponent<engine::Text>();
		deck->useRoundel = true;
		deck->roundel = badge;
		deck->AddCard(1, true);
		// The badge follows the count during a frame, not inside AddCard, hence a step before each
		// check.
		Step();
		EXPECT_FALSE(badge.IsActiveSelf()) << "one card";
		deck->AddCard(2, true);
		Step();
		EXPECT_TRUE(badge.IsActiveSelf()) << "two cards";
		EXPECT_EQ(badge.GetChild(0).GetComponent<engine::Text>()->text, "2");
	}
	// Indexes start at 0, so the second of two cards is at 1.
	EXPECT_EQ(inPlay.GetTopCardIdx(), 1);
}

TEST_F(DeckKindsTest, ADrawFromAnEmptyActionDeckShufflesTheDrawnCardsBackFirst)
{
	ActionDeck &actionDeck = MakeActionDeck();
	ActionDeckDiscards &discards =
		MakeDeck<ActionDeckDiscards, ActionDeckCard>(deckNames::kActionDeckDiscards, 30);
	discards.SetCardDictionary(actions.get());
	// The piles are linked both ways: draws go from the action deck to its child, and the refill
	// brings the cards back.
	actionDeck.childDeck = discards.GetObject();
	discards.childDeck = actionDeck.GetObject();
	for(int id : {4, 9, 17})
		discards.AddCard(id, true);

	// The three come back top first, [17, 9, 4]; the shuffle draws twice, giving [4, 9, 17] and
	// then [9, 4, 17]; the draw takes the top card, 17.
	random.Push(0);
	random.Push(0);
	engine::LogCapture log;
	(void)control.StartRoutine(actionDeck.DealToChildDeck(1, true, false, false));
	EXPECT_EQ(
		log.Count(
			"ActionDeck.DealToChildDeck() - the action deck is empty; shuffling the 3 drawn cards back in"),
		1);
	// Three cards take exactly two random numbers; a third draw or a skipped shuffle would show
	// here.
	EXPECT_EQ(random.Remaining(), 0u);
	// The refill empties the discards before the draw, so 17 lies there alone.
	EXPECT_EQ(ShownIds(discards), (std::vector<int>{17}));
	EXPECT_TRUE(discards.GetCardAt(0).isFaceUp);
	EXPECT_EQ(ShownIds(actionDeck), (std::vector<int>{9, 4}));
	EXPECT_EQ(actionDeck.cardCount, 2);
	EXPECT_EQ(discards.cardCount, 1);

	// Cleared so that the count below covers only the second draw. The deck still holds [9, 4], so
	// 4 is taken without a refill and lands above 17.
	log.Clear();
	(void)control.StartRoutine(actionDeck.DealToChildDeck(1, true, false, false));
	EXPECT_EQ(ShownIds(discards), (std::vector<int>{17, 4}));
	EXPECT_EQ(log.Count("the action deck is empty"), 0);
}

}  // namespace
}  // namespace gridiron::test
