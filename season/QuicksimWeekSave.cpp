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

// Turns the week's games into flat integer keys and back, and checks such keys before they are
// used. Saving, checking and restoring walk the same two visitor templates, so key names and
// number ranges are stated once. Save hands the store what SavedEntries builds in buffers that the
// week reuses. Restore applies none of the ranges itself, so a store has to pass SavedRefusal
// first.
constexpr const char *kCountKey = "QuickSimWeek_GameCount";
// A side is dealt at most a team's cards; far more is a damaged count.
constexpr int kMostListCards = 200;

// Both parts follow the game's prefix, and element is followed by the card's position: the first
// card of team 1's deck in game 2 is stored under QuickSim2_team1Deck_Card0.
struct ListKeys {
	const char *count;
	const char *element;
};

// The six card lists, in stored order.
template <class Game, class Visit>
void VisitLists(Game &game, Visit &&visit)
{
	// The visitor gets the list itself, const or not as the game is, so one table serves writing
	// and reading. Any type with these six member names will do, which SavedRefusal relies on.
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
	// The ranges matter only to SavedRefusal; the visitors of SavedEntries and Restore take them
	// and ignore them.
	visit("_team1Score", game.team1Score, Range{0, 9999});
	visit("_team2Score", game.team2Score, Range{0, 9999});
	visit("_team1FieldPosition", game.team1FieldPosition, Range{-200, 200});
	visit("_team2FieldPosition", game.team2FieldPosition, Range{-200, 200});
	visit("_half", game.half, Range{1, 3});
	visit("_cardsPlayed", game.cardsPlayed, Range{0, 1000});
}

std::string Prefix(std::size_t index)
{
	// Has to begin with kSavedPrefix, or a save would leave the keys of earlier games behind.
	return "QuickSim" + std::to_string(index);
}

bool IsKnownCard(const PlayerCardDictionary &cards, int id)
{
	// The dictionary's out_of_range is the answer for an unknown id; an exception of another type
	// still reaches the caller.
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
	store.ReplacePrefixed(kSavedPrefix, SavedEntries());
}

std::span<const engine::PreferenceStore::Entry> QuicksimWeek::SavedEntries() const
{
	// Written as one family over the last save's keys, which the store takes in byte order.
	std::size_t used = 0;
	// Overwrites the last save's strings in place. The buffers never shrink, so used, not their
	// size, tells how many keys belong to this save. A negative index means that no number is
	// appended.
	auto add = [&](const std::string &prefix, std::string_view word, int index, int value) {
		if(used == savedKeys.size())
		{
			savedKeys.emplace_back();
			savedValues.emplace_back();
		}
		// Taken after the growth above, since emplace_back may move the strings.
		std::string &key = savedKeys[used];
		key.assign(prefix);
		key.append(word);
		if(index >= 0)
		{
			// A 32-bit index has at most ten digits, so to_chars cannot run out of room and its
			// end pointer needs no error check.
			char digits[12];
			key.append(digits, std::to_chars(digits, digits + sizeof digits, index).ptr);
		}
		savedValues[used++] = value;
	};
	for(std::size_t i = 0; i < gameList.size(); ++i)
	{
		const Quicksim &game = gameList[i];
		const std::string prefix = Prefix(i);
		VisitScalars(game, [&](const char *key, int value, Range) { add(prefix, key, -1, value); });
		add(prefix, "_playoff", -1, game.playoff ? 1 : 0);
		add(prefix, "_team1", -1, static_cast<int>(game.team1));
		add(prefix, "_team2", -1, static_cast<int>(game.team2));
		VisitLists(game, [&](ListKeys keys, const std::vector<int> &list) {
			add(prefix, keys.count, -1, static_cast<int>(list.size()));
			for(std::size_t j = 0; j < list.size(); ++j)
				add(prefix, keys.element, static_cast<int>(j), list[j]);
		});
	}
	add(kCountKey, "", -1, static_cast<int>(gameList.size()));
	// Entries are made once all keys are in place, so none is built from a string that later
	// growth of savedKeys would move.
	savedEntries.clear();
	for(std::size_t k = 0; k < used; ++k)
		savedEntries.emplace_back(savedKeys[k], savedValues[k]);
	// Byte order is not game order: QuickSim10_half comes before QuickSim1_half because '0' sorts
	// before '_', and a "_Team" key comes before a "_team" one.
	std::sort(savedEntries.begin(), savedEntries.end(),
		[](const engine::PreferenceStore::Entry &a, const engine::PreferenceStore::Entry &b) {
			return a.first < b.first;
		});
	return savedEntries;
}

std::string QuicksimWeek::SavedRefusal(
	const engine::PreferenceStore &store, const std::vector<Teams> &league, const PlayerCardDictionary &cards)
{
	engine::StoreCheck check(store);
	// Absent outside a season's save: no games.
	if(!check.Has(kCountKey))
		return {};
	// Each game takes two teams, so a league of 8 allows at most 4 games.
	const int count = check.Int(kCountKey, {0, static_cast<int>(league.size() / 2)});
	for(int i = 0; i < count && !check.Failed(); ++i)
	{
		const std::string prefix = Prefix(static_cast<std::size_t>(i));
		for(const char *side : {"_team1", "_team2"})
		{
			// None passes this range and is then refused by the search below, unless the league
			// lists it.
			const Teams team =
				static_cast<Teams>(check.Int(prefix + side, {0, static_cast<int>(Teams::None)}));
			check.Require(std::find(league.begin(), league.end(), team) != league.end(),
				"\"" + prefix + side + "\" holds a team outside the saved league");
		}
		// Only supplies the member names VisitScalars asks for; the visitor uses key and range and
		// ignores the value. Lists below does the same for VisitLists.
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
			// The cap on the count bounds this loop, and the first failure ends it, so a damaged
			// save is not read through to its end.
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
	// A count of zero or less leaves the week empty.
	const int count = store.GetInt(kCountKey);
	for(int i = 0; i < count; ++i)
	{
		const std::string prefix = Prefix(static_cast<std::size_t>(i));
		// Goes through CreateNewGame so that the game gets the week's dictionary, index and random
		// source. The dealt lists and the false playoff flag are placeholders that the stored
		// state overwrites below.
		gameList.push_back(CreateNewGame(static_cast<Teams>(store.GetInt(prefix + "_team1")),
			static_cast<Teams>(store.GetInt(prefix + "_team2")), false));
		// Valid only until the next push_back, which may move the games; it is not kept past this
		// pass.
		Quicksim &game = gameList.back();
		VisitScalars(game, [&](const char *key, int &field, Range) { field = store.GetInt(prefix + key); });
		game.playoff = store.GetInt(prefix + "_playoff") != 0;
		VisitLists(game, [&](ListKeys keys, std::vector<int> &list) {
			// A negative length counts as zero, since the cast would turn -1 into an enormous
			// size.
			list.assign(static_cast<std::size_t>(std::max(0, store.GetInt(prefix + keys.count))), 0);
			for(std::size_t j = 0; j < list.size(); ++j)
				list[j] = store.GetInt(prefix + keys.element + std::to_string(j));
		});
	}
}

}  // namespace gridiron
