// PlayerCardDictionary.cpp
#include "core/PlayerCardDictionary.h"

#include "core/CardContentNames.h"

#include <algorithm>
#include <utility>

namespace gridiron {

// Holds the player cards and answers questions about them by card id. The constructor feeds
// AddCard, which enters an object name and stores the card. The lookups by id go through Require,
// which turns the id into a position in cards and passes on the calling method's name. The
// play-type text is built on top of the list of types, so both show the same types in the same
// order.
PlayerCardDictionary::PlayerCardDictionary(std::vector<PlayerCard> cards)
{
	// Here cards is the parameter, which hides the member of the same name; AddCard fills the
	// member.
	for(PlayerCard &card : cards)
	{
		// The key is made in a statement of its own, before the card is moved from.
		std::string name = GetCardKey(card.cardId);
		AddCard(name, std::move(card));
	}
}

void PlayerCardDictionary::AddCard(const std::string &objectName, PlayerCard card)
{
	// The name is entered first: if that throws, no card is stored without a name.
	EnterChild(objectName);
	cards.push_back(std::move(card));
}

const PlayerCard &PlayerCardDictionary::GetCard(int cardId) const
{
	// The reference leads to the stored card itself, so it must not be kept longer than the
	// dictionary.
	return Require(cardId, "PlayerCardDictionary.GetCard()");
}

bool PlayerCardDictionary::IsStar(int cardId) const
{
	return Require(cardId, "PlayerCardDictionary.IsStar()").star;
}

TeamInfo::Teams PlayerCardDictionary::GetTeamId(int cardId) const
{
	return Require(cardId, "PlayerCardDictionary.GetTeamId()").teamId;
}

int PlayerCardDictionary::GetFieldGoalAttemptNum(int cardId) const
{
	return Require(cardId, "PlayerCardDictionary.GetFieldGoalAttemptNum()").fieldGoalAttemptNum;
}

bool PlayerCardDictionary::GetPenalty(int cardId) const
{
	return Require(cardId, "PlayerCardDictionary.GetPenalty()").penalty;
}

bool PlayerCardDictionary::GetInjury(int cardId) const
{
	return Require(cardId, "PlayerCardDictionary.GetInjury()").injury;
}

const std::array<int, 3> &PlayerCardDictionary::GetHelmets(int cardId) const
{
	return Require(cardId, "PlayerCardDictionary.GetHelmets()").helmets;
}

const std::array<int, 3> &PlayerCardDictionary::GetFootballs(int cardId) const
{
	return Require(cardId, "PlayerCardDictionary.GetFootballs()").footballs;
}

const std::vector<OffensivePlay> &PlayerCardDictionary::GetOffensivePlays(int cardId) const
{
	return Require(cardId, "PlayerCardDictionary.GetOffensivePlays()").offensivePlays;
}

const DefensivePlay &PlayerCardDictionary::GetDefensivePlays(int cardId) const
{
	return Require(cardId, "PlayerCardDictionary.GetDefensivePlays()").defensivePlays;
}

const OffensivePlay *PlayerCardDictionary::GetOffensivePlay(
	int cardId, OffensivePlay::PlayDirection playDirection) const
{
	// The first play in list order wins when two share a direction. An entry left at its defaults
	// points Left, so the answer for Left can be a play of type None.
	for(const OffensivePlay &play : Require(cardId, "PlayerCardDictionary.GetOffensivePlay()").offensivePlays)
		if(play.playDirection == playDirection)
			return &play;
	return nullptr;
}

std::vector<PlayerCard::PlayType> PlayerCardDictionary::GetOffensivePlayTypes(int cardId) const
{
	std::vector<PlayerCard::PlayType> types;
	// Types keep the order of their first appearance: Pass, Maul, Pass gives Pass, Maul. None is
	// listed like the others.
	for(const OffensivePlay &play :
		Require(cardId, "PlayerCardDictionary.GetOffensivePlayTypes()").offensivePlays)
		if(std::find(types.begin(), types.end(), play.offensivePlayType) == types.end())
			types.push_back(play.offensivePlayType);
	return types;
}

std::string PlayerCardDictionary::GetOffensivePlayTypesStr(int cardId) const
{
	std::string text;
	for(PlayerCard::PlayType type : GetOffensivePlayTypes(cardId))
	{
		// The slash goes before each name but the first, so one type stands alone and a card
		// without plays gives an empty text.
		if(!text.empty())
			text += '/';
		text += CardContentNames::Name(type);
	}
	return text;
}

std::string PlayerCardDictionary::GetCardIdString(int cardId) const
{
	// The id follows the face text without a space, so id 12 ends the text with "(12)".
	return Require(cardId, "PlayerCardDictionary.GetCardIdString()").face + "(" + std::to_string(cardId)
		   + ")";
}

const Card &PlayerCardDictionary::ChildCard(std::size_t index) const
{
	// The index is a position in the order of adding, not a card id, and must be below the number
	// of cards.
	return cards[index];
}

const PlayerCard &PlayerCardDictionary::Require(int cardId, const char *caller) const
{
	return cards[RequireIndex(cardId, caller)];
}

}  // namespace gridiron
