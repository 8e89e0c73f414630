// TutorialCardPlayRecommendations.h
#pragma once

#include "core/GameControl.h"
#include "engine/Ref.h"
#include "match/AIPlay.h"

#include <vector>

namespace gridiron {

class PlayerHand;

// The practice match's first half as scripted plays of both sides, in order: the human's are
// the recommendations, the computer's are its cards. The lists are built at the first request
// of either side, from the cards the hands hold then; each entry is handed out once.
class TutorialCardPlayRecommendations {
public:
	using Players = GameControl::Players;

	// The script's card ids, in order of play.
	static constexpr int kPlayer1Cards[] = {27, 5, 25, 22, 24, 21, 28, 29, 1, 23};
	static constexpr int kPlayer2Cards[] = {39, 34, 37, 31, 32, 35, 36, 33, 38};
	// The computer's tenth entry: this card discarded for an audible from its deck.
	static constexpr int kPlayer2Discard = 10;

	TutorialCardPlayRecommendations(PlayerHand *player1Hand, PlayerHand *player2Hand);

	// The side's next scripted play. Past the end of its script, one without a card (the
	// caller then recommends or plays nothing of the script).
	AIPlay GetRecommendation(Players team);
	bool IsInitialized() const { return initialized; }

private:
	// One scripted play: the card it was built with (none when the hand did not hold it).
	struct Entry {
		int cardId = -1;
		bool inHand = false;
		AIPlay::AIPlayTypes type = AIPlay::AIPlayTypes::NormalPlay;
		AIPlay::AINormalPlayReason reason = AIPlay::AINormalPlayReason::BestDefense;
	};
	void Initialize();
	AIPlay HandOut(const std::vector<Entry> &plays, int &next, PlayerHand *hand, Players team);

	engine::Ref<PlayerHand> player1Hand;
	engine::Ref<PlayerHand> player2Hand;
	std::vector<Entry> player1CardsToPlay;
	std::vector<Entry> player2CardsToPlay;
	int player1CurrPlay = 0;
	int player2CurrPlay = 0;
	bool initialized = false;
};

}  // namespace gridiron
