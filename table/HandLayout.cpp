// HandLayout.cpp
#include "table/HandLayout.h"

#include <charconv>
#include <cmath>

namespace gridiron {

double HandLayout::DealCardX(int cardIdx, int dealStartingHandSize, int dealEndHandSize, double slot)
{
	// The block of new slots starts right of the middle of the held cards; new cards fill it
	// from its middle outwards, alternating right and left.
	int wholeHalf = dealStartingHandSize / 2;  // drops the remainder on purpose
	double base = slot * wholeHalf;
	double k = cardIdx;
	double offset = 0.;
	if(cardIdx != 0)
	{
		bool kOdd = cardIdx % 2 != 0;
		if(dealEndHandSize % 2 != 0)
			offset = kOdd ? -(k - 1.) / 2. : k / 2.;
		else
			offset = kOdd ? k / 2. : -(k - 1.) / 2.;
	}
	return base + offset * slot;
}

double HandLayout::DealShift(int numDealCards, double slot)
{
	return -numDealCards * 0.5 * slot;
}

bool HandLayout::IsOddSide(int cardIdx, int dealEndHandSize)
{
	if(dealEndHandSize % 2 != 0)
		return cardIdx >= 1;
	return cardIdx % 2 != 0;
}

bool HandLayout::NeedsSwipeBar(double screenWidth, double slot, int cardCount)
{
	double fit = screenWidth / slot;
	if(fit - std::floor(fit) >= kNearlyWholeSlot)
		fit = std::ceil(fit);
	return fit < cardCount;
}

double HandLayout::SwipeBarScaleX(double spaceForFullHand)
{
	return spaceForFullHand / kSwipeBarUnitWidth;
}

double HandLayout::SwipeBarX(double leftmostCardX, double slot, double spaceForFullHand)
{
	return leftmostCardX - slot / 2. + spaceForFullHand / 2.;
}

double HandLayout::BumperReach(double spaceForFullHand, double screenWidth)
{
	double excess = spaceForFullHand - screenWidth;
	return screenWidth / 2. + excess;
}

double HandLayout::CentredRowX(double leftmostCardX, double rightmostCardX)
{
	return -(leftmostCardX + rightmostCardX) / 2.;
}

double HandLayout::VisibleShift(double cardX, double screenWidth, double cardWidth)
{
	if(cardX < 0.)
		return -screenWidth / 2. - cardX + cardWidth / 2.;
	return screenWidth / 2. - cardX - cardWidth / 2.;
}

std::string HandLayout::FormatReal(double value)
{
	// As a default stream writes it ("%g" in the classic locale), without building a stream
	// for each of the hand's many log lines.
	char digits[32];
	const auto written = std::to_chars(digits, digits + sizeof(digits), value, std::chars_format::general, 6);
	return std::string(digits, written.ptr);
}

}  // namespace gridiron
