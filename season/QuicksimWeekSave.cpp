// QuicksimWeekSave.cpp
// The week's simulated games in the saved game. Count keys have a capital "T", element keys a
// small one: both are stored that way and must stay so.
#include "core/PlayerCardDictionary.h"
#include "engine/PreferenceStore.h"
#include "engine/StoreCheck.h"
#include "season/QuicksimWeek.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gridiron {

namespace {

using Teams = TeamInfo::Teams;
using Range = engine::StoreCheck::Range;

constexpr const char *kCountKey = "QuickSimWeek_GameCount";
// A side is dealt at most a team's cards; far more is a damaged count.
constexpr int kMostListCards = 200;

struct ListKeys {
	const char *count;
	const char *element;
};

// The six card lists, in stored order.
template <class Game, class Visit>
void VisitLists(Game &game, Visit &&visit)
{
	visit(ListKeys{"_Team1Deck_CardCount", "_team1Deck_Card"}, game.team1Deck);
	visit(ListKeys{"_Team2Deck_CardCount", "_team2Deck_Card"}, game.team2Deck);
	visit(ListKeys{"_Team1Hand_CardCount", "_team1Hand_Card"}, game.team1Hand);
	visit(ListKeys{"_Team2Hand_CardCount", "_team2Hand_Card"}, game.team2Hand);
	visit(ListKeys{"_Team1InPlayDiscards_CardCount", "_team1InPlayDiscards_Card"}, game.team1InPlayDiscards);
	visit(ListKeys{"_Team2InPlayDiscards_CardCount", "_team2InPlayDiscards_Card"}, game.team2InPlayDiscards);
}

// A game's numbers in stored order; its playoff flag and its teams follow them.
template <class Game, class Visit>
void VisitScalars(Game &game, Visit &&visit)
{
	visit("_team1Score", game.team1Score, Range{0, 9999});
	visit("_team2Score", game.team2Score, Range{0, 9999});
	visit("_team1FieldPosition", game.team1FieldPosition, Range{-200, 200});
	visit("_team2FieldPosition", game.team2FieldPosition, Range{-200, 200});
	visit("_half", game.half, Range{1, 3});
	visit("_cardsPlayed", game.cardsPlayed, Range{0, 1000});
}

// The lists' count keys in byte order (capitals sort before every small letter).
struct SortedList {
	const char *count;
	std::vector<int> Quicksim::*cards;
};
constexpr SortedList kCountsInOrder[] = {{"_Team1Deck_CardCount", &Quicksim::team1Deck},
	{"_Team1Hand_CardCount", &Quicksim::team1Hand},
	{"_Team1InPlayDiscards_CardCount", &Quicksim::team1InPlayDiscards},
	{"_Team2Deck_CardCount", &Quicksim::team2Deck}, {"_Team2Hand_CardCount", &Quicksim::team2Hand},
	{"_Team2InPlayDiscards_CardCount", &Quicksim::team2InPlayDiscards}};

// A side's small-letter words, which sort as listed: its team, its deck's cards, its field
// position, its hand's cards, its discards' cards, its score.
struct SideInOrder {
	const char *team;
	Teams Quicksim::*teamField;
	const char *deck;
	std::vector<int> Quicksim::*deckField;
	const char *fieldPosition;
	int Quicksim::*fieldPositionField;
	const char *hand;
	std::vector<int> Quicksim::*handField;
	const char *inPlayDiscards;
	std::vector<int> Quicksim::*inPlayDiscardsField;
	const char *score;
	int Quicksim::*scoreField;
};
constexpr SideInOrder kSidesInOrder[] = {
	{"_team1", &Quicksim::team1, "_team1Deck_Card", &Quicksim::team1Deck, "_team1FieldPosition",
		&Quicksim::team1FieldPosition, "_team1Hand_Card", &Quicksim::team1Hand, "_team1InPlayDiscards_Card",
		&Quicksim::team1InPlayDiscards, "_team1Score", &Quicksim::team1Score},
	{"_team2", &Quicksim::team2, "_team2Deck_Card", &Quicksim::team2Deck, "_team2FieldPosition",
		&Quicksim::team2FieldPosition, "_team2Hand_Card", &Quicksim::team2Hand, "_team2InPlayDiscards_Card",
		&Quicksim::team2InPlayDiscards, "_team2Score", &Quicksim::team2Score}};

// Visits the indices 0 to count - 1 in the byte order of their decimal digits: 0, 1, 10, 11,
// ..., 19, 2, 20, ... (a walk of the digit tree in preorder).
template <class Visit>
void InDecimalOrder(std::size_t count, Visit &&visit)
{
	if(count == 0)
		return;
	visit(0);
	const std::size_t last = count - 1;
	std::size_t index = 1;
	for(std::size_t visited = 0; visited < last; ++visited)
	{
		visit(static_cast<int>(index));
		if(index * 10 <= last)
			index *= 10;
		else
		{
			while(index % 10 == 9 || index + 1 > last)
				index /= 10;
			++index;
		}
	}
}

std::string Prefix(std::size_t index)
{
	return "QuickSim" + std::to_string(index);
}

bool IsKnownCard(const PlayerCardDictionary &cards, int id)
{
	try
	{
		cards.GetCard(id);
		return true;
	}
	catch(const std::out_of_range &)
	{
		return false;
	}
}

}  // namespace

void QuicksimWeek::Save(engine::PreferenceStore &store) const
{
	// Made in the store's byte order, so that the family replaces its keys of the last save in
	// one pass: the games by their numbers' digits, each game's words capitals first, a list's
	// elements by their indices' digits, and the count after every game.
	std::size_t used = 0;
	auto add = [&](std::string_view prefix, std::string_view word, int index, int value) {
		if(used == savedKeys.size())
		{
			savedKeys.emplace_back();
			savedValues.emplace_back();
		}
		std::string &key = savedKeys[used];
		key.assign(prefix);
		key.append(word);
		if(index >= 0)
		{
			char digits[12];
			key.append(digits, std::to_chars(digits, digits + sizeof digits, index).ptr);
		}
		savedValues[used++] = value;
	};
	std::string prefix;
	InDecimalOrder(gameList.size(), [&](int i) {
		const Quicksim &game = gameList[static_cast<std::size_t>(i)];
		prefix = Prefix(static_cast<std::size_t>(i));
		for(const SortedList &list : kCountsInOrder)
			add(prefix, list.count, -1, static_cast<int>((game.*list.cards).size()));
		add(prefix, "_cardsPlayed", -1, game.cardsPlayed);
		add(prefix, "_half", -1, game.half);
		add(prefix, "_playoff", -1, game.playoff ? 1 : 0);
		for(const SideInOrder &side : kSidesInOrder)
		{
			auto cards = [&](const char *element, const std::vector<int> &list) {
				InDecimalOrder(
					list.size(), [&](int j) { add(prefix, element, j, list[static_cast<std::size_t>(j)]); });
			};
			add(prefix, side.team, -1, static_cast<int>(game.*side.teamField));
			cards(side.deck, game.*side.deckField);
			add(prefix, side.fieldPosition, -1, game.*side.fieldPositionField);
			cards(side.hand, game.*side.handField);
			cards(side.inPlayDiscards, game.*side.inPlayDiscardsField);
			add(prefix, side.score, -1, game.*side.scoreField);
		}
	});
	add(kCountKey, "", -1, static_cast<int>(gameList.size()));
	savedEntries.clear();
	for(std::size_t k = 0; k < used; ++k)
		savedEntries.emplace_back(savedKeys[k], savedValues[k]);
	store.ReplacePrefixed(kSavedPrefix, savedEntries);
}

std::string QuicksimWeek::SavedRefusal(
	const engine::PreferenceStore &store, const std::vector<Teams> &league, const PlayerCardDictionary &cards)
{
	engine::StoreCheck check(store);
	// Absent outside a season's save: no games.
	if(!check.Has(kCountKey))
		return {};
	const int count = check.Int(kCountKey, {0, static_cast<int>(league.size() / 2)});
	for(int i = 0; i < count && !check.Failed(); ++i)
	{
		const std::string prefix = Prefix(static_cast<std::size_t>(i));
		for(const char *side : {"_team1", "_team2"})
		{
			const Teams team =
				static_cast<Teams>(check.Int(prefix + side, {0, static_cast<int>(Teams::None)}));
			check.Require(std::find(league.begin(), league.end(), team) != league.end(),
				"\"" + prefix + side + "\" holds a team outside the saved league");
		}
		struct Scalars {
			int team1Score, team2Score, team1FieldPosition, team2FieldPosition, half, cardsPlayed;
		} scalars{};
		VisitScalars(scalars, [&](const char *key, int, Range range) { check.Int(prefix + key, range); });
		check.Flag(prefix + "_playoff");
		struct Lists {
			std::vector<int> team1Deck, team2Deck, team1Hand, team2Hand, team1InPlayDiscards,
				team2InPlayDiscards;
		} lists;
		VisitLists(lists, [&](ListKeys keys, const std::vector<int> &) {
			const int cardCount = check.Int(prefix + keys.count, {0, kMostListCards});
			for(int j = 0; j < cardCount && !check.Failed(); ++j)
			{
				const std::string key = prefix + keys.element + std::to_string(j);
				const int id = check.Int(key, {0, INT_MAX});
				check.Require(IsKnownCard(cards, id),
					"\"" + key + "\" holds card id " + std::to_string(id) + ", which no card bears");
			}
		});
	}
	return check.Reason();
}

void QuicksimWeek::Restore(const engine::PreferenceStore &store)
{
	gameList.clear();
	const int count = store.GetInt(kCountKey);
	for(int i = 0; i < count; ++i)
	{
		const std::string prefix = Prefix(static_cast<std::size_t>(i));
		gameList.push_back(CreateNewGame(static_cast<Teams>(store.GetInt(prefix + "_team1")),
			static_cast<Teams>(store.GetInt(prefix + "_team2")), false));
		Quicksim &game = gameList.back();
		VisitScalars(game, [&](const char *key, int &field, Range) { field = store.GetInt(prefix + key); });
		game.playoff = store.GetInt(prefix + "_playoff") != 0;
		VisitLists(game, [&](ListKeys keys, std::vector<int> &list) {
			list.assign(static_cast<std::size_t>(std::max(0, store.GetInt(prefix + keys.count))), 0);
			for(std::size_t j = 0; j < list.size(); ++j)
				list[j] = store.GetInt(prefix + keys.element + std::to_string(j));
		});
	}
}

}  // namespace gridiron
