// TeamCardIndex.cpp
#include "season/TeamCardIndex.h"

#include "core/PlayerCardDictionary.h"

namespace gridiron {

// Sorts the dictionary's card ids, 1 up to and including the card count, into one list per team at
// construction; lookups then just index that array.
TeamCardIndex::TeamCardIndex(const PlayerCardDictionary &dictionary)
{
	for(int id = 1; id <= dictionary.GetCardCount(); ++id)
	{
		// A negative id turns into a huge std::size_t, so the one upper-bound test drops it too.
		const auto team = static_cast<std::size_t>(dictionary.GetTeamId(id));
		if(team < kTeamValues)
			cardIds[team].push_back(id);
	}
}

const std::vector<int> &TeamCardIndex::GetCardIds(Teams team) const
{
	const auto value = static_cast<std::size_t>(team);
	return value < kTeamValues ? cardIds[value] : none;
}

}  // namespace gridiron
