// AIDefensiveAudibles.cpp
// The coach's defensive audibles (also its last play of a half): the top card of its team
// deck or its saved audible flown onto the hand's defensive-audible target and played through
// the match controller as a human drop there is.
#include "ai/AI.h"

#include "core/Deck.h"
#include "core/DeckCard.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "match/MatchTable.h"
#include "table/PlayerHand.h"

namespace gridiron {

namespace {

engine::Task<> PlayTopCardAsDefensiveAudible(GameControl &control, Deck &source, const char *caller)
{
	DeckCard *card = source.GetTopCard();
	if(!card)
	{
		engine::Log::Write(std::string("AI.") + caller + "() - the pile is empty; nothing is played");
		co_return;
	}
	const GameControl::Players team = control.activeTeam;
	PlayerHand &hand = MatchTable::Hand(control, team);
	engine::SceneObject &target =
		MatchTable::Require(hand.selectDefensiveAudibleTarget.Get(), "selectDefensiveAudibleTarget");
	co_await source.MoveCardToObject(
		card->cardId, target, team == GameControl::Players::Player1 || control.aiTesting);
	co_await control.PlayDefensiveAudible(*card, &source.GetObject());
}

}  // namespace

engine::Task<> AI::PlayDefensiveAudibleFromDeck()
{
	GameControl &control = Control();
	co_await PlayTopCardAsDefensiveAudible(
		control, MatchTable::TeamDeck(control, control.activeTeam), "PlayDefensiveAudibleFromDeck");
}

engine::Task<> AI::PlayDefensiveAudibleFromSavedAudible()
{
	GameControl &control = Control();
	co_await PlayTopCardAsDefensiveAudible(control, MatchTable::SavedAudibleDeck(control, control.activeTeam),
		"PlayDefensiveAudibleFromSavedAudible");
}

}  // namespace gridiron
