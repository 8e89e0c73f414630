// AI.cpp
#include "ai/AI.h"

#include "ai/CoachDecisions.h"
#include "ai/CoachViewBuilder.h"
#include "core/DeckCard.h"
#include "core/HandRows.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Wait.h"
#include "match/MatchTutorial.h"
#include "table/PlayerHand.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace gridiron {

namespace {

// Puts the coach's decisions between the match and its card objects. Most questions build a fresh
// view of the match, pass it with the engine's random source to a short-lived CoachDecisions, and
// return its answer. Card answers come back as ids, which HandCard turns into objects of the
// team's hand before HandOver passes them to the callback a frame later. The tutorial script and
// an installed card policy are asked before the coach's own rules when a card is chosen for normal
// play. Access to the match goes through Control, which throws when no controller is set.
const engine::ComponentRegistry::Registration<AI> kAIType(
	"AI", [](auto &type) { type.Field("gameControl", &AI::gameControl); });

// The answer knows its card only by id, so the caller resolves the object first and passes it in;
// null stands for no card.
AIPlay ToPlay(const CoachDecisions::Answer &answer, DeckCard *card)
{
	AIPlay play;
	play.cardToPlay = card;
	play.normalPlayReason = answer.normalPlayReason;
	play.aiPlayType = answer.aiPlayType;
	return play;
}

}  // namespace

// Sources are tried in a fixed order: the script, then the policy, then the coach's decisions. A
// script with nothing for this team falls through to the next source, and every path ends in
// HandOver.
engine::Task<> AI::GetCardToPlay(Players team, std::function<void(AIPlay)> callback)
{
	// The tutorial's first half plays the computer's cards from its script.
	const GameControl &control = Control();
	MatchTutorial &tutorial = MatchTutorial::Of(&control);
	if(tutorial.IsTutorialEnabled() && control.half < 2)
		if(const std::optional<AIPlay> scripted = tutorial.ScriptedComputerPlay(team))
		{
			co_await HandOver(*scripted, std::move(callback));
			co_return;
		}
	AIPlay play;
	if(cardPolicy)
	{
		// An empty hand gives null here; the play is still handed over, so the waiting callback
		// gets its call.
		play.cardToPlay = PolicyCard(team);
		if(play.cardToPlay)
			play.normalPlayReason = AIPlay::AINormalPlayReason::Fallback;
	}
	else
	{
		// The decisions keep a reference to the view, so it is a named local that outlives them.
		const CoachView view = View();
		const CoachDecisions::Answer answer = CoachDecisions(view, Draw()).GetCardToPlay(team);
		play = ToPlay(answer, HandCard(team, answer.cardId));
	}
	co_await HandOver(play, std::move(callback));
}

// Overtime asks the coach's rules directly; neither the tutorial script nor the card policy is
// consulted.
engine::Task<> AI::GetCardToPlayInOvertime(Players team, std::function<void(AIPlay)> callback)
{
	const CoachView view = View();
	const CoachDecisions::Answer answer = CoachDecisions(view, Draw()).GetCardToPlayInOvertime(team);
	co_await HandOver(ToPlay(answer, HandCard(team, answer.cardId)), std::move(callback));
}

// Both parameters are taken by value because the coroutine is suspended for a frame and must own
// what it uses afterwards.
engine::Task<> AI::HandOver(AIPlay play, std::function<void(AIPlay)> callback)
{
	const engine::Ref<DeckCard> card(play.cardToPlay);
	co_await engine::NextFrame();
	// The card is read again through the Ref after the wait; the reason and play type stay as
	// chosen even if it is now null.
	play.cardToPlay = card.Get();
	callback(play);
}

bool AI::IsPlayerThreateningTD()
{
	const CoachView view = View();
	return CoachDecisions(view, Draw()).IsPlayerThreateningTD();
}

bool AI::CheckIfSavedAudiblePreventsTD()
{
	const CoachView view = View();
	return CoachDecisions(view, Draw()).CheckIfSavedAudiblePreventsTD();
}

bool AI::CheckIfSavedAudibleIsDefensiveMismatch(Players team)
{
	const CoachView view = View();
	return CoachDecisions(view, Draw()).CheckIfSavedAudibleIsDefensiveMismatch(team);
}

AIPlay::AIPlayTypes AI::ShouldPlayOffensiveAudible(Players team, int offensiveCardId, int defensiveCardId)
{
	const CoachView view = View();
	return CoachDecisions(view, Draw()).ShouldPlayOffensiveAudible(team, offensiveCardId, defensiveCardId);
}

PlayResult AI::TestMatchup(int offensiveCardId, int defensiveCardId)
{
	const CoachView view = View();
	return CoachDecisions(view, Draw()).TestMatchup(offensiveCardId, defensiveCardId);
}

MatchCoach::FieldGoalTry AI::ShouldTryFieldGoal(Players team)
{
	const CoachView view = View();
	const FieldGoalTry choice = CoachDecisions(view, Draw()).ShouldTryFieldGoal(team);
	engine::Log::Write(
		std::string("AI.ShouldTryFieldGoal() - ") + (choice == FieldGoalTry::Yes ? "Yes" : "No"));
	return choice;
}

MatchCoach::OffensivePenaltyOption AI::OffensivePenaltyChoice(Players team)
{
	const CoachView view = View();
	const OffensivePenaltyOption choice = CoachDecisions(view, Draw()).OffensivePenaltyChoice(team);
	engine::Log::Write(std::string("AI.OffensivePenaltyChoice() - ")
					   + (choice == OffensivePenaltyOption::ResetOffense ? "ResetOffense" : "DefenseYards"));
	return choice;
}

MatchCoach::DefensivePenaltyOption AI::DefensivePenaltyChoice(int offensivePlayYardage)
{
	const DefensivePenaltyOption choice = DefensivePenaltyRule(offensivePlayYardage);
	engine::Log::Write(std::string("AI.DefensivePenaltyChoice() - ")
					   + (choice == DefensivePenaltyOption::RunPlay ? "RunPlay" : "OffenseYards"));
	return choice;
}

// Static and independent of view and controller, so it can be asked without a coach object;
// DefensivePenaltyChoice adds only the log line.
MatchCoach::DefensivePenaltyOption AI::DefensivePenaltyRule(int offensivePlayYardage)
{
	return CoachDecisions::DefensivePenaltyChoice(offensivePlayYardage);
}

// An empty function removes the policy, since its users test it before calling and otherwise
// follow the coach's rules.
void AI::SetCardPolicy(CardPolicy policy)
{
	cardPolicy = std::move(policy);
}

GameControl &AI::Control() const
{
	GameControl *control = gameControl.Get();
	if(!control)
		throw std::logic_error("AI - no match controller on " + GetObject().GetName());
	return *control;
}

DeckCard *AI::PolicyCard(Players team) const
{
	PlayerHand *hand = Control().GetHand(team);
	// Keeps the policy's precondition that the hand it receives holds at least one card.
	if(!hand || hand->GetCardCount() == 0)
	{
		engine::Log::Write("AI - no card in the computer's hand");
		return nullptr;
	}
	// The address of the returned reference is kept, so a policy must return a card that lives on
	// after the call, not a local copy.
	return cardPolicy ? &cardPolicy(*hand) : &hand->GetLeftmostCard();
}

CoachView AI::View() const
{
	return CoachViewBuilder::Build(Control());
}

engine::Random &AI::Draw() const
{
	return GetEngine().GetRandom();
}

// Ids of 0 or below, such as the -1 of an answer without a card, give null without searching the
// hand.
DeckCard *AI::HandCard(Players team, int cardId) const
{
	const HandRows *rows = Control().GetHandManager(team);
	PlayerHand *hand = rows ? rows->GetHandRow() : nullptr;
	return hand && cardId > 0 ? hand->GetCardForId(cardId) : nullptr;
}

}  // namespace gridiron
