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
};

}  // namespace gridiron
