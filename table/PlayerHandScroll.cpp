// PlayerHandScroll.cpp
// The scrolling of PlayerHand: the swipe bar and the bumpers, centring, the fixed scroll
// place, bringing a card into view, and showing and hiding the row.
#include "table/PlayerHand.h"

#include "core/DeckCard.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Wait.h"
#include "table/HandLayout.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace gridiron {

namespace {

// Moves an object along world x.
void MoveWorldX(engine::SceneObject &object, float dx)
{
	// Reads and writes the world position as a whole, so y and z stay as they were and only the x
	// shift shows.
	engine::Vec3 position = object.WorldPosition();
	position.x += dx;
	object.SetWorldPosition(position);
}

// Sets x relative to the parent and keeps local y and z, so the bar, a bumper or the row itself
// shifts sideways without changing its height or depth.
void SetLocalX(engine::SceneObject &object, float x)
{
	engine::Vec3 position = object.LocalPosition();
	position.x = x;
	object.SetLocalPosition(position);
}

// An empty reference is skipped, so the bar and the bumpers may be missing wherever only their
// visibility is set.
void Show(const engine::Ref<engine::SceneObject> &object, bool shown)
{
	if(engine::SceneObject *alive = object.Get())
		alive->SetActive(shown);
}

// Reports the object's own flag, whatever its parents are set to; an empty reference reads "none".
const char *ShownState(const engine::Ref<engine::SceneObject> &object)
{
	const engine::SceneObject *alive = object.Get();
	return alive ? HandLayout::FormatFlag(alive->IsActiveSelf()) : "none";
}

// Writes head and tail as one log line. A row is shown and hidden a few times a play, so a
// line that fits a small buffer is put together there rather than on the heap.
void WriteLine(std::string_view head, std::string_view tail)
{
	std::array<char, 128> line;
	// Exactly 128 characters still fit: no terminator is written, and the view passed to the log
	// carries the length. Anything longer is joined in a string instead.
	if(head.size() + tail.size() > line.size())
	{
		engine::Log::Write(std::string(head).append(tail));
		return;
	}
	std::copy(tail.begin(), tail.end(), std::copy(head.begin(), head.end(), line.begin()));
	engine::Log::Write({line.data(), head.size() + tail.size()});
}

}  // namespace

bool PlayerHand::ShouldDisplaySwipeBar() const
{
	return HandLayout::NeedsSwipeBar(screenWidth, GetSlot(), GetCardCount());
}

// Lays out the scrolling for the current card count. A row that fits loses the bar and bumpers and
// returns to its centred place. A wider one gets a bar scaled to the whole row and placed by its
// leftmost card, after which the bumpers are set. Ten cards in slots of 3 units make a full hand
// of 30.
void PlayerHand::AdjustSwipeBar()
{
	float slot = GetSlot();
	float spaceForFullHand = slot * static_cast<float>(GetCardCount());
	engine::Log::Write("spaceForFullHand = " + HandLayout::FormatReal(spaceForFullHand));
	engine::Log::Write("screenWidth = " + HandLayout::FormatReal(screenWidth));
	if(!ShouldDisplaySwipeBar())
	{
		Show(swipeBar, false);
		Show(leftSwipeBumper, false);
		Show(rightSwipeBumper, false);
		// The order matters: this restores all three axes, then CenterHand() replaces the local x.
		// The other way round would undo the centring. For an empty hand the original place
		// stands.
		GetObject().SetWorldPosition(origHandPosition);
		CenterHand();
		return;
	}
	Show(swipeBar, true);
	Show(leftSwipeBumper, true);
	Show(rightSwipeBumper, true);
	// From here the bar and both bumpers are dereferenced, so a row wider than its screen needs
	// all three to exist.
	engine::SceneObject &bar = *swipeBar;
	engine::Vec3 scale = bar.LocalScale();
	scale.x = static_cast<float>(HandLayout::SwipeBarScaleX(spaceForFullHand));
	bar.SetLocalScale(scale);
	float leftMostCardX = GetLeftmostCard().GetObject().LocalPosition().x;
	float barX = static_cast<float>(HandLayout::SwipeBarX(leftMostCardX, slot, spaceForFullHand));
	SetLocalX(bar, barX);
	engine::Log::Write("cardWidth = " + HandLayout::FormatReal(slot - spaceBetweenCards));
	engine::Log::Write("leftMostCardX = " + HandLayout::FormatReal(leftMostCardX));
	engine::Log::Write("adjustedSwipeBarWidth = " + HandLayout::FormatReal(scale.x));
	engine::Log::Write("PlayerHand.spaceBetweenCards = " + HandLayout::FormatReal(spaceBetweenCards));
	engine::Log::Write("newSwipeBarPositionX = " + HandLayout::FormatReal(barX));
	AdjustBumpers(spaceForFullHand);
}

// Puts the bumpers at equal distances either side of their parent's origin, then compares world
// edges and moves the row where it overlaps one. The bumpers must be placed first, since their new
// world positions are what the row is measured against.
void PlayerHand::AdjustBumpers(float spaceForFullHand)
{
	engine::SceneObject &left = *leftSwipeBumper;
	engine::SceneObject &right = *rightSwipeBumper;
	float excess = spaceForFullHand - screenWidth;
	float reach = static_cast<float>(HandLayout::BumperReach(spaceForFullHand, screenWidth));
	SetLocalX(left, -reach);
	SetLocalX(right, reach);
	engine::Log::Write("excess = " + HandLayout::FormatReal(excess));
	engine::Log::Write("newBumperLeftPosition = " + HandLayout::FormatReal(-reach));
	engine::Log::Write("newBumperRightPosition = " + HandLayout::FormatReal(reach));

	// A row left where it was scrolled may now reach into a bumper; it is pushed back out.
	float bumperRightEdge = left.WorldPosition().x + RenderedWidth(left) / 2.f;
	DeckCard &leftmost = GetLeftmostCard();
	float cardLeftEdge = leftmost.GetObject().WorldPosition().x - leftmost.GetWidth() / 2.f;
	engine::Log::Write("leftBumperRightEdge = " + HandLayout::FormatReal(bumperRightEdge));
	engine::Log::Write("leftMostCardLeftEdge = " + HandLayout::FormatReal(cardLeftEdge));
	// With the bumper's edge at -10 and the card's edge at -12 the row moves 2 units right; edges
	// that just touch move nothing.
	if(cardLeftEdge < bumperRightEdge)
	{
		engine::Log::Write("Intersection with left bumper - adjust hand position");
		MoveWorldX(GetObject(), bumperRightEdge - cardLeftEdge);
	}

	// Measured only after the left correction, so the rightmost card's place is read from the row
	// as it now stands. A card edge at 14 against a bumper edge at 11 moves the row 3 units left.
	float bumperLeftEdge = right.WorldPosition().x - RenderedWidth(right) / 2.f;
	DeckCard &rightmost = GetRightmostCard();
	float cardRightEdge = rightmost.GetObject().WorldPosition().x + rightmost.GetWidth() / 2.f;
	engine::Log::Write("rightBumperLeftEdge = " + HandLayout::FormatReal(bumperLeftEdge));
	engine::Log::Write("rightMostCardRightEdge = " + HandLayout::FormatReal(cardRightEdge));
	if(cardRightEdge > bumperLeftEdge)
	{
		engine::Log::Write("Intersection with right bumper - adjust hand position");
		MoveWorldX(GetObject(), -(cardRightEdge - bumperLeftEdge));
	}
}

// Works from the local x of the two outermost cards alone, so calling it again without moving
// cards gives the same place. An empty hand has no outermost cards and leaves the row untouched.
void PlayerHand::CenterHand()
{
	if(cards.empty())
		return;
	float left = GetLeftmostCard().GetObject().LocalPosition().x;
	float right = GetRightmostCard().GetObject().LocalPosition().x;
	SetLocalX(GetObject(), static_cast<float>(HandLayout::CentredRowX(left, right)));
}

// Jumps to the fixed scroll place, half a bar width right of the left bumper: with the bumper at
// -20 and a bar 30 wide, the row goes to -5. It reads the scale and bumper place that
// AdjustSwipeBar() set, so that must have run for the present row.
void PlayerHand::Swipe()
{
	float barWidth = swipeBar->LocalScale().x * static_cast<float>(HandLayout::kSwipeBarUnitWidth);
	SetLocalX(GetObject(), leftSwipeBumper->LocalPosition().x + barWidth / 2.f);
}

// Waits one frame whether or not the row moved, so the caller goes on no earlier than the next
// frame. Without a visible bar the row is not scrolled.
engine::Task<> PlayerHand::EnsureCardVisible(DeckCard &card)
{
	const engine::SceneObject *bar = swipeBar.Get();
	if(bar && bar->IsActiveInHierarchy())
		ScrollCardIntoView(card);
	co_await engine::NextFrame();
}

void PlayerHand::ScrollCardIntoView(DeckCard &card)
{
	engine::Vec3 world = card.GetObject().WorldPosition();
	// Its own width, not the template's: a card drawn enlarged must fit enlarged.
	const float width = card.GetWidth();
	const engine::Camera &camera = MainCamera(GetEngine(), "PlayerHand.EnsureCardVisible()");
	engine::Vec3 viewport = camera.WorldToViewport(world);
	const float left = camera.WorldToViewport({world.x - width / 2.f, world.y, world.z}).x;
	const float right = camera.WorldToViewport({world.x + width / 2.f, world.y, world.z}).x;
	// An edge that an earlier move put on the view's edge counts as in view.
	constexpr float kEdge = 1e-4f;
	// The viewport runs from 0 to 1. Sideways both card edges must lie inside, while vertically
	// only the centre is tested. A card spanning 0.95 to 1.05 fails although its centre is at 1.
	if(left > -kEdge && right < 1.f + kEdge && viewport.y > 0.f && viewport.y < 1.f)
	{
		engine::Log::Write("PlayerHand.EnsureCardVisible() card is VISIBLE");
		return;
	}
	engine::Log::Write("PlayerHand.EnsureCardVisible() card is NOT VISIBLE");
	engine::Log::Write("PlayerHand.EnsureCardVisible() viewport x = " + HandLayout::FormatReal(viewport.x));
	engine::Log::Write("PlayerHand.EnsureCardVisible() viewport y = " + HandLayout::FormatReal(viewport.y));
	// The row is moved rather than the card, so the card keeps its place among its neighbours.
	MoveWorldX(GetObject(), static_cast<float>(HandLayout::VisibleShift(world.x, screenWidth, width)));
}

// The bumpers copy the bar's own flag and not the requested one, so showing a row that fits does
// not bring up bumpers it has no use for. Without a bar they keep their state.
void PlayerHand::SetActive(bool active)
{
	WriteLine("Executing PlayerHand.SetActive() active = ", HandLayout::FormatFlag(active));
	GetObject().SetActive(active);
	if(const engine::SceneObject *bar = swipeBar.Get())
	{
		Show(leftSwipeBumper, bar->IsActiveSelf());
		Show(rightSwipeBumper, bar->IsActiveSelf());
	}
	WriteLine("PlayerHand.SetActive() - object = ", Name());
	WriteLine("PlayerHand.SetActive() - swipeBar active = ", ShownState(swipeBar));
	WriteLine("PlayerHand.SetActive() - leftSwipeBumper active = ", ShownState(leftSwipeBumper));
	WriteLine("PlayerHand.SetActive() - rightSwipeBumper active = ", ShownState(rightSwipeBumper));
	engine::Log::Write("Leaving PlayerHand.SetActive()");
}

}  // namespace gridiron
