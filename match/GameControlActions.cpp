// GameControlActions.cpp
#include "match/GameControlActions.h"

#include "core/GameControl.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "match/MatchCoach.h"

#include <stdexcept>

namespace gridiron {

namespace {

// Passes the table's requests on to the match controller found on the same scene object, and the
// two penalty choices to that controller's coach. It keeps no state: each call looks the
// controller up again through Control. The methods that return a task are no coroutines
// themselves, so a missing controller throws at the call and not when the task is awaited.
const engine::ComponentRegistry::Registration<GameControlActions> kGameControlActionsType(
	"GameControlActions", [](auto &) {});

}  // namespace

engine::Task<> GameControlActions::PlayCardFromHand(DeckCard &playedCard)
{
	return Control().PlayCardFromHand(playedCard);
}

// A null position is allowed: the controller then adds the card to the hand without a chosen
// place. A card that is not in the active team's pool is logged and not picked.
engine::Task<> GameControlActions::ResolveDraftPick(DeckCard &draftPickCard, DeckCard *desiredPositionInHand)
{
	return Control().ResolveDraftPick(draftPickCard, desiredPositionInHand);
}

engine::Task<> GameControlActions::AddCardToDraftDiscards(
	DeckCard &discardCard, DeckCard *desiredPositionInHand, bool showFaceUp)
{
	return Control().AddCardToDraftDiscards(discardCard, desiredPositionInHand, showFaceUp);
}

engine::Task<> GameControlActions::RemoveCardFromDraftDiscards(
	DeckCard &discardCard, DeckCard *desiredPositionInHand)
{
	return Control().RemoveCardFromDraftDiscards(discardCard, desiredPositionInHand);
}

engine::Task<> GameControlActions::ResolveDraftDiscards()
{
	return Control().ResolveDraftDiscards();
}

engine::Task<> GameControlActions::SaveAudibleCard(DeckCard &audibleCard, GameControl::Players player)
{
	return Control().SaveAudibleCard(audibleCard, player);
}

void GameControlActions::RefuseAudibleSave()
{
	Control().RefuseAudibleSave();
}

engine::Task<> GameControlActions::CancelOffensiveAudible()
{
	return Control().CancelOffensiveAudible();
}

engine::Task<> GameControlActions::DiscardForDefensiveAudible(DeckCard &playedCard)
{
	return Control().DiscardForDefensiveAudible(playedCard);
}

// The parent tells the controller where the card came from. It is compared with the team deck and
// the saved-audible pile, and only a card from one of these is deleted there before it is played.
engine::Task<> GameControlActions::PlayDefensiveAudible(DeckCard &playedCard, engine::SceneObject *parent)
{
	return Control().PlayDefensiveAudible(playedCard, parent);
}

bool GameControlActions::IsDefensiveAudiblePossible() const
{
	return Control().IsDefensiveAudiblePossible();
}

engine::Task<> GameControlActions::PlayOffensiveAudible(DeckCard &playedCard, engine::SceneObject *parent)
{
	return Control().PlayOffensiveAudible(playedCard, parent);
}

engine::Task<> GameControlActions::ResolveInjuryReplacement(DeckCard &injuryReplacement)
{
	return Control().ResolveInjuryReplacement(injuryReplacement);
}

engine::Task<> GameControlActions::ResolveTakeKneeDiscard(DeckCard &discardCard, GameControl::Players player)
{
	return Control().ResolveTakeKneeDiscard(discardCard, player);
}

int GameControlActions::OffensivePenaltyChoice(GameControl::Players team)
{
	// The coach's enumerator crosses the table's interface as a plain int, so its numeric values
	// are part of what callers depend on.
	return static_cast<int>(MatchCoach::Of(&Control()).OffensivePenaltyChoice(team));
}

int GameControlActions::DefensivePenaltyChoice(int offensivePlayYardage)
{
	return static_cast<int>(MatchCoach::Of(&Control()).DefensivePenaltyChoice(offensivePlayYardage));
}

engine::Task<> GameControlActions::AddToScore(GameControl::Players player, GameControl::ScoreType scoreType)
{
	return Control().AddToScore(player, scoreType);
}

// Gives a usable reference or throws, so the forwarding methods need no null test.
GameControl &GameControlActions::Control() const
{
	GameControl *control = GetObject().GetComponent<GameControl>();
	if(!control)
		throw std::logic_error("GameControlActions - no match controller on " + GetObject().GetName());
	return *control;
}

}  // namespace gridiron
