// PileKeys.h
// The stored keys of a deck or a hand row, kept from one save to the next. Every key of the
// pile starts with its family prefix (its name, and a mark where another pile's name could
// start with it); a card's keys are "<name>_Card<place>" and the card's field endings. They
// are built once a place, again only when the pile's name changes, and handed to the store in
// its byte order: a pile saved at every save point builds no key and replaces its own keys at
// one comparison a key, instead of having them wiped and inserted again. The values of the last
// save are kept too, so that a save can be given as its changes alone.
#pragma once

#include "core/DeckCard.h"
#include "engine/EntryChanges.h"
#include "engine/PreferenceStore.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gridiron {

class PileKeys {
public:
	// The keys of the pile of this name and mark from now on; built again when they differ
	// from the last ones.
	void Follow(const std::string &name, std::string_view mark);
	// The prefix of every key of the pile followed.
	const std::string &Family() const { return family; }

	// A save of the pile: Begin, its cards and then its own keys in byte order, and End; then
	// Entries() holds them, and Replace makes the pile's stored keys exactly those.
	void Begin(const std::string &name, std::string_view mark);
	// As Begin, for a save given as its changes since the pile's last save, added to the
	// changes as the cards and keys come, and at End, the last save's keys not given again.
	// False, with nothing begun, when there is no last save of these keys to compare with (none
	// yet, one that did not end, or the name changed since).
	bool BeginChanges(const std::string &name, std::string_view mark, engine::EntryChanges &changes);
	// The places 0 to count - 1 in the byte order of their cards' keys.
	std::span<const int> PlacesInKeyOrder(int count);
	void AddCard(int place, const DeckCard &card);
	// A key of the pile's own, the name and this ending ("_CardCount"), which sorts after
	// every card's.
	void Add(std::string_view ending, int value);
	// Ends the save: what it gave is the last save from now on.
	void End();
	// The keys added and their values, in byte order, until the next Begin.
	std::span<const engine::PreferenceStore::Entry> Entries() const { return entries; }
	// Throws std::invalid_argument, changing nothing, when the keys added are out of order.
	void Replace(engine::PreferenceStore &store) const;

private:
	// Whether a key, or a place's keys, were given at the last save and at this one.
	struct Given {
		bool last = false;
		bool now = false;
	};
	// A place's keys, one after another in one string: "<name>_Card<place>" and each field's
	// ending in turn, key f from starts[f] to starts[f + 1].
	struct CardKeys {
		std::string text;
		std::array<std::size_t, DeckCard::kSavedFields.size() + 1> starts{};
		std::array<int, DeckCard::kSavedFields.size()> values{};  // of the last save that gave them
		Given given;
		std::string_view Key(std::size_t field) const
		{
			return {text.data() + starts[field], starts[field + 1] - starts[field]};
		}
	};
	struct OwnKey {
		std::string ending;
		std::string key;
		int value = 0;  // of the last save that gave it
		Given given;
	};
	void Start(engine::EntryChanges *into);
	// Notes that this save gives a key or a place; true when the last save did not.
	static bool Give(Given &given);

	std::string name;
	std::string family;
	std::vector<CardKeys> cardKeys;                       // by place
	std::vector<int> placeOrder;                          // of cardKeys, by their keys' bytes
	std::vector<int> places;                              // of this save, in that order
	std::vector<OwnKey> own;                              // in the order first added
	std::vector<engine::PreferenceStore::Entry> entries;  // of a whole save, in byte order
	engine::EntryChanges *changes = nullptr;              // of a save by its changes
	bool begun = false;                                   // a save began and did not end
	bool lastSaveEnded = false;                           // of the keys held now
};

}  // namespace gridiron
