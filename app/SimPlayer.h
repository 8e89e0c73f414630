// SimPlayer.h
#pragma once

#include "app/SimShownDialogs.h"
#include "core/OffensivePlay.h"
#include "core/TeamInfo.h"
#include "engine/Ref.h"
#include "engine/RoutineHandle.h"
#include "match/AIPlay.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Button;
class Scene;
class SceneObject;
}  // namespace engine

namespace gridiron {

class DeckCard;
class DeckUIRoot;
class GameControl;
class PlayerCardDictionary;
class PlayerHand;
class ResolvePlayNotify;
class SimPolicy;
class SimTranscript;
class Tutorial;
class TutorialScriptedDialog;

// The scripted player 1 at the table, of the headless driver and of the tests; no component,
// it only reads the table and acts through what a player touches. Once per frame, in the input
// phase where a finger's presses arrive, it answers what is shown by pressing, through the
// handlers bound to it, the button a player would press once that button can be pressed: the
// play-resolution dialog's run-play button in the direction its policy picks (or its continue
// button when the computer attacks), or its offensive-audible button when the policy calls
// one; on every other dialog, one of the choices a player makes there (go on, close, kick, the
// point after, a penalty choice, the coin ...), the first of its preferred choices that the
// dialog offers, else the policy's pick; on a blocking notice with one button of another kind,
// that button.
//
// When it makes player 1's moves, a move is started as a finger's drop starts it, through the
// match actions on the controller: when nothing is shown, no routine of the road runs and
// player 1 is to move, it plays the card its policy picks onto the play target; once an
// offensive audible is open it drops its saved audible or the team deck's top card on the
// audible target; in the drafts it drafts the policy's card and discards the policy's cards
// down to the hand size; at an injury of its offence it takes an offered card; at the last
// play of a half it plays its saved audible or the team deck's top card onto the
// defensive-audible target, and in its saved-audible phase it saves the policy's card or
// refuses (the policy's choice). A scenario test makes those moves itself: the player then
// only answers, calls the offensive audibles it is told to, and in the saved-audible phase
// saves the card it is told or refuses. The play results it reads off the dialog go to the
// transcript. In the tutorial it presses the lesson dialog's Next, once a frame, whenever it
// can be pressed.
//
// In the start scene it goes through the menus as a player does: the saved game or the saved
// season when the title screen offers one, else (once, when it is told to) a new season from
// the new-game panel, of the team and the size it is told, the league's rules read and closed;
// a question whether to give up a saved season is answered by keeping it.
class SimPlayer {
public:
	struct Options {
		// Whether it makes player 1's moves.
		bool makesMoves = true;
		// Dialog choices by their handlers' names: pressed before the policy's pick where a
		// dialog offers them (the first listed first), or never pressed.
		std::vector<std::string> preferred = {};
		std::vector<std::string> held = {};
		// Without moves of its own, the hand card saved as the audible (0: the leftmost), none
		// refusing the save; and how many of the offensive audibles offered it calls, one each
		// time the dialog's button can be pressed, before it runs plays as previewed again.
		std::optional<int> audibleToSave = std::nullopt;
		int offensiveAudibles = 0;
		// Whether it presses the lesson dialog's Next whenever it can be pressed, and moves a
		// lesson step on that waits for a move it does not make.
		bool advancesLessons = true;
		// In tutorial mode: the moves the lesson plan wants (the recommended card, the card it
		// saves and the replacement it picks, an offensive audible only where a lesson calls
		// for one, from the team deck) instead of the policy's.
		bool followsLessonPlan = false;
	};

	// What it answers in the start scene.
	struct MenuAnswers {
		TeamInfo::Teams team = TeamInfo::Teams::Dallas;
		int seasonTeamCount = 4;
		// Whether it starts a new season when nothing saved is offered; else it only goes on.
		bool startsSeason = true;
	};

	// The dialog root is the UI root's object, whose direct children are the dialogs.
	SimPlayer(GameControl &control, const DeckUIRoot *uiRoot, const engine::SceneObject *dialogRoot,
		SimPolicy &policy, SimTranscript &transcript, Options options);
	SimPlayer(GameControl &control, const DeckUIRoot *uiRoot, const engine::SceneObject *dialogRoot,
		SimPolicy &policy, SimTranscript &transcript);
	// The player of the start scene's menus.
	SimPlayer(
		const engine::Scene &startScene, SimPolicy &policy, SimTranscript &transcript, MenuAnswers answers);

	void Act(std::int64_t frame);
	// A look at what Act(frame) would do as things stand, changing nothing: whether it would
	// press, move, ask its policy or note anything of its own (a dialog gone, a notice or a
	// lesson step it begins to wait on). In the start scene it always would.
	bool WouldAct(std::int64_t frame);
	// Reads the dialog root's shown children from these, when they are the same root's.
	void ShareShownDialogs(const std::shared_ptr<SimShownDialogs> &shared);
	// The answers and moves; a test may change them between frames.
	Options &Answers() { return options; }

	// The routine of the road the player started last (or the set-up's), and whether it or
	// any other routine of the controller still runs.
	void SetRoad(engine::RoutineHandle handle) { road = std::move(handle); }
	bool RoadRunning() const;
	// Whether player 1 may play a card now, and how many cards the player played.
	bool MayPlay() const;
	int CardsPlayed() const { return cardsPlayed; }
	// Presses and moves made so far: a frame in which it made none needs nothing of the next.
	std::uint64_t Actions() const { return actions; }
	// The first frame after the given one in which a wait of its own ends (a notice given time
	// to build up to its lesson, a lesson step left waiting for a move it does not make), when
	// one is pending; else the largest frame number.
	std::int64_t WaitEnds(std::int64_t frame) const;
	// How many offensive audibles the player called through the play-resolution dialog.
	int OffensiveAudibles() const { return offensiveAudibles; }
	// Why player 1 has no move it could make now, when the table offers none; else empty.
	std::string NoMoveReason() const;
	// In the start scene: the title screen is up with its intro over and offers nothing the
	// player goes on with, and no new season is to be started.
	bool MenusOfferNothing() const;
	// Whether it has pressed the new-game panel's start for a new season.
	bool StartedSeason() const { return startedSeason; }

private:
	// Asked by each place that changes something before it does: in an act, true; in a look,
	// it notes that the act would change something and says to stop there.
	bool Acts();
	void AnswerMenus(std::int64_t frame);
	// The start scene's button at the path from the menu canvas, when it is shown and can be
	// pressed and was not pressed in this showing of the dialog; pressed then.
	bool PressMenu(std::int64_t frame, const std::string &dialog, const std::string &button);
	bool MenuShown(const std::string &path) const;
	void AnswerResolvePlay(std::int64_t frame, ResolvePlayNotify &dialog);
	// The offensive audible the policy called: the play previewed, whether to call it, and the
	// card dropped on the audible target once the choice is open.
	bool PreviewLoses(const ResolvePlayNotify &dialog, OffensivePlay::PlayDirection direction) const;
	bool MayPlayOffensiveAudible() const;
	void PlayOffensiveAudible(std::int64_t frame);
	// The defensive audible the advice names, once its discard has opened the choice: the
	// saved audible or the team deck's top card onto the defensive-audible target.
	bool MayPlayAdvisedAudible() const;
	void PlayAdvisedAudible(std::int64_t frame);
	// The card the halftime advice takes of the row (a draft pick, a cut), in the practice
	// match's second half; else null.
	DeckCard *AdvisedCard(
		PlayerHand &row, int (*advice)(const PlayerCardDictionary &, const std::vector<int> &)) const;
	void AnswerDialogs(std::int64_t frame);
	void AdvanceLesson(std::int64_t frame);
	// Whether a notice shown since a moment ago may still be building up to a lesson.
	bool RevealsLesson(const engine::SceneObject &dialog, std::int64_t frame);
	// The tutorial in tutorial mode, when the player follows its plan; else null.
	const Tutorial *LessonPlan() const;
	// The controller's tutorial, if it has one.
	const Tutorial *TableTutorial() const;
	// The lesson plan's card among the row's, when it wants one there.
	DeckCard *PlanCard(PlayerHand &row, int cardId) const;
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
	// The card to save, none to refuse.
	DeckCard *AudibleToSave(PlayerHand &hand);
	// Which of a dialog's pressable choices to press, by their handlers' names; -1 for none.
	int PickChoice(const std::vector<std::string_view> &handlers);
	std::string ResultText(const ResolvePlayNotify &dialog) const;

	// What a dialog holds, found once for as long as the dialog lives and its subtree's make-up
	// stays the same, hidden parts included (what is shown is looked at each time): the parts
	// that are answered elsewhere while shown (the play-resolution dialog, the card chooser),
	// its buttons in the scene's order, each with the player's choice it makes (empty for
	// another kind of button), and its lesson when it is one.
	struct DialogLook {
		engine::Ref<const engine::SceneObject> dialog;
		std::vector<const engine::Component *> answeredElsewhere;
		std::vector<std::pair<engine::Button *, std::string_view>> buttons;
		TutorialScriptedDialog *lesson = nullptr;
		std::uint64_t stamp = 0;  // the dialog's structure stamp it was found at
		// Whether the player answers it here, as it is shown now.
		bool Answered() const;
	};
	const DialogLook &LookAt(const engine::SceneObject &dialog);
	// The index of the first child of the dialog root after the given index that is shown now;
	// -1 when none is. A press may show or hide dialogs, and a walk over them goes on from there
	// with what is shown then.
	int NextShownDialog(int after) { return shownDialogs ? shownDialogs->NextShown(after) : -1; }

	GameControl *control = nullptr;              // none in the start scene
	mutable const Tutorial *tutorial = nullptr;  // as of the controller's structure stamp
	mutable std::uint64_t tutorialStamp = ~std::uint64_t{0};
	const engine::Scene *startScene = nullptr;
	MenuAnswers menus;
	bool startedSeason = false;
	const DeckUIRoot *uiRoot = nullptr;
	const engine::SceneObject *dialogRoot = nullptr;
	SimPolicy &policy;
	SimTranscript &transcript;
	Options options;
	// The buttons pressed in the showing of their dialog that is still on screen.
	std::set<std::pair<const engine::SceneObject *, const engine::Button *>> pressed;
	std::map<const engine::SceneObject *, DialogLook> looks;
	// The dialog root's shown children, shared with the match's spectator when it watches
	// the same root.
	std::shared_ptr<SimShownDialogs> shownDialogs;
	engine::RoutineHandle road;
	engine::RoutineHandle move;  // a move made while the set-up's routine still runs
	// The save of the audible: its phase may open inside a draft pick that is still running.
	engine::RoutineHandle saveMove;
	int cardsPlayed = 0;
	std::uint64_t actions = 0;
	int offensiveAudibles = 0;
	bool audibleDropped = false;                        // the open audible choice has had its card
	std::optional<AIPlay::AIPlayTypes> advisedAudible;  // the advice's audible, its discard made
	// The lesson step that has waited since that frame for a move the player does not make.
	std::map<const engine::SceneObject *, std::int64_t> noticeShown;  // since which frame
	int waitingStep = -1;
	std::int64_t waitingSince = 0;
	// A look under way (WouldAct()), and whether it has found something the act would do.
	bool looking = false;
	bool wouldAct = false;
};

}  // namespace gridiron
