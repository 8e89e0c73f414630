// TutorialStep.h
// One step of a lesson as data: what the lesson dialog shows when the step starts, what it
// waits for, and what it changes on the table on the way in and out. The dialog runs every
// step the same way (TutorialScriptedDialog::ShowStep); a lesson is its rows.
//
// On entry, in this order: the rewind extras (entered by Prev only), the Next and Prev
// buttons shown or hidden, normal play switched on, the layout, the close-up, the table
// change, the text, the entry routine (awaited with navigation still off), then navigation
// on (Prev left off on a Next-only step). A text step then waits for Next or Prev; an action
// step waits until its condition holds and then moves on by itself. On leaving: the leave
// action (for an action step, before it moves on).
#pragma once

#include "engine/Task.h"
#include "tutorial/TutorialDisplay.h"

#include <functional>
#include <optional>
#include <string>

namespace gridiron {

class TutorialScriptedDialog;

struct TutorialStep {
	// Text: waits for Next or Prev. Action: waits for a game condition, then advances.
	// Variant: chooses its row by the game state when it starts, or passes straight on.
	enum class Kind { Text, Action, Variant };
	// The card close-up: left as it is, a card shown upright or turned, the card shown
	// turned back upright or upside down, or hidden.
	enum class CloseUp { Unchanged, Show, ShowTurned, Upright, Turned, Hide };
	enum class NavButtons { Unchanged, Show, Hide };

	using Action = std::function<void(TutorialScriptedDialog &dialog)>;
	using Condition = std::function<bool(TutorialScriptedDialog &dialog)>;
	using CardSource = std::function<int(TutorialScriptedDialog &dialog)>;
	using Routine = std::function<engine::Task<>(TutorialScriptedDialog &dialog)>;
	using Choice = std::function<std::optional<TutorialStep>(TutorialScriptedDialog &dialog)>;

	// A card source that always gives the same card.
	static CardSource Card(int cardId)
	{
		return [cardId](TutorialScriptedDialog &) { return cardId; };
	}

	// Every field has its default, so a lesson writes a row with only the fields it sets.
	Kind kind = Kind::Text;
	std::string text{};
	std::optional<TutorialDisplay> layout{};
	CloseUp closeUp = CloseUp::Unchanged;
	CardSource closeUpCard{};  // the card of Show and ShowTurned
	NavButtons navButtons = NavButtons::Unchanged;
	bool enableNormalPlay = false;  // the player's controls on for this step
	Action onRewind{};              // restores what the following step changed
	Action onEnter{};               // a change on the table
	Routine enterRoutine{};         // awaited after the text, before navigation comes on
	Condition until{};              // an action step's condition
	bool showNavButtonsOnAdvance = false;
	bool nextOnly = false;  // Prev stays off on this step, as on a lesson's first
	Action onLeave{};
	Choice choose{};  // a variant's row; none: the step does not apply
};

}  // namespace gridiron
