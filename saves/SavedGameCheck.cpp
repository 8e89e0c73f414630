// SavedGameCheck.cpp
#include "saves/SavedGameCheck.h"

#include "core/ActionCardDictionary.h"
#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "core/TeamInfo.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/StoreCheck.h"
#include "saves/SavedGameWipe.h"
#include "season/QuicksimWeek.h"
#include "season/SeasonEnd.h"
#include "season/SeasonSchedule.h"

#include <algorithm>
#include <climits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace gridiron {

namespace {

using Range = engine::StoreCheck::Range;
using Teams = TeamInfo::Teams;

// The rows' hand types (PlayerHand::HandTypes), in the layout's row order.
constexpr std::array<int, 6> kRowTypes = {0, 0, 2, 2, 1, 1};
// The first two decks hold action cards, the rest player cards; the fourth and fifth are the
// team decks.
constexpr std::size_t kActionDecks = 2;
// Counted from zero, so GameRefusal reads the "_Team" keys of layout decks 3 and 4.
constexpr std::size_t kFirstTeamDeck = 3;
constexpr std::size_t kTeamDecks = 2;

// The dictionary's out_of_range is turned into a plain answer, so that an unknown id becomes a
// refusal; any other exception passes through.
bool Known(const CardDictionary &cards, int id)
{
	try
	{
		cards.GetFace(id);
		return true;
	}
	catch(const std::out_of_range &)
	{
		return false;
	}
}

// The card ids met so far in one dictionary's families: each card is in one place at most.
class CardLedger {
public:
	explicit CardLedger(const CardDictionary &cards)
		: cards(cards)
	{}
	int Capacity() const { return cards.GetCardCount(); }
	// The full int range is accepted so that a bad id is refused by name as one no card bears, not
	// as out of range. The id is looked up before it is recorded, and insert reports false on a
	// second sighting: if id 7 was taken from playDeck and turns up again in draftPool1, the
	// draftPool1 key is refused.
	void Take(engine::StoreCheck &check, const std::string &key)
	{
		const int id = check.Int(key, {INT_MIN, INT_MAX});
		if(check.Failed())
			return;
		if(check.Require(Known(cards, id),
			   "\"" + key + "\" holds card id " + std::to_string(id) + ", which no card bears"))
			check.Require(seen.insert(id).second,
				"\"" + key + "\" holds card id " + std::to_string(id) + ", saved in another place too");
	}

private:
	const CardDictionary &cards;
	std::set<int> seen;
};

void CheckDeck(engine::StoreCheck &check, const std::string &name, CardLedger &ledger)
{
	// The count is only checked for range; the loop below walks the slots instead. A slot without
	// a "_cardId" key is passed over, so the stored slots may have gaps.
	check.Int(name + "_CardCount", {0, ledger.Capacity()});
	// A deck's slots never outnumber the cards, so no stored slot lies beyond these.
	for(int slot = 0; slot < ledger.Capacity() && !check.Failed(); ++slot)
	{
		const std::string prefix = name + "_Card" + std::to_string(slot);
		if(!check.Has(prefix + "_cardId"))
			continue;
		ledger.Take(check, prefix + "_cardId");
		check.Flag(prefix + "_isFaceUp");
		check.Int(prefix + "_display", {0, 1});
		check.Flag(prefix + "_movementAllowed");
		check.Flag(prefix + "_movementEnabled");
	}
}

// Here the count drives the loop, unlike in CheckDeck: a count of 3 reads "_Card0" to "_Card2",
// each without asking first whether the key is there. The hand type has to be the very one the
// row's place calls for, so a stored 3 passes the range and still fails where 2 belongs.
void CheckRow(engine::StoreCheck &check, const std::string &name, int handType, CardLedger &ledger)
{
	const int stored = check.Int(name + "handType", {0, 4});
	check.Require(stored == handType, "\"" + name + "handType\" holds " + std::to_string(stored) + " where "
										  + std::to_string(handType) + " belongs");
	check.Int(name + "player", {0, 1});
	const int count = check.Int(name + "_CardCount", {0, ledger.Capacity()});
	for(int i = 0; i < count && !check.Failed(); ++i)
		ledger.Take(check, name + "_Card" + std::to_string(i) + "_cardId");
}

bool IsSeasonKey(const std::string &key)
{
	// Prefixes are matched because the season writes numbered keys, such as "ScheduleTeam0".
	// DeleteGame spares whatever matches.
	static constexpr std::string_view kPrefixes[] = {
		"Schedule", "FirstPlaceClinchTeam", "PlayoffClinchedTeams", "KnockedOutTeams", "RunnerUp"};
	return std::any_of(
		std::begin(kPrefixes), std::end(kPrefixes), [&](std::string_view p) { return key.starts_with(p); });
}

bool IsKeptKey(const std::string &key)
{
	// These names are matched whole, while anything that begins with "Stats" is kept.
	static constexpr std::string_view kKept[] = {"musicVolume", "effectsVolume", "useInjuries",
		"showedPrivacyPolicy", "rateAppPromptCount", "Champion"};
	return key.starts_with("Stats") || std::find(std::begin(kKept), std::end(kKept), key) != std::end(kKept);
}

}  // namespace

// The order carries meaning, as GameRefusal goes by index: the first two decks use the action
// cards, decks 3 and 4 have teams, and each row is paired with the entry of kRowTypes at its
// place. It has to stay the order in which SaveRestoreGame lists its decks and rows.
const SavedGameCheck::Layout &SavedGameCheck::TableLayout()
{
	static const Layout layout{
		{"actionDeck", "actionDeckDiscards", "playDeck", "player1Deck", "player2Deck",
			"player1InPlayDiscards", "player2InPlayDiscards", "player1Discards", "player2Discards"},
		{"player1Hand", "player2Hand", "player1SavedAudible", "player2SavedAudible", "draftPool1",
			"draftPool2"}};
	return layout;
}

// Returns an empty string for a usable game, otherwise the reason it is refused. Nothing is erased
// here; that is left to Inspect.
std::string SavedGameCheck::GameRefusal(const engine::PreferenceStore &store,
	const PlayerCardDictionary &playerCards, const ActionCardDictionary &actionCards, const Layout &layout)
{
	// The default of -1 stands for a missing key, so an absent game is told apart from a stored
	// state of 0.
	if(store.GetInt("gameState", -1) == -1)
		return "no game is saved";
	// The controller's own keys, checked by the controller's own rules.
	const GameControl scratch;
	// A fresh controller applies the rules, so the match on the table is not touched.
	if(std::string refusal = scratch.RestoreRefusal(store); !refusal.empty())
		return refusal;

	engine::StoreCheck check(store);
	CardLedger actions(actionCards);
	// One ledger serves the seven player-card decks and all six rows, which is how a card saved
	// both in a deck and in a hand is caught.
	CardLedger players(playerCards);
	for(std::size_t d = 0; d < layout.decks.size() && !check.Failed(); ++d)
		CheckDeck(check, layout.decks[d], d < kActionDecks ? actions : players);
	// The upper bound is one below None, so None itself is refused as a team. The values are used
	// only after the failure check that follows the rows.
	std::array<Teams, kTeamDecks> teams{};
	for(std::size_t t = 0; t < kTeamDecks; ++t)
		teams[t] = static_cast<Teams>(
			check.Int(layout.decks[kFirstTeamDeck + t] + "_Team", {0, static_cast<int>(Teams::None) - 1}));
	for(std::size_t r = 0; r < layout.rows.size() && !check.Failed(); ++r)
		CheckRow(check, layout.rows[r], kRowTypes[r], players);
	if(check.Failed())
		return check.Reason();

	const bool seasonGame = store.GetInt("soloMode") == static_cast<int>(GameControl::SoloMode::Season);
	const bool seasonSaved = SeasonSchedule::SaveExists(store);
	std::vector<Teams> league;
	if(seasonGame)
	{
		if(!seasonSaved)
			return "a season game is saved without its season";
		// This has to come before the team count is read: the count sizes the vector, and a
		// negative one cast to size_t would ask for an enormous league.
		if(std::string refusal = SeasonRefusal(store); !refusal.empty())
			return "its season is damaged: " + refusal;
		league.resize(static_cast<std::size_t>(store.GetInt("ScheduleTeamCount")));
		for(std::size_t i = 0; i < league.size(); ++i)
			league[i] = static_cast<Teams>(store.GetInt("ScheduleTeam" + std::to_string(i)));
		// The season's player is the first team of its league; the opponent is one of it.
		check.Require(teams[0] == league.front(), "the saved game's team is not the saved season's");
		check.Require(std::find(league.begin(), league.end(), teams[1]) != league.end(),
			"the saved game's opponent is not in the saved season's league");
		if(check.Failed())
			return check.Reason();
	}
	else if(seasonSaved)
		return "a single game is saved beside a saved season, which its save would have erased";
	// For a single game the league is still empty at this point. This last answer is returned as
	// it is, so an empty string here accepts the whole save.
	return QuicksimWeek::SavedRefusal(store, league, playerCards);
}

std::string SavedGameCheck::SeasonRefusal(const engine::PreferenceStore &store)
{
	return SeasonSchedule::SavedRefusal(store);
}

bool SavedGameCheck::Inspect(engine::PreferenceStore &store, const PlayerCardDictionary &playerCards,
	const ActionCardDictionary &actionCards, const Layout &layout)
{
	// Set by each erasure below, so that they all share one flush at the end.
	bool erased = false;
	// Both are read before anything is deleted, because they decide whether a damaged season takes
	// its game along. A single game stays when the season goes, and is judged on its own further
	// down.
	const bool gameSaved = store.GetInt("gameState", -1) != -1;
	const bool seasonGame = store.GetInt("soloMode") == static_cast<int>(GameControl::SoloMode::Season);
	if(SeasonSchedule::SaveExists(store))
		if(const std::string refusal = SeasonRefusal(store); !refusal.empty())
		{
			// A season game cannot go on without its season: both go, in one line.
			const bool withGame = gameSaved && seasonGame;
			engine::Log::Write(std::string("SaveRestoreGame - the saved season is damaged and is erased")
							   + (withGame ? " with its game: " : ": ") + refusal);
			DeleteSeason(store);
			if(withGame)
				DeleteGame(store);
			erased = true;
		}
	// A season found over was left before its last game's end closed it: it is settled and
	// goes whole, with any game of it, so that it is neither continued nor resumed.
	if(SeasonEnd::SettleSavedIfOver(store, "SaveRestoreGame"))
	{
		SavedGameWipe::Run(store);
		erased = true;
	}
	bool usable = false;
	// Read again and not taken from gameSaved, since the steps above may have erased the game.
	if(store.GetInt("gameState", -1) != -1)
	{
		const std::string refusal = GameRefusal(store, playerCards, actionCards, layout);
		usable = refusal.empty();
		if(!usable)
		{
			engine::Log::Write("SaveRestoreGame - the saved game is damaged and is erased: " + refusal);
			DeleteGame(store);
			erased = true;
		}
	}
	// With nothing erased the flush is skipped, so inspecting a sound save writes nothing to disk.
	// A failed flush is logged and does not change the result.
	if(erased && !store.Flush())
		engine::Log::Write("SaveRestoreGame - error: writing to disk failed; the save is erased in memory "
						   "only");
	return usable;
}

// Works by exclusion: a key that is neither kept nor the season's goes, whoever wrote it. A new
// setting that must outlive a damaged game therefore has to be added to IsKeptKey.
void SavedGameCheck::DeleteGame(engine::PreferenceStore &store)
{
	for(const std::string &key : store.Keys())
		if(!IsKeptKey(key) && !IsSeasonKey(key))
			store.DeleteKey(key);
}

void SavedGameCheck::DeleteSeason(engine::PreferenceStore &store)
{
	SeasonSchedule::DeleteSaved(store);
}

}  // namespace gridiron
