// QuicksimTest.cpp
// One simulated game on a small card set: Dallas holds cards 1 to 15 (the first side) and
// Denver 16 to 30 (the second). The draws keep every deck in id order, so the first side's
// hand is 1 to 11 and the second's 16 to 25, played from the front.
#include "season/Quicksim.h"

#include "core/PlayerCardDictionary.h"
#include "engine/ScriptedRandom.h"
#include "season/TeamCardIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace gridiron {
namespace {

using Players = Quicksim::Players;
using PlayType = PlayerCard::PlayType;
using Teams = TeamInfo::Teams;

constexpr int kTeamCards = 15;

// A card's first offensive play and its defensive play type. The default card never moves
// anyone: a Maul defence answers every play with nothing.
struct Plays {
	PlayType offence = PlayType::Run;
	int yards = 0;
	PlayType defence = PlayType::Maul;
};

PlayerCard MakeCard(int id, Teams team, const Plays &plays)
{
	PlayerCard card;
	card.cardId = id;
	card.teamId = team;
	card.face = CardDictionary::GetCardKey(id);
	OffensivePlay play;
	play.offensivePlayType = plays.offence;
	play.offensivePlayYardage = plays.yards;
	card.offensivePlays = {play};
	card.defensivePlays.defensivePlayType = plays.defence;
	return card;
}

struct Cards {
	explicit Cards(PlayerCardDictionary cards)
		: dictionary(std::move(cards))
		, index(dictionary)
	{}

	PlayerCardDictionary dictionary;
	TeamCardIndex index;
};

// The first cards of each team as given, the rest default.
Cards Dictionary(const std::vector<Plays> &dallas, const std::vector<Plays> &denver)
{
	std::vector<PlayerCard> cards;
	for(int i = 0; i < 2 * kTeamCards; ++i)
	{
		const bool first = i < kTeamCards;
		const std::vector<Plays> &given = first ? dallas : denver;
		const auto index = static_cast<std::size_t>(first ? i : i - kTeamCards);
		cards.push_back(MakeCard(
			i + 1, first ? Teams::Dallas : Teams::Denver, index < given.size() ? given[index] : Plays{}));
	}
	return Cards(PlayerCardDictionary(std::move(cards)));
}

// Draws that leave a shuffled deck of 15 in order (the last card swapped with itself each
// time), for the four shuffles of a game, then the given draws.
std::vector<int> InOrder(const std::vector<int> &then = {})
{
	std::vector<int> draws;
	for(int shuffle = 0; shuffle < 4; ++shuffle)
		for(int m = kTeamCards; m >= 2; --m)
			draws.push_back(m - 1);
	draws.insert(draws.end(), then.begin(), then.end());
	return draws;
}

std::vector<int> Ids(int first, int last)
{
	std::vector<int> ids;
	for(int id = first; id <= last; ++id)
		ids.push_back(id);
	return ids;
}

void Steps(Quicksim &game, int steps)
{
	for(int i = 0; i < steps; ++i)
		game.Step();
}

TEST(QuicksimTest, ANewGameIsDealtElevenAndTenFromItsTeams)
{
	const Cards cards = Dictionary({}, {});
	engine::ScriptedRandom draws(InOrder());
	Quicksim game(cards.dictionary, cards.index, draws);
	game.SetupGame(Teams::Dallas, Teams::Denver, false);
	EXPECT_EQ(game.team1Hand, Ids(1, 11));
	EXPECT_EQ(game.team1Deck, Ids(12, 15));
	EXPECT_EQ(game.team2Hand, Ids(16, 25));
	EXPECT_EQ(game.team2Deck, Ids(26, 30));
	EXPECT_TRUE(game.team1InPlayDiscards.empty());
	EXPECT_TRUE(game.team2InPlayDiscards.empty());
	EXPECT_EQ(game.team1FieldPosition, 45);
	EXPECT_EQ(game.team2FieldPosition, 45);
	EXPECT_EQ(game.team1Score + game.team2Score, 0);
	EXPECT_EQ(game.half, 1);
	EXPECT_EQ(game.cardsPlayed, 0);
	EXPECT_EQ(draws.Remaining(), 28u);  // two shuffles of 15 cards, 14 draws each

	// A shuffle swaps the drawn card with the last one, from the whole deck down.
	engine::ScriptedRandom first({0});
	Quicksim shuffled(cards.dictionary, cards.index, first);
	shuffled.SetupGame(Teams::Dallas, Teams::Denver, true);
	EXPECT_EQ(shuffled.GetTeam(Players::Player2), Teams::Denver);
	EXPECT_TRUE(shuffled.playoff);
	std::vector<int> dealt = shuffled.team1Hand;
	dealt.insert(dealt.end(), shuffled.team1Deck.begin(), shuffled.team1Deck.end());
	std::sort(dealt.begin(), dealt.end());
	EXPECT_EQ(dealt, Ids(1, 15));
}

TEST(QuicksimTest, EachCardAnswersTheOtherSidesLastCardUnlessItsDriveWasJustCleared)
{
	// Dallas's card 1 is a 35-yard pass that Denver's card 16, a Run defence, answers: Denver,
	// the side that has just played, moves and scores. Card 16 is also an 8-yard run, which
	// Dallas's card 2 would answer had Denver's drive not just been cleared. Card 17 is an
	// 8-yard run that Dallas's card 3, a Pass defence, answers.
	const Cards cards = Dictionary({{PlayType::Pass, 35, PlayType::Maul}, {PlayType::Run, 0, PlayType::Pass},
									   {PlayType::Run, 0, PlayType::Pass}},
		{{PlayType::Run, 8, PlayType::Run}, {PlayType::Run, 8, PlayType::Maul}});
	engine::ScriptedRandom draws(InOrder());
	Quicksim game(cards.dictionary, cards.index, draws);
	game.SetupGame(Teams::Dallas, Teams::Denver, false);

	game.Step();  // Dallas's first card answers nothing
	EXPECT_EQ(game.team1InPlayDiscards, std::vector<int>{1});
	EXPECT_EQ(game.team1FieldPosition, 45);
	game.Step();  // Denver's card 16 against card 1: 45 - 35 = 10, a touchdown for Denver
	EXPECT_EQ(game.team2Score, 7);
	EXPECT_TRUE(game.team2InPlayDiscards.empty());
	EXPECT_EQ(game.team2FieldPosition, 45);
	game.Step();  // card 2 finds Denver's drive cleared: it answers nothing
	EXPECT_EQ(game.team1FieldPosition, 45);
	EXPECT_EQ(game.team1InPlayDiscards, (std::vector<int>{1, 2}));
	game.Step();  // card 17's Maul defence answers card 2 with nothing
	game.Step();  // card 3 defends the pass against card 17's 8-yard run: Dallas moves
	EXPECT_EQ(game.team1FieldPosition, 37);
	EXPECT_EQ(game.team1Score, 0);
	EXPECT_EQ(game.cardsPlayed, 5);
}

TEST(QuicksimTest, FieldPositionsScoreOnTheirThresholds)
{
	// Denver's cards all defend the pass; Dallas's defend nothing (Maul), so only Denver moves,
	// by the yards of Dallas's card that each Denver card answers.
	const struct {
		const char *name;
		PlayType offence;
		std::vector<int> yards;  // Dallas's cards 1, 2, ... in play order
		PlayType defence;
		int denverCards;
		int denverScore;
		int dallasScore;
		int denverPosition;
		std::size_t denverDrive;
	} cases[] = {
		{"a run against a pass defence moves the side that played", PlayType::Run, {8}, PlayType::Pass, 1, 0,
			0, 37, 1},
		{"a field goal at exactly 30 on the fourth card", PlayType::Run, {5, 5, 5, 0}, PlayType::Pass, 4, 3,
			0, 45, 0},
		{"nothing at 31 on the fourth card, but the drive clears", PlayType::Run, {5, 5, 4, 0},
			PlayType::Pass, 4, 0, 0, 45, 0},
		{"nothing at 44 on the fourth card", PlayType::Run, {0, 0, 0, 1}, PlayType::Pass, 4, 0, 0, 45, 0},
		{"a safety at 45 on the fourth card", PlayType::Run, {0, 0, 0, 0}, PlayType::Pass, 4, 0, 2, 45, 0},
		{"a field goal needs the fourth card", PlayType::Run, {5, 5, 5}, PlayType::Pass, 3, 0, 0, 30, 3},
		{"a touchdown at exactly 10 on the first card", PlayType::Pass, {35}, PlayType::Run, 1, 7, 0, 45, 0},
		{"no touchdown at 11", PlayType::Pass, {34}, PlayType::Run, 1, 0, 0, 11, 1},
		{"a touchdown beats a field goal on the fourth card", PlayType::Run, {5, 5, 5, 25}, PlayType::Pass, 4,
			7, 0, 45, 0},
		{"a Maul offence does nothing, even on the fourth card", PlayType::Maul, {20, 20, 20, 20, 20},
			PlayType::Pass, 5, 0, 0, 45, 5},
		{"a Maul defence does nothing", PlayType::Run, {20, 20, 20, 20, 20}, PlayType::Maul, 5, 0, 0, 45, 5},
		{"equal play types do nothing", PlayType::Pass, {20, 20, 20, 20, 20}, PlayType::Pass, 5, 0, 0, 45, 5},
	};
	for(const auto &c : cases)
	{
		std::vector<Plays> dallas;
		for(int yards : c.yards)
			dallas.push_back({c.offence, yards, PlayType::Maul});
		const Cards cards = Dictionary(dallas, std::vector<Plays>(kTeamCards, {PlayType::Run, 0, c.defence}));
		engine::ScriptedRandom draws(InOrder());
		Quicksim game(cards.dictionary, cards.index, draws);
		game.SetupGame(Teams::Dallas, Teams::Denver, false);
		Steps(game, 2 * c.denverCards);
		EXPECT_EQ(game.team2Score, c.denverScore) << c.name;
		EXPECT_EQ(game.team1Score, c.dallasScore) << c.name;
		EXPECT_EQ(game.team2FieldPosition, c.denverPosition) << c.name;
		EXPECT_EQ(game.team2InPlayDiscards.size(), c.denverDrive) << c.name;
		EXPECT_EQ(game.team1FieldPosition, 45) << c.name;
	}
}

TEST(QuicksimTest, AGameIsFortyTwoStepsWithTheHalfChangingInTheTwentyFirst)
{
	const Cards cards = Dictionary({}, {});
	engine::ScriptedRandom draws(InOrder({0}));
	Quicksim game(cards.dictionary, cards.index, draws);
	game.SetupGame(Teams::Dallas, Teams::Denver, false);
	Steps(game, 20);
	EXPECT_EQ(game.half, 1);
	EXPECT_EQ(game.team1Hand, std::vector<int>{11});
	EXPECT_TRUE(game.team2Hand.empty());
	game.Step();
	EXPECT_EQ(game.half, 2);
	EXPECT_EQ(game.team1Hand, Ids(1, 11));
	EXPECT_EQ(game.team2Hand, Ids(16, 25));
	EXPECT_TRUE(game.team1InPlayDiscards.empty());
	EXPECT_EQ(game.cardsPlayed, 21);

	int steps = 21;
	while(!game.team1Hand.empty() || !game.team2Hand.empty())
	{
		game.Step();
		++steps;
	}
	EXPECT_EQ(steps, 42);
	EXPECT_EQ(game.cardsPlayed, 42);
	EXPECT_EQ(game.half, 2);
	EXPECT_EQ(draws.Remaining(), 0u);  // the level game's draw came in the last step

	// PlayGame from new takes the same 42 steps; a finished game plays no further.
	engine::ScriptedRandom again(InOrder({0}));
	Quicksim played(cards.dictionary, cards.index, again);
	played.SetupGame(Teams::Dallas, Teams::Denver, false);
	played.PlayGame();
	EXPECT_EQ(played.cardsPlayed, 42);
	played.PlayGame();
	EXPECT_EQ(played.cardsPlayed, 42);
}

TEST(QuicksimTest, ALevelGameIsSettledByTheDrawButARegularSeasonTieMayStand)
{
	// No card moves anyone, so every game ends 0-0 and goes to the end-of-game rule.
	const struct {
		const char *name;
		bool playoff;
		std::vector<int> draws;  // after the shuffles
		int team1Score;
		int team2Score;
	} cases[] = {
		{"a playoff game, 1 to the second side", true, {1}, 0, 7},
		{"a playoff game, 0 to the first side", true, {0}, 7, 0},
		{"a regular-season tie stands on a 0", false, {0}, 0, 0},
		{"a regular-season game settled for the second side", false, {3, 1}, 0, 7},
		{"a regular-season game settled for the first side", false, {1, 0}, 7, 0},
	};
	const Cards cards = Dictionary({}, {});
	for(const auto &c : cases)
	{
		engine::ScriptedRandom draws(InOrder(c.draws));
		Quicksim game(cards.dictionary, cards.index, draws);
		game.SetupGame(Teams::Dallas, Teams::Denver, c.playoff);
		game.PlayGame();
		EXPECT_EQ(game.team1Score, c.team1Score) << c.name;
		EXPECT_EQ(game.team2Score, c.team2Score) << c.name;
		EXPECT_EQ(draws.Remaining(), 0u) << c.name;
	}

	// A tie that stood is tried again at every further step; a decided game draws nothing.
	engine::ScriptedRandom draws(InOrder({0, 0, 2, 1}));
	Quicksim game(cards.dictionary, cards.index, draws);
	game.SetupGame(Teams::Dallas, Teams::Denver, false);
	game.PlayGame();
	game.Step();
	EXPECT_EQ(game.team1Score + game.team2Score, 0);
	game.Step();
	EXPECT_EQ(game.team2Score, 7);
	game.Step();
	EXPECT_EQ(draws.Remaining(), 0u);
	EXPECT_EQ(game.team2Score, 7);
	EXPECT_EQ(game.cardsPlayed, 42);
}

TEST(QuicksimTest, ATeamWithoutAHandOfCardsCannotBeDealt)
{
	const Cards cards = Dictionary({}, {});
	engine::ScriptedRandom draws(InOrder());
	Quicksim game(cards.dictionary, cards.index, draws);
	EXPECT_THROW(game.SetupGame(Teams::Dallas, Teams::Seattle, false), std::logic_error);
}

}  // namespace
}  // namespace gridiron
