// MatchTutorial.h
#pragma once

#include "core/GameControl.h"
#include "engine/Task.h"
#include "match/AIPlay.h"
#include "table/TutorialHooks.h"

#include <optional>

namespace gridiron {

// The scripted tutorial as the match's routines ask it: the table's hooks, and what only the
// match asks, that is the card recommendation, the computer's scripted cards, the lesson plan's
// cards for a refused move, and tutorial mode's rules for the match, each asked where the match
// applies it. The tutorial implements it on the match controller's object, where Of() finds
// it; None() is "no tutorial": besides the table's none answers, the recommendation ends at
// once, the computer has no scripted card and every card fits.
class MatchTutorial : public TutorialHooks {
public:
	using Players = GameControl::Players;

	// Tutorial mode switched on for a match launched as the tutorial, before its decks are built.
	virtual void EnableTutorialMode() = 0;
	// The card recommendation, started where the human is to make a normal play; it ends once
	// the human has taken note of it. A card played as the rules let it spends it.
	virtual engine::Task<> GetTutorialCardPlayRecommendation() = 0;
	virtual void ClearCardPlayRecommendation() = 0;
	// Whether the card is the one the lesson plan wants for this move (the recommended card,
	// the saved audible, the injury replacement); any card fits a move the plan has none for.
	virtual bool FitsLessonPlan(BadPlay move, int cardId) const = 0;
	// The team's next scripted play of the first half; none when the script does not play it.
	virtual std::optional<AIPlay> ScriptedComputerPlay(Players team) = 0;

	// Tutorial mode's rules for the match.
	// The decks are built in card-number order and never shuffled.
	bool KeepsDecksInOrder() const { return IsTutorialEnabled(); }
	// Player 1 wins the coin toss, whatever the coin shows.
	bool Player1WinsToss() const { return IsTutorialEnabled(); }
	// The game in progress is never saved.
	bool KeepsNoSave() const { return IsTutorialEnabled(); }
	// The moving side's hand cannot be moved while the pre-play notices show.
	bool LocksHandUnderPrePlayNotices() const { return IsTutorialEnabled(); }
	// Injuries are on whatever the settings say: the lessons' action cards follow the checks.
	bool KeepsInjuriesOn() const { return IsTutorialEnabled(); }
	// An injury check skipped for want of yards still draws its action card, so that the
	// action deck keeps in step with the lessons.
	bool DrawsForSkippedInjuryCheck() const { return IsTutorialEnabled(); }
	// Wrong moves are refused in the first half: a wrong move is then reported, and the caller
	// does not carry it out (true).
	bool RefusesWrongMoves(int half) const { return IsTutorialEnabled() && half == 1; }
	bool Refuses(BadPlay move, bool wrong, int half);

	static MatchTutorial &Of(const GameControl *control);
	static MatchTutorial &None();
};

}  // namespace gridiron
