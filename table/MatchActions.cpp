// MatchActions.cpp
#include "table/MatchActions.h"

#include "core/DeckCard.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "table/MatchPorts.h"

#include <string>

namespace gridiron {

namespace {

// Gives each match action a harmless default: it writes a log line and finishes without moving a
// card or changing the score. Actions that concern a card share StandIn, which names the routine
// and the card's id; the others log their own line. Callers await these tasks like real ones, so a
// match flow carries on past them. Of finds the actions for a controller, and None supplies one
// shared object with these defaults.
engine::Task<> StandIn(std::string routine, int cardId)
{
	engine::Log::Write("MatchActions - " + routine + " is not on the table yet; card "
					   + std::to_string(cardId) + " stays where it is");
	co_return;
}

}  // namespace

engine::Task<> MatchActions::PlayCardFromHand(DeckCard &playedCard)
{
	// No coroutine itself: it reads cardId at the call and hands back StandIn's task. The task
	// therefore keeps a copied id and its own string, and no reference to the card. The other card
	// actions work the same way.
	return StandIn("PlayCardFromHand", playedCard.cardId);
}

engine::Task<> MatchActions::DiscardForDefensiveAudible(DeckCard &playedCard)
{
	return StandIn("DiscardForDefensiveAudible", playedCard.cardId);
}

engine::Task<> MatchActions::SaveAudibleCard(DeckCard &audibleCard, GameControl::Players)
{
	return StandIn("SaveAudibleCard", audibleCard.cardId);
}

engine::Task<> MatchActions::PlayDefensiveAudible(DeckCard &playedCard, engine::SceneObject *)
{
	return StandIn("PlayDefensiveAudible", playedCard.cardId);
}

engine::Task<> MatchActions::PlayOffensiveAudible(DeckCard &playedCard, engine::SceneObject *)
{
	return StandIn("PlayOffensiveAudible", playedCard.cardId);
}

// Always refuses, so a caller that asks first does not offer the defensive audible.
bool MatchActions::IsDefensiveAudiblePossible() const
{
	return false;
}

// A plain call and not a task: there is nothing for the caller to await.
void MatchActions::RefuseAudibleSave()
{
	engine::Log::Write("MatchActions - RefuseAudibleSave is not on the table yet; the saving phase stays");
}

// There is no card to name here, so it logs for itself instead of going through StandIn.
engine::Task<> MatchActions::CancelOffensiveAudible()
{
	engine::Log::Write("MatchActions - CancelOffensiveAudible is not on the table yet; the audible goes on");
	co_return;
}

engine::Task<> MatchActions::ResolveInjuryReplacement(DeckCard &injuryReplacement)
{
	return StandIn("ResolveInjuryReplacement", injuryReplacement.cardId);
}

engine::Task<> MatchActions::ResolveTakeKneeDiscard(DeckCard &discardCard, GameControl::Players)
{
	return StandIn("ResolveTakeKneeDiscard", discardCard.cardId);
}

engine::Task<> MatchActions::ResolveDraftPick(DeckCard &draftPickCard, DeckCard *)
{
	return StandIn("ResolveDraftPick", draftPickCard.cardId);
}

engine::Task<> MatchActions::AddCardToDraftDiscards(DeckCard &discardCard, DeckCard *, bool)
{
	return StandIn("AddCardToDraftDiscards", discardCard.cardId);
}

engine::Task<> MatchActions::RemoveCardFromDraftDiscards(DeckCard &discardCard, DeckCard *)
{
	return StandIn("RemoveCardFromDraftDiscards", discardCard.cardId);
}

// Answers at once with 0, which the log line reports as no choice; DefensivePenaltyChoice does the
// same.
int MatchActions::OffensivePenaltyChoice(GameControl::Players)
{
	engine::Log::Write("MatchActions - OffensivePenaltyChoice has no coach on the table yet; no choice");
	return 0;
}

int MatchActions::DefensivePenaltyChoice(int)
{
	engine::Log::Write("MatchActions - DefensivePenaltyChoice has no coach on the table yet; no choice");
	return 0;
}

// Only the score type's number reaches the log and the team is ignored. A notice that awaits this,
// such as the field goal's, goes on to slide out with the score unchanged.
engine::Task<> MatchActions::AddToScore(GameControl::Players, GameControl::ScoreType scoreType)
{
	engine::Log::Write("MatchActions - AddToScore is not on the table yet; score type "
					   + std::to_string(static_cast<int>(scoreType)) + " adds no points");
	co_return;
}

engine::Task<> MatchActions::ResolveDraftDiscards()
{
	engine::Log::Write("MatchActions - ResolveDraftDiscards is not on the table yet; the discards stay");
	co_return;
}

// Callers look the actions up at each use and receive a reference, so they have no null to check.
MatchActions &MatchActions::Of(const GameControl *control)
{
	return PortOn<MatchActions>(control);
}

MatchActions &MatchActions::None()
{
	// Built on the first call and kept until the program ends, so the reference stays valid for
	// any caller that holds it. All callers share this one object.
	static MatchActions standIn;
	return standIn;
}

}  // namespace gridiron
