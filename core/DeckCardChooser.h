// DeckCardChooser.h
#pragma once

namespace gridiron {

class Deck;

// What a deck asks of the zoomed-card chooser when one of its cards is tapped: to open on
// that card. The chooser lives in the table layer and implements it; its modes are defined
// here so that the core can name them.
class DeckCardChooser {
public:
	enum class DialogModes {
		NormalPlay = 0,
		OffensiveAudible = 1,
		AudibleSave = 2,
		Draft = 3,
		DraftDiscard = 4,
		DraftUndoDiscard = 5,
		Injury = 6,
		Other = 7
	};

	virtual ~DeckCardChooser() = default;

	virtual void ShowDialog(DialogModes mode, Deck &deck, int selectedCardId) = 0;
};

}  // namespace gridiron
