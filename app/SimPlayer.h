// SimPlayer.h
#pragma once

#include "core/OffensivePlay.h"
#include "engine/RoutineHandle.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace gridiron {

class DeckCard;
class DeckUIRoot;
class GameControl;
class ResolvePlayNotify;
class SimPolicy;
class SimTranscript;

// The human at the table of a simulated match, player 1. Once per frame, in the input phase
// where a finger's presses arrive, it answers what is shown by pressing the button a player
// would press once that button can be pressed: the play-resolution dialog's run-play button
// in the direction its policy picks (or its continue button when the computer attacks); on
// every other dialog, one of the choices a player makes there (go on, close, kick, the point
// after, a penalty choice, the coin ...), picked by its policy, and on a blocking notice with
// one button of another kind, that button. When
// nothing is shown, no routine of the road runs and player 1 is to move, it plays the card
// its policy picks by starting the match's play operation on the controller, as a drop on
// the play target does; offered an offensive audible it calls it when its policy says so and
// drops its saved audible or the team deck's top card on the audible target; in the drafts it
// drafts the policy's card and discards the policy's
// cards down to the hand size; at an injury of its offence it takes an offered card; at the
// last play of a half it plays its saved audible or the team
// deck's top card onto the defensive-audible target, and in its saved-audible phase it saves
// the policy's card or refuses (the policy's choice). The play results it reads off the dialog go to the
// transcript.
class SimPlayer {
public:
	// The dialog root is the UI root's object, whose direct children are the dialogs.
	SimPlayer(GameControl &control, const DeckUIRoot *uiRoot, const engine::SceneObject *dialogRoot,
		SimPolicy &policy, SimTranscript &transcript);

	void Act(std::int64_t frame);

	// The routine of the road the player started last (or the set-up's), and whether it or
	// any other routine of the controller still runs.
	void SetRoad(engine::RoutineHandle handle) { road = std::move(handle); }
	bool RoadRunning() const;
	// Whether player 1 may play a card now, and how many cards the player played.
	bool MayPlay() const;
	int CardsPlayed() const { return cardsPlayed; }
	// Presses and moves made so far: a frame in which it made none needs nothing of the next.
	std::uint64_t Actions() const { return actions; }
	// How many offensive audibles the player called through the play-resolution dialog.
	int OffensiveAudibles() const { return offensiveAudibles; }
	// Why player 1 has no move it could make now, when the table offers none; else empty.
	std::string NoMoveReason() const;

private:
	void AnswerResolvePlay(std::int64_t frame, ResolvePlayNotify &dialog);
	// The offensive audible the policy called: the play previewed, whether to call it, and the
	// card dropped on the audible target once the choice is open.
	bool PreviewLoses(const ResolvePlayNotify &dialog, OffensivePlay::PlayDirection direction) const;
	bool MayPlayOffensiveAudible() const;
	void PlayOffensiveAudible(std::int64_t frame);
	void AnswerDialogs(std::int64_t frame);
	void PlayCard(std::int64_t frame);
	// Player 1 to move, nothing of the road running and no blocking dialog open.
	bool AtRest() const;
	// The last play of a half: a card of the team deck or the saved audible onto the
	// defensive-audible target.
	bool MayMakeLastPlay() const;
	DeckCard *LastPlayCard() const;
	void MakeLastPlay(std::int64_t frame);
	// An injury of player 1's offence: one of the offered cards onto the replacement target.
	void ReplaceInjuredPlayer(std::int64_t frame);
	// Drafts and the halftime discards, made while the set-up's routine waits for them: a card
	// of the draft pool onto the hand, and hand cards onto the discard target down to the
	// hand size (the panel's button then confirms).
	bool MayMoveDuringSetUp() const;
	void DraftCard(std::int64_t frame);
	void DiscardCard(std::int64_t frame);
	// A take-a-knee discard: a hand card onto its target while the target is shown.
	void DiscardForTakeAKnee(std::int64_t frame);
	// The saved-audible phase: a hand card onto the save target, or the prompt's refusal.
	void ChooseSavedAudible(std::int64_t frame);
	std::string ResultText(const ResolvePlayNotify &dialog) const;

	GameControl &control;
	const DeckUIRoot *uiRoot;
	const engine::SceneObject *dialogRoot;
	SimPolicy &policy;
	SimTranscript &transcript;
	// The buttons pressed in the showing of their dialog that is still on screen.
	std::set<std::pair<const engine::SceneObject *, const engine::Button *>> pressed;
	engine::RoutineHandle road;
	engine::RoutineHandle move;  // a move made while the set-up's routine still runs
	// The save of the audible: its phase may open inside a draft pick that is still running.
	engine::RoutineHandle saveMove;
	int cardsPlayed = 0;
	std::uint64_t actions = 0;
	int offensiveAudibles = 0;
	bool audibleDropped = false;  // the open audible choice has had its card
};

}  // namespace gridiron
