// HandRows.h
#pragma once

namespace gridiron {

class PlayerHand;

// What the match controller reads of one player's hand view (HandManager): its hand row, its
// saved-audible row, and the number of cards in the hand row, which is the match clock. The
// hand view lives in the table layer above the core and implements this.
class HandRows {
public:
	virtual ~HandRows() = default;

	// The two rows of the view.
	virtual PlayerHand *GetHandRow() const = 0;
	virtual PlayerHand *GetSavedAudibleRow() const = 0;
	// Cards held in the hand row.
	virtual int GetHandCardCount() const = 0;
};

}  // namespace gridiron
