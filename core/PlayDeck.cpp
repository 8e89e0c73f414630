// PlayDeck.cpp
#include "core/PlayDeck.h"

#include "core/GameControl.h"
#include "core/PlayerCardDictionary.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"

#include <algorithm>
#include <stdexcept>

namespace gridiron {

namespace {

// Fills the draft deck from the player-card dictionary. Both builds call StartBuild to empty the
// deck, walk the card ids upwards from 1, add the cards that qualify and then shuffle. A tutorial
// build skips the shuffle, so its cards stay in the order they were added.
const engine::ComponentRegistry::Registration<PlayDeck> kPlayDeckType(
	"PlayDeck", [](auto &type) { Deck::DescribeFields(type); });

// A player of one of the regular teams who is no star.
bool IsRegularNonStar(const PlayerCardDictionary &dictionary, int cardId)
{
	// Free agents are ruled out here because both builds have already taken them in a test of
	// their own.
	TeamInfo::Teams team = dictionary.GetTeamId(cardId);
	return team != TeamInfo::Teams::FreeAgents && team != TeamInfo::Teams::Solitaire
		   && !dictionary.IsStar(cardId);
}

}  // namespace

void PlayDeck::Initialize(bool addNonStarRegularTeamPlayers, bool tutorial)
{
	const PlayerCardDictionary &dictionary = StartBuild();
	for(int id = 1; id <= dictionary.GetCardCount(); ++id)
	{
		if(dictionary.GetTeamId(id) == TeamInfo::Teams::FreeAgents)
			AddCard(id, false);
		else if(addNonStarRegularTeamPlayers && IsRegularNonStar(dictionary, id))
			AddCard(id, false);
	}
	if(!tutorial)
		Shuffle();
}

void PlayDeck::Initialize(const std::vector<TeamInfo::Teams> &activeLeagueTeams)
{
	const PlayerCardDictionary &dictionary = StartBuild();
	for(int id = 1; id <= dictionary.GetCardCount(); ++id)
	{
		TeamInfo::Teams team = dictionary.GetTeamId(id);
		// With an empty league list no team counts as playing, so the non-stars of every regular
		// team are added.
		bool inLeague =
			std::find(activeLeagueTeams.begin(), activeLeagueTeams.end(), team) != activeLeagueTeams.end();
		if(team == TeamInfo::Teams::FreeAgents)
			AddCard(id, false);
		else if(IsRegularNonStar(dictionary, id) && !inLeague)
			AddCard(id, false);
	}
	Shuffle();
}

const PlayerCardDictionary &PlayDeck::StartBuild()
{
	// Checked before the deck is emptied, so a build without a dictionary leaves the present cards
	// alone.
	if(!playerCardDictionary)
		throw std::logic_error("PlayDeck.Initialize() - " + Name() + " has no player-card dictionary");
	engine::Log::Write("Executing PlayDeck.Initialize()");
	DeleteAllCards();
	return *playerCardDictionary;
}

}  // namespace gridiron
