// HandLayout.h
#pragma once

#include <string>

namespace gridiron {

// The arithmetic of a row of cards, apart from any scene: where the cards of a deal land,
// how far the held cards shift for it, whether a row needs its swipe bar, where the bar and
// the bumpers go, how the row is centred and how far it moves to bring a card into view.
// Lengths are world units; "slot" is the gap between two cards plus a card's width. The rows
// call these so that the tests can check the numbers without building a table.
class HandLayout {
public:
	// The local height of every dealt card.
	static constexpr float kDealHeight = 11.3f;
	// From this fraction of a slot on, a partly visible slot counts as a whole one.
	static constexpr double kNearlyWholeSlot = 0.9;
	// The swipe bar's width at x-scale 1.
	static constexpr double kSwipeBarUnitWidth = 10.;

	// Dealing: the local x of the k-th new card (from 1) of a deal that takes a row from
	// startSize to endSize cards, and the shift of every held card for a deal of n cards.
	static double DealCardX(int cardIdx, int dealStartingHandSize, int dealEndHandSize, double slot);
	static double DealShift(int numDealCards, double slot);
	// Whether the k-th card of a deal ending at endSize lies on the odd side of the middle
	// (the diagnostic line names the side).
	static bool IsOddSide(int cardIdx, int dealEndHandSize);

	// Scrolling: whether the cards overflow the screen, the bar's x-scale and local x, the
	// bumpers' distance from the middle, the row's x that centres it, and the move that brings
	// a card at world x with the given width fully into a view centred on x 0.
	static bool NeedsSwipeBar(double screenWidth, double slot, int cardCount);
	static double SwipeBarScaleX(double spaceForFullHand);
	static double SwipeBarX(double leftmostCardX, double slot, double spaceForFullHand);
	static double BumperReach(double spaceForFullHand, double screenWidth);
	static double CentredRowX(double leftmostCardX, double rightmostCardX);
	static double VisibleShift(double cardX, double screenWidth, double cardWidth);

	// A real number as the diagnostic lines write it (up to six significant digits).
	static std::string FormatReal(double value);
	// A flag as the diagnostic lines write it.
	static const char *FormatFlag(bool value) { return value ? "True" : "False"; }
};

}  // namespace gridiron
