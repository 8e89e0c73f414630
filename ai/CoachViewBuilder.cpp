// CoachViewBuilder.cpp
#include "ai/CoachViewBuilder.h"

#include "core/CardPile.h"
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "core/HandRows.h"
#include "engine/SceneObject.h"
#include "match/MatchTutorial.h"
#include "table/OpponentOffensiveThreat.h"
#include "table/PlayerHand.h"

#include <vector>

namespace gridiron {

namespace {

using Players = GameControl::Players;

// Copies a match into a CoachView so that decisions can run on plain values. Build takes the
// controller's own fields and calls BuildSide for each player, which reads rows through RowCards
// and piles through ShownCards and Count. Card ids are copied, but the card dictionary is carried
// as a pointer and has to outlive the view. Null rows and piles turn into empty lists and zero
// counts along the way, so no caller needs its own check.
std::vector<int> RowCards(const PlayerHand *row)
{
	std::vector<int> cards;
	if(!row)
		return cards;
	cards.reserve(row->cards.size());
	for(const engine::Ref<DeckCard> &card : row->cards)
		if(const DeckCard *alive = card.Get())
			cards.push_back(alive->cardId);
	return cards;
}

// The shown slots of a pile that is a deck on the table, bottom first.
std::vector<int> ShownCards(const CardPile *pile)
{
	std::vector<int> cards;
	// The cast gives null both for a missing pile and for a pile that is not a Deck, so either one
	// reads as having no shown cards.
	const auto *deck = dynamic_cast<const Deck *>(pile);
	if(!deck)
		return cards;
	for(std::size_t slot = 0; slot < deck->cards.size(); ++slot)
	{
		const engine::SceneObject *object = deck->cards[slot].Get();
		// Empty and inactive slots are skipped without a placeholder, so an index into the result
		// is not a slot number: card 7, a hidden slot and card 9 give {7, 9}.
		if(!object || !object->IsActiveSelf())
			continue;
		if(const auto *card = object->GetComponent<DeckCard>())
			cards.push_back(card->cardId);
	}
	return cards;
}

int Count(const CardPile *pile)
{
	return pile ? pile->GetCardCount() : 0;
}

CoachView::Side BuildSide(const GameControl &control, Players player)
{
	CoachView::Side side;
	if(const HandRows *rows = control.GetHandManager(player))
	{
		side.hand = RowCards(rows->GetHandRow());
		side.savedAudibleRow = RowCards(rows->GetSavedAudibleRow());
	}
	const CardPile *savedDeck = control.GetSavedAudibleDeck(player);
	side.savedAudibleDeckCount = Count(savedDeck);
	const std::vector<int> saved = ShownCards(savedDeck);
	// The list runs bottom first, so its last entry is the top card. The count comes from the pile
	// itself and not from this list, so it can be above zero while the top is -1.
	side.savedAudibleDeckTop = saved.empty() ? -1 : saved.back();
	side.teamDeck = ShownCards(control.GetTeamDeck(player));
	side.inPlayCount = Count(control.GetInPlayDiscards(player));
	side.fieldPosition = control.GetFieldPosition(player);
	side.prePlayFieldPosition = control.GetPrePlayFieldPosition(player);
	side.score = control.GetScore(player);
	side.audibleCount = control.GetAudibleCount(player);
	side.prevOffensivePlay = control.GetPrevOffensivePlay(player);
	side.fieldGoalChance = control.GetFGChanceOfSuccess(player, false);
	return side;
}

}  // namespace

CoachView CoachViewBuilder::Build(const GameControl &control)
{
	CoachView view;
	view.cards = control.playerDictionary;
	for(Players player : {Players::Player2, Players::Player1})
		view.Of(player) = BuildSide(control, player);
	view.activeTeam = control.activeTeam;
	view.gameState = control.gameState;
	view.gameType = control.gameType;
	view.half = control.half;
	// Without a threat object the id becomes 0, which the view's readers take as no threat.
	view.threatCardId = control.opponentOffensiveThreat ? control.opponentOffensiveThreat->cardId : 0;
	view.numCardsSinceOffTD = control.numCardsSinceOffTD;
	view.defensiveAudiblePossible = control.IsDefensiveAudiblePossible();
	const MatchTutorial &tutorial = MatchTutorial::Of(&control);
	view.tutorialEnabled = tutorial.IsTutorialEnabled();
	view.lesson30Completed = tutorial.IsLessonCompleted(TutorialLesson::Lesson30);
	return view;
}

}  // namespace gridiron
