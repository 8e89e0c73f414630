// CoachDecisions.h
#pragma once

#include "ai/CoachPlayRule.h"
#include "ai/CoachView.h"
#include "core/GameControl.h"
#include "core/OffensivePlay.h"
#include "core/PlayResult.h"
#include "match/AIPlay.h"
#include "match/AIPlayerEval.h"
#include "match/MatchCoach.h"

#include <vector>

namespace engine {
class Random;
}  // namespace engine

namespace gridiron {

// The computer coach's decisions over one view of the match: which card to play (to answer
// the standing threat or to become the next one), when to call an audible and with what, the
// saved audible, the take-a-knee discard, the overtime card, the field-goal and penalty
// choices, and the card scores behind drafts, discards and injury replacements. Each answer is
// plain (a card id, a number, a choice); the caller carries it out. The view is only read, and
// random numbers, drawn from the injected source, only break ties.
//
// The rules are the coach's character and stand as they are, also where they look weak: some
// checks read Player2 whatever side is judged, some read the side not moving, and the
// deck-audible checks look at every card of the team deck although an audible plays its top
// card.
//
// Cards are ids; -1 means none. Lists of cards are ids in hand order, made per call.
class CoachDecisions {
public:
	using Players = GameControl::Players;
	using Cards = std::vector<int>;
	using Reason = AIPlay::AINormalPlayReason;

	// The answer to "which card now": the card (for an audible, the hand card discarded to pay
	// for it), why, and how it is used. A fresh answer is a normal play without a card.
	struct Answer {
		int cardId = -1;
		Reason normalPlayReason = Reason::BestDefense;
		AIPlay::AIPlayTypes aiPlayType = AIPlay::AIPlayTypes::NormalPlay;

		friend bool operator==(const Answer &, const Answer &) = default;
	};

	// The yardage the coach expects from an action-card draw.
	static constexpr int AI_K_ACTION_CARD_YARDAGE = 15;

	// The view and the source must outlive the decisions.
	CoachDecisions(const CoachView &view, engine::Random &random);

	// The card to play in normal play: the answer to the standing threat, or the next threat
	// when there is none to answer, possibly turned into a defensive audible. It names a card
	// whenever the hand of the team to move holds one.
	Answer GetCardToPlay(Players team) const;
	// The last play of a half: the saved audible (DiscardForSavedAudible) or the team deck's
	// top card (DiscardForAudibleFromDeck), with no hand card.
	AIPlay::AIPlayTypes GetLastPlayOfHalfAudible() const;

	// The card to keep as the saved audible, the take-a-knee discard and the overtime card.
	// The first two fall back to the hand's first card when no rule names one; all three give
	// none only for an empty hand.
	int GetCardToSaveAsAudible(Players team) const;
	int GetCardForTakeKneeDiscard(Players team) const;
	Answer GetCardToPlayInOvertime(Players team) const;

	// On offence: no audible, an audible from the team deck or the saved audible; the
	// field-goal try; the penalty options.
	AIPlay::AIPlayTypes ShouldPlayOffensiveAudible(
		Players team, int offensiveCardId, int defensiveCardId) const;
	MatchCoach::FieldGoalTry ShouldTryFieldGoal(Players team) const;
	MatchCoach::OffensivePenaltyOption OffensivePenaltyChoice(Players team) const;
	static MatchCoach::DefensivePenaltyOption DefensivePenaltyChoice(int offensivePlayYardage);

	// Drafts, discards and injury replacements: the pool's best card and the hand's worst,
	// ties drawn at random; an empty row gives no card (cardId -1). The scores behind them.
	AIPlayerEval GetCardToDraft(Players team, const Cards &draftPool) const;
	AIPlayerEval GetCardToDiscard(Players team) const;
	std::vector<AIPlayerEval> GetPlayerEvaluations(Players team, const Cards &row) const;
	AIPlayerEval GetPlayerEvaluation(Players team, int cardId) const;
	float GetPlayerOffensiveEvaluation(Players team, int cardId) const;
	float GetPlayerDefensiveEvaluation(Players team, int cardId) const;

	// The preview of a matchup with the yards the coach expects of an action card.
	PlayResult TestMatchup(int offensiveCardId, int defensiveCardId) const;

	// Score state and card counts.
	bool IsTeamWinning(Players team) const;
	bool IsTeamLosing(Players team) const;
	int GetDefensiveAreasCovered(int cardId) const;
	int GetOffensiveAreasTheatened(int cardId) const;
	int GetRunDefenseCount(Players team) const;
	int GetPassDefenseCount(Players team) const;
	bool AreAllOffensePlaysTooLongPass(int cardId, Players team) const;

	// A candidate judged as the coach's own next threat against the human's current one.
	bool DoesMojoApply(const OffensivePlay &offensivePlay, int offensiveCardId, int defensiveCardId) const;
	bool DoesSpurApply(int offensiveCardId, int defensiveCardId) const;
	bool WastesOffensiveEffect(int cardId, int currentOffensiveThreatCardId) const;

	// The best answers to a threat, the best next threat among candidates, and the pruning of
	// equally good cards.
	Cards GetBestDefensiveCards(int offensiveCardId, bool restrictive) const;
	int GetBestOffensiveCard(Cards candidateCards, Players team) const;
	bool DoesCardThreatenTD(int cardId, Players team) const;
	bool IsChamelionOffense(int offensiveCardId) const;
	int GetOffensiveThreatCount(int offensiveCardId) const;
	int PruneBestDefensiveCards(Cards defensiveCards) const;
	void DeleteStrongDefenseCardsFromList(Cards &cardList) const;

	// The weakest and strongest defences of a hand.
	Cards GetWeakestDefenseCards(Players team) const;
	int GetSingleWeakestDefensiveCard(Players team) const;
	int PruneWeakestDefenseCards(Cards defensiveCards) const;
	int GetStrongestPassDefense(Players team) const;
	int GetStrongestRunDefense(Players team) const;

	// The defensive-audible check and the card checks against the standing threat.
	bool IsPlayerThreateningTD() const;
	Answer ShouldPlayDefensiveAudible(int proposedDefensiveCardId, int offensiveCardId) const;
	bool CheckIfCardIsMismatch(int defensiveCardId, int offensiveCardId) const;
	bool CheckIfCardPreventsTD(int defensiveCardId, int offensiveCardId) const;
	bool CheckIfSavedAudiblePreventsTD() const;
	bool CheckIfSavedAudibleIsDefensiveMismatch(Players team) const;
	bool CheckIfCardInDeckPreventsTD() const;
	bool CheckIfCardInDeckIsDefensiveMismatch(int offensiveCardId) const;

	// The overtime card's sector count and the saved audible's special cards and zone counts.
	Cards GetMostTotalSectorsCovered(Players team, bool restrictive) const;
	int GetSackDefense(Players team) const;
	int GetKillerOffense(Players team) const;
	int GetKillerDefense(Players team) const;
	int GetRunZoneDefenseCount(OffensivePlay::PlayDirection areaofField) const;
	int GetPassZoneDefenseCount(OffensivePlay::PlayDirection areaofField) const;

	// The offence's card checks against the human's card: a candidate, the saved audible, the
	// team deck.
	int GetFieldGoalIndex(int fieldPosition, int offensiveCardId) const;
	bool CheckIfCardScoresTD(int defensiveCardId, int offensiveCardId) const;
	bool CheckIfCardKeepsDriveGoing(int defensiveCardId, int offensiveCardId) const;
	bool CheckIfCardPreventsSafety(int defensiveCardId, int offensiveCardId) const;
	bool CheckIfSavedAudibleScoresTD(Players team, int defensiveCardId) const;
	bool CheckIfSavedAudibleIsOffensiveMismatch(Players team, int defensiveCardId) const;
	bool CheckIfSavedAudibleKeepsDriveGoing(int defensiveCardId) const;
	bool CheckIfSavedAudiblePreventsSafety(int defensiveCardId) const;
	bool CheckIfCardInDeckScoresTD(Players team, int defensiveCardId) const;
	bool CheckIfCardInDeckIsOffensiveMismatch(int defensiveCardId) const;

private:
	const CoachView::Side &Side(Players team) const { return view.Of(team); }
	const Cards &Hand(Players team) const { return view.Of(team).hand; }
	Players Active() const { return view.activeTeam; }
	Players Offence() const { return view.Offence(); }
	// The saved audible as the defence reads it (its row, else its pile) and as the offence
	// reads it (its row only); -1 when none.
	int SavedAudible(Players team) const;
	int SavedAudibleInRow(Players team) const;
	// The card at a uniform random index of a non-empty list.
	int Draw(const Cards &cards) const;
	// The run and pass forms of three walks over a hand: the defences of the type, the one
	// defending most sectors among the type's and the Mauls, and the helmets in one sector of
	// the type's and the Mauls' (the hand of the team to move).
	int DefenseCount(Players team, PlayerCard::PlayType type) const;
	int StrongestDefense(Players team, PlayerCard::PlayType type) const;
	int ZoneDefenseCount(OffensivePlay::PlayDirection areaofField, PlayerCard::PlayType type) const;

	const CoachView &view;
	engine::Random &random;
	// Previews change nothing; the rule is only a scratch controller.
	mutable CoachPlayRule rule;
};

}  // namespace gridiron
