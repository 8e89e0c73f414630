// MatchCoach.h
#pragma once

#include "core/GameControl.h"
#include "core/PlayResult.h"
#include "engine/Task.h"
#include "match/AIPlay.h"
#include "match/AIPlayerEval.h"

#include <functional>

namespace gridiron {

class DeckCard;
class PlayerHand;

// Everything the match asks of the computer coach, who always plays Player2. The decisions
// read the match afresh and change nothing; the four audible routines move a card onto the
// table and end in the same controller operation as a human drop there. The coach implements
// this on the match controller's object, where Of() finds it; None() is the table without a
// coach: it names no card, calls no audible, kicks no field goal and makes no penalty choice.
class MatchCoach {
public:
	using Players = GameControl::Players;

	// The coach's answers to the field-goal prompt and the two penalty dialogs, in the numbers
	// of the dialogs' own choices.
	enum class FieldGoalTry { None = 0, Yes = 1, No = 2 };
	enum class OffensivePenaltyOption { None = 0, ResetOffense = 1, DefenseYards = 2 };
	enum class DefensivePenaltyOption { None = 0, RunPlay = 1, OffenseYards = 2 };

	virtual ~MatchCoach() = default;

	// The card to play in normal play and in overtime, handed to the callback; an answer
	// without a card means the coach found none.
	virtual engine::Task<> GetCardToPlay(Players team, std::function<void(AIPlay)> callback) = 0;
	virtual engine::Task<> GetCardToPlayInOvertime(Players team, std::function<void(AIPlay)> callback) = 0;
	// A preview of the offensive card's best play against the defensive card, with the bonus
	// yards the coach expects.
	virtual PlayResult TestMatchup(int offensiveCardId, int defensiveCardId) = 0;

	// The last play of a half: whether the human's threat can score, and whether the saved
	// audible, played against it, stops the touchdown or is a mismatch.
	virtual bool IsPlayerThreateningTD() = 0;
	virtual bool CheckIfSavedAudiblePreventsTD() = 0;
	virtual bool CheckIfSavedAudibleIsDefensiveMismatch(Players team) = 0;

	// Whether to replace the previewed threat with an audible, and from where; and the four
	// routines that play an audible.
	virtual AIPlay::AIPlayTypes ShouldPlayOffensiveAudible(
		Players team, int offensiveCardId, int defensiveCardId) = 0;
	virtual engine::Task<> PlayDefensiveAudibleFromDeck() = 0;
	virtual engine::Task<> PlayDefensiveAudibleFromSavedAudible() = 0;
	virtual engine::Task<> PlayOffensiveAudibleFromDeck(int defensiveCardId) = 0;
	virtual engine::Task<> PlayOffensiveAudibleFromSavedAudible(int defensiveCardId) = 0;

	// The field goal that is not automatic, the defence's choice after an offensive penalty and
	// the offence's after a defensive one (the rule for either coach).
	virtual FieldGoalTry ShouldTryFieldGoal(Players team) = 0;
	virtual OffensivePenaltyOption OffensivePenaltyChoice(Players team) = 0;
	virtual DefensivePenaltyOption DefensivePenaltyChoice(int offensivePlayYardage) = 0;

	// The cards kept or given up outside normal play: the pick from a draft pool (also the
	// injury replacement from the injury pool), the halftime discard, the saved audible and
	// the take-a-knee discard. No card: cardId -1, or null.
	virtual AIPlayerEval GetCardToDraft(Players team, const PlayerHand &draftPool) = 0;
	virtual AIPlayerEval GetCardToDiscard(Players team) = 0;
	virtual DeckCard *GetCardToSaveAsAudible(Players team) = 0;
	virtual DeckCard *GetCardForTakeKneeDiscard(Players team) = 0;

	static MatchCoach &Of(const GameControl *control);
	static MatchCoach &None();
};

}  // namespace gridiron
