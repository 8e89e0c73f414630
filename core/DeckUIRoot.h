// DeckUIRoot.h
#pragma once

namespace gridiron {

// What the decks and their cards ask of the UI root: whether a dialog that blocks card input
// is open. The UI root lives in the table layer and implements it; a deck names the root's
// object in its qzUI field.
class DeckUIRoot {
public:
	virtual ~DeckUIRoot() = default;

	virtual bool IsUIDialogActive() const = 0;
	// The same answer without the debug line the game's own asks write: for a driver that
	// asks every frame.
	virtual bool IsUIDialogShown() const { return IsUIDialogActive(); }
};

}  // namespace gridiron
