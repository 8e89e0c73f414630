// SimInvariants.cpp
#include "app/SimInvariants.h"

#include "core/ActionDeck.h"
#include "core/ActionDeckDiscards.h"
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "core/InjuredPlayerDeck.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "table/PlayerHand.h"

#include <cstddef>
#include <typeinfo>

namespace gridiron {

namespace {

// Tells which set of ids a deck's cards are counted in. Player and action ids are kept apart, so
// player 5 and action 5 are two cards and not a duplicate.
bool IsActionPile(const Deck &deck)
{
	return dynamic_cast<const ActionDeck *>(&deck) || dynamic_cast<const ActionDeckDiscards *>(&deck);
}

}  // namespace

// Measures each score against the one stored by the last call. The first call has nothing stored
// and passes. If both scores fell, only player 1's fall is reported.
std::optional<std::string> SimInvariants::CheckNewScores(const GameControl &control)
{
	const int now1 = control.player1Score;
	const int now2 = control.player2Score;
	std::optional<std::string> reason;
	if(player1Score && now1 < *player1Score)
		reason =
			"player 1's score fell from " + std::to_string(*player1Score) + " to " + std::to_string(now1);
	else if(player2Score && now2 < *player2Score)
		reason =
			"player 2's score fell from " + std::to_string(*player2Score) + " to " + std::to_string(now2);
	// Stored after the comparison, and on a failure too: after a fall from 14 to 7 the next call
	// measures from 7.
	player1Score = now1;
	player2Score = now2;
	return reason;
}

// Takes a census of the table and holds it against the first one, id by id. Only presence is
// compared, so a card may move freely between places.
std::optional<std::string> SimInvariants::CheckCardPlaces(const engine::Scene &scene)
{
	const std::uint64_t activity = scene.GetEngine().Activity();
	if(checkedAt == activity)
		return std::nullopt;
	// Cleared before the work starts, so a return with a reason leaves it empty and the next call
	// looks again instead of passing on unchanged activity.
	checkedAt.reset();
	if(!placesFound)
		FindPlaces(scene);
	Census now;
	if(std::optional<std::string> reason = TakeCensus(now))
		return reason;
	if(!first)
	{
		// The first census without a duplicate becomes the baseline; there is nothing to compare
		// it with yet.
		first = std::move(now);
		checkedAt = activity;
		return std::nullopt;
	}
	for(bool action : {false, true})
	{
		std::vector<int> &was = action ? first->action : first->player;
		const std::vector<int> &is = action ? now.action : now.player;
		// Each list is only as long as the highest id it has met, so the two may differ in length.
		// With 40 entries before and 60 now, id 50 reads as -1 before.
		for(std::size_t id = 0; id < was.size() || id < is.size(); ++id)
		{
			const int before = id < was.size() ? was[id] : -1;
			const int after = id < is.size() ? is[id] : -1;
			const int cardId = static_cast<int>(id);
			if(before >= 0 && after < 0)
			{
				// The set holds player ids only, so an action card with the same number must not
				// be excused by it.
				if(!action && mayLeave.contains(cardId))
				{
					// Struck from the baseline, so the card is not missed again, and if it ever
					// came back it would be reported as having appeared.
					was[id] = -1;
					continue;
				}
				// The baseline is not updated when cards move, so the place named here is the one
				// from the first census.
				return Describe(action, cardId) + " is gone (it was in "
					   + places[static_cast<std::size_t>(before)].name + ")";
			}
			if(before < 0 && after >= 0)
				return Describe(action, cardId) + " appeared in "
					   + places[static_cast<std::size_t>(after)].name;
		}
	}
	checkedAt = activity;
	return std::nullopt;
}

void SimInvariants::NoteLeavingCards(const engine::Scene &scene)
{
	const std::uint64_t activity = scene.GetEngine().Activity();
	if(notedAt == activity)
		return;
	notedAt = activity;
	if(!placesFound)
		FindPlaces(scene);
	for(const Place &place : places)
	{
		if(!place.mayLeaveFrom)
			continue;
		// A slot keeps its card object while hidden, so only an active one counts as holding a
		// card, as in TakeCensus.
		for(const DeckCard *card : place.slots)
			if(card->GetObject().IsActiveSelf())
				mayLeave.insert(card->cardId);
		if(place.row)
			for(const engine::Ref<DeckCard> &held : place.row->cards)
				if(const DeckCard *card = held.Get())
					mayLeave.insert(card->cardId);
	}
}

// Fills the list of places that a census refers to by index, so its order must not change
// afterwards. Deck slots and rows are kept as plain pointers and have to outlive this object.
void SimInvariants::FindPlaces(const engine::Scene &scene)
{
	placesFound = true;
	// Each root's decks and then its rows, each kind in the scene's order, hidden ones too.
	std::vector<const Deck *> decks;
	std::vector<const PlayerHand *> rows;
	// The lambda is handed itself as the first argument, because it cannot name itself while its
	// own type is being deduced.
	const auto walk = [this, &decks, &rows](const auto &self, const engine::SceneObject &object) -> void {
		for(int i = 0; i < object.ComponentCount(); ++i)
		{
			const engine::Component &part = object.GetComponentAt(i);
			switch(KindOf(part))
			{
			case PlaceKind::Deck:
				decks.push_back(dynamic_cast<const Deck *>(&part));
				break;
			case PlaceKind::Row:
				rows.push_back(dynamic_cast<const PlayerHand *>(&part));
				break;
			case PlaceKind::None:
				break;
			}
		}
		for(int i = 0; i < object.ChildCount(); ++i)
			self(self, object.GetChild(i));
	};
	for(int i = 0; i < scene.RootCount(); ++i)
	{
		// Emptied for each root, or the places of earlier roots would be added again and their
		// cards counted twice.
		decks.clear();
		rows.clear();
		walk(walk, scene.GetRoot(i));
		for(const Deck *deck : decks)
		{
			Place place{deck->GetObject().GetName(), IsActionPile(*deck), {}, nullptr,
				dynamic_cast<const InjuredPlayerDeck *>(deck) != nullptr};
			for(const engine::Ref<engine::SceneObject> &slot : deck->cards)
				if(engine::SceneObject *object = slot.Get())
					if(const DeckCard *card = object->GetComponent<DeckCard>())
						place.slots.push_back(card);
			places.push_back(std::move(place));
		}
		for(const PlayerHand *row : rows)
		{
			const bool leaving = row->handType == PlayerHand::HandTypes::DraftPool
								 || row->handType == PlayerHand::HandTypes::DraftDiscards;
			// A row keeps no slots here; its cards are read from the row at each census, since
			// they change during play.
			places.push_back({row->GetObject().GetName(), false, {}, row, leaving});
		}
	}
}

SimInvariants::PlaceKind SimInvariants::KindOf(const engine::Component &component)
{
	// A scene holds thousands of components of a hundred or so types: each type is cast once,
	// and known after by the address of its type's record (one address is always one type).
	const std::type_info *type = &typeid(component);
	// An entry already there is left as it is, so the casts below run only for a type met for the
	// first time.
	const auto [kind, added] = placeKinds.try_emplace(type, PlaceKind::None);
	if(added)
		kind->second = dynamic_cast<const Deck *>(&component)         ? PlaceKind::Deck
					   : dynamic_cast<const PlayerHand *>(&component) ? PlaceKind::Row
																	  : PlaceKind::None;
	return kind->second;
}

// Writes down the place of each card id and stops at the first id found in two places.
std::optional<std::string> SimInvariants::TakeCensus(Census &census) const
{
	auto put = [this](std::vector<int> &where, bool action, int cardId,
				   int place) -> std::optional<std::string> {
		// Ids of zero or less are not counted as cards, so any number of them may be on the table.
		if(cardId <= 0)
			return std::nullopt;
		const auto id = static_cast<std::size_t>(cardId);
		// Grows just enough for the id: 12 put into an empty list makes 13 entries, with -1 for
		// those not seen.
		if(where.size() <= id)
			where.resize(id + 1, -1);
		if(where[id] >= 0)
			return Describe(action, cardId) + " is in both "
				   + places[static_cast<std::size_t>(where[id])].name + " and "
				   + places[static_cast<std::size_t>(place)].name;
		where[id] = place;
		return std::nullopt;
	};
	for(std::size_t p = 0; p < places.size(); ++p)
	{
		const Place &place = places[p];
		const int index = static_cast<int>(p);
		std::vector<int> &where = place.actionCards ? census.action : census.player;
		for(const DeckCard *card : place.slots)
			if(card->GetObject().IsActiveSelf())
				if(auto reason = put(where, place.actionCards, card->cardId, index))
					return reason;
		if(place.row)
			for(const engine::Ref<DeckCard> &held : place.row->cards)
				if(const DeckCard *card = held.Get())
					if(auto reason = put(where, false, card->cardId, index))
						return reason;
	}
	return std::nullopt;
}

std::string SimInvariants::Describe(bool action, int cardId) const
{
	return (action ? "action " : "player ") + std::to_string(cardId);
}

}  // namespace gridiron
