// AIOffensiveAudibles.cpp
// The coach's offensive audibles: the choice opened through the match controller, the top card
// of its team deck or its saved audible flown onto the hand's offensive-audible target and
// played as a human drop there is.
#include "ai/AI.h"

#include "core/Deck.h"
#include "core/DeckCard.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "match/MatchTable.h"
#include "table/PlayerHand.h"

#include <string>

namespace gridiron {

namespace {

engine::Task<> PlayTopCardAsOffensiveAudible(
	GameControl &control, bool fromSavedAudible, int defensiveCardId, const std::string &name)
{
	engine::Log::Write("Executing AI." + name + "()");
	co_await control.PrepareForOffensiveAudible(defensiveCardId);
	const GameControl::Players offence = control.GetOffensiveTeam();
	Deck &source = fromSavedAudible ? MatchTable::SavedAudibleDeck(control, offence)
									: MatchTable::TeamDeck(control, offence);
	DeckCard *card = source.GetTopCard();
	if(!card)
	{
		// Nothing to play: the choice is closed again as a cancel would, so the play goes on.
		engine::Log::Write("AI." + name + "() - the pile is empty; the audible is cancelled");
		co_await control.CancelOffensiveAudible();
		engine::Log::Write("Leaving AI." + name + "()");
		co_return;
	}
	PlayerHand &hand = MatchTable::Hand(control, offence);
	engine::SceneObject &target =
		MatchTable::Require(hand.selectOffensiveAudibleTarget.Get(), "selectOffensiveAudibleTarget");
	co_await source.MoveCardToObject(card->cardId, target, true);
	co_await control.PlayOffensiveAudible(*card, &source.GetObject());
	engine::Log::Write("Leaving AI." + name + "()");
}

}  // namespace

engine::Task<> AI::PlayOffensiveAudibleFromDeck(int defensiveCardId)
{
	co_await PlayTopCardAsOffensiveAudible(Control(), false, defensiveCardId, "PlayOffensiveAudibleFromDeck");
}

engine::Task<> AI::PlayOffensiveAudibleFromSavedAudible(int defensiveCardId)
{
	co_await PlayTopCardAsOffensiveAudible(
		Control(), true, defensiveCardId, "PlayOffensiveAudibleFromSavedAudible");
}

}  // namespace gridiron
