// TutorialCardPlayRecommendations.cpp
#include "tutorial/TutorialCardPlayRecommendations.h"

#include "core/DeckCard.h"
#include "engine/Log.h"
#include "table/PlayerHand.h"

#include <cstddef>
#include <string>

namespace gridiron {

namespace {

constexpr std::size_t kScriptRoom = 10;

}  // namespace

TutorialCardPlayRecommendations::TutorialCardPlayRecommendations(
	PlayerHand *player1Hand, PlayerHand *player2Hand)
	: player1Hand(player1Hand)
	, player2Hand(player2Hand)
{}

void TutorialCardPlayRecommendations::Initialize()
{
	auto entry = [](PlayerHand *hand, int cardId, AIPlay::AIPlayTypes type,
					 AIPlay::AINormalPlayReason reason) {
		return Entry{cardId, hand && hand->GetCardForId(cardId), type, reason};
	};
	player1CardsToPlay.reserve(kScriptRoom);
	player2CardsToPlay.reserve(kScriptRoom);
	for(int id : kPlayer1Cards)
		player1CardsToPlay.push_back(entry(
			player1Hand.Get(), id, AIPlay::AIPlayTypes::NormalPlay, AIPlay::AINormalPlayReason::BestDefense));
	for(int id : kPlayer2Cards)
		player2CardsToPlay.push_back(entry(
			player2Hand.Get(), id, AIPlay::AIPlayTypes::NormalPlay, AIPlay::AINormalPlayReason::BestDefense));
	player2CardsToPlay.push_back(entry(player2Hand.Get(), kPlayer2Discard,
		AIPlay::AIPlayTypes::DiscardForAudibleFromDeck, AIPlay::AINormalPlayReason::Fallback));
	initialized = true;
}

AIPlay TutorialCardPlayRecommendations::GetRecommendation(Players team)
{
	if(!initialized)
		Initialize();
	if(team == Players::Player1)
		return HandOut(player1CardsToPlay, player1CurrPlay, player1Hand.Get(), team);
	return HandOut(player2CardsToPlay, player2CurrPlay, player2Hand.Get(), team);
}

AIPlay TutorialCardPlayRecommendations::HandOut(
	const std::vector<Entry> &plays, int &next, PlayerHand *hand, Players team)
{
	AIPlay play;
	if(next >= static_cast<int>(plays.size()))
	{
		// The first half can ask once more than the script holds (its last play); that play
		// is the player's own.
		engine::Log::Write("TutorialCardPlayRecommendations.GetRecommendation() - the script of player "
						   + std::to_string(team == Players::Player1 ? 1 : 2) + " is played out");
		return play;
	}
	const Entry &entry = plays[static_cast<std::size_t>(next++)];
	play.aiPlayType = entry.type;
	play.normalPlayReason = entry.reason;
	// The card is looked up again as it is handed out: the hand may have laid its cards anew.
	play.cardToPlay = entry.inHand && hand ? hand->GetCardForId(entry.cardId) : nullptr;
	return play;
}

}  // namespace gridiron
