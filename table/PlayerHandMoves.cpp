// PlayerHandMoves.cpp
// The single-card moves of PlayerHand: delete, add, insert, swap and the flights.
#include "table/PlayerHand.h"

#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/ObjectAnimator.h"
#include "engine/Log.h"
#include "engine/RigidBody.h"
#include "engine/RoutineHandle.h"
#include "engine/Wait.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace gridiron {

// Routines that take one card out of a row, put one in, reorder it or fly it elsewhere. A card's
// place is its local x, not its index in the list, so room is made and closed by sliding
// neighbours. The flights build on one another: MoveAllToDeck starts MoveCardToDeck for the shown
// cards, which flies a card through MoveCardToObject and MoveCardToPosition, adds it to the deck
// and ends in DeleteCard. Row, card or deck may be destroyed during a wait, so those needed
// afterwards are held as Refs and tested first.
engine::Task<> PlayerHand::DeleteCard(DeckCard &deleteCard)
{
	engine::Ref<PlayerHand> self(*this);
	int index = IndexOf(deleteCard);
	if(index < 0)
		throw std::invalid_argument(
			"PlayerHand.DeleteCard() - " + deleteCard.GetObject().GetName() + " is not a card of " + Name());
	float x0 = deleteCard.GetObject().LocalPosition().x;
	if(engine::RigidBody *body = ScrollBody())
		body->SetKinematic(true);
	cards.erase(cards.begin() + index);
	deleteCard.GetObject().Destroy();
	// Both sides close in by half a slot, so a centred row stays centred.
	float half = GetSlot() / 2.f;
	// With a slot of 4 and cards at -4, 0 and 4, deleting the one at -4 leaves the others at -2
	// and 2.
	for(const auto &card : cards)
	{
		float x = card->GetObject().LocalPosition().x;
		AnimateCardTo(*card, x < x0 ? x + half : x - half);
	}
	co_await WaitWhileAnimating();
	if(!self)
		co_return;
	if(swipeBar)
		AdjustSwipeBar();
	if(engine::RigidBody *body = ScrollBody())
		body->SetKinematic(false);
	co_await engine::NextFrame();
}

engine::Task<> PlayerHand::AddCard(int cardId, bool animate, bool showFaceUp)
{
	std::vector<int> ids(1, cardId);
	co_await Host("PlayerHand.AddCard()")
		.StartRoutine(ReceiveDeal(std::move(ids), animate, showFaceUp), "PlayerHand.ReceiveDeal");
}

engine::Task<> PlayerHand::AddCardAtCardPosition(
	int cardId, bool animate, bool showFaceUp, DeckCard &position)
{
	(void)animate;
	// A card the row does not hold gives -1 here, which GetCardAtPosition then refuses with
	// std::out_of_range.
	int p = GetPositionForCard(position);
	co_await StartRoutine(AddCardAtPosition(cardId, false, showFaceUp, p), "PlayerHand.AddCardAtPosition");
}

engine::Task<> PlayerHand::AddCardAtPosition(int cardId, bool animate, bool showFaceUp, int position)
{
	(void)animate;
	engine::Ref<PlayerHand> self(*this);
	DeckCard &target = GetCardAtPosition(position);
	// Both places are read before the slide starts, because the target itself moves away and the
	// new card takes its old spot.
	engine::Vec3 place = target.GetObject().WorldPosition();
	float targetX = target.GetObject().LocalPosition().x;
	// The target and everything left of it make room one slot to the left.
	for(const auto &card : cards)
	{
		float x = card->GetObject().LocalPosition().x;
		if(x <= targetX)
			AnimateCardTo(*card, x - card->GetWidth() - spaceBetweenCards);
	}
	DeckCard &card = CreateNewCard(cardId, "HandCard " + std::to_string(GetCardCount() + 1));
	if(showFaceUp)
		card.ShowFace();
	else
		card.ShowBack();
	card.GetObject().SetWorldPosition(place);
	// Listed only after the loop, so the new card is not shifted with the others; its place at the
	// list's end does not matter, as positions are sorted by x.
	cards.emplace_back(card);
	co_await WaitWhileAnimating();
	if(!self)
		co_return;
	if(swipeBar)
		AdjustSwipeBar();
}

engine::Task<> PlayerHand::SwapCards(DeckCard &card1, DeckCard &card2)
{
	engine::Ref<PlayerHand> self(*this);
	DisableMovement(false);
	engine::Vec3 dest = card2.GetObject().LocalPosition();
	float c1 = card1.GetObject().LocalPosition().x;
	float c2 = dest.x;
	// Card1 is moved to card2's place and those between close the gap, so only neighbours truly
	// trade places. With cards at -4, 0 and 4 and a step of 4, moving the first onto the last
	// sends 0 to -4 and 4 to 0.
	for(const auto &card : cards)
	{
		if(card.Get() == &card1)
			continue;
		float x = card->GetObject().LocalPosition().x;
		float step = card->GetWidth() + spaceBetweenCards;
		if(c1 < c2 && c1 < x && x <= c2)
			AnimateCardTo(*card, x - step);
		else if(c1 > c2 && c2 <= x && x < c1)
			AnimateCardTo(*card, x + step);
	}
	card1.GetObject().SetLocalPosition(dest);
	EnableMovement();
	co_await engine::NextFrame();
}

engine::Task<> PlayerHand::MoveCardToPosition(
	DeckCard &card, engine::Vec3 destination, bool showFaceUp, bool animate)
{
	engine::Ref<DeckCard> flown(card);
	if(showFaceUp)
		card.ShowFace();
	// Without animation the card stays where it is, and at most its face is turned up.
	if(!animate)
		co_return;
	ObjectAnimator *animator = card.Animator();
	if(!animator)
		throw std::logic_error("PlayerHand.MoveCardToPosition() - " + card.GetObject().GetName() + " of "
							   + Name() + " has no ObjectAnimator");
	std::vector<engine::Vec3> path(1, destination);
	co_await Host("PlayerHand.MoveCardToPosition()")
		.StartRoutine(animator->MoveTo(std::move(path)), "ObjectAnimator.MoveTo");
	// The animator was obtained from the card, so it is not used once the card is gone.
	if(!flown)
		co_return;
	// The card waits hidden in its slot until its owner takes it out of the row.
	engine::SceneObject &object = flown->GetObject();
	object.SetActive(true);
	object.SetWorldPosition(animator->startPosition);
	object.SetActive(false);
}

engine::Task<> PlayerHand::MoveCardToObject(
	DeckCard &card, engine::SceneObject &destination, bool showFaceUp, bool animate)
{
	co_await StartRoutine(MoveCardToPosition(card, destination.WorldPosition(), showFaceUp, animate),
		"PlayerHand.MoveCardToPosition");
}

engine::Task<> PlayerHand::MoveCardToDeck(
	DeckCard &card, Deck &destinationDeck, bool showFaceUp, bool animate, bool adjustDecks)
{
	engine::Ref<PlayerHand> self(*this);
	engine::Ref<DeckCard> moved(card);
	engine::Ref<Deck> deck(destinationDeck);
	if(animate)
	{
		int landing = destinationDeck.GetFirstUnshownSlotIdx();
		if(landing < 0)
			throw std::runtime_error("Unable to find free slot in deck for card addition");
		co_await StartRoutine(
			MoveCardToObject(
				card, *destinationDeck.cards[static_cast<std::size_t>(landing)], showFaceUp, true),
			"PlayerHand.MoveCardToObject");
		if(!self || !moved || !deck)
			co_return;
	}
	// Without adjustDecks a flown card stays listed, hidden in its slot, and the caller has to
	// take it out.
	if(!adjustDecks)
		co_return;
	// The deck gets the id first, since DeleteCard destroys the card that holds it.
	deck->AddCard(moved->cardId, showFaceUp);
	co_await Host("PlayerHand.MoveCardToDeck()").StartRoutine(DeleteCard(*moved), "PlayerHand.DeleteCard");
}

engine::Task<> PlayerHand::MoveAllToDeck(Deck &destination, bool showFaceUp, bool animate)
{
	engine::Ref<PlayerHand> self(*this);
	engine::Log::Write("Executing PlayerHand.MoveAllToDeck()");
	engine::Log::Write("PlayerHand.MoveAllToDeck() - Card Count = " + std::to_string(GetCardCount()));
	// A move without a flight takes its card out of the list at once, so walk a copy.
	std::vector<engine::Ref<DeckCard>> moving = cards;
	std::vector<engine::RoutineHandle> moves;
	GameControl &host = Host("PlayerHand.MoveAllToDeck()");
	for(int i = static_cast<int>(moving.size()) - 1; i >= 0; --i)
	{
		engine::Log::Write("PlayerHand.MoveAllToDeck() - Moving card index = " + std::to_string(i));
		DeckCard *card = moving[static_cast<std::size_t>(i)].Get();
		// Hidden cards are skipped, such as one whose earlier flight has already landed.
		if(card && card->GetObject().IsActiveSelf())
			moves.push_back(host.StartRoutine(
				MoveCardToDeck(*card, destination, showFaceUp, animate, true), "PlayerHand.MoveCardToDeck"));
	}
	// A flight stops animating a frame before its card reaches the deck; the moves themselves
	// are waited for too, so the row is empty when this ends.
	auto busy = [&moves] {
		for(const engine::RoutineHandle &move : moves)
			if(!move.IsDone())
				return true;
		return false;
	};
	// Testing self first ends the wait before a destroyed row is asked about its cards.
	co_await engine::FramesWhile([&] { return self && (AnyCardAnimating() || busy()); });
}

}  // namespace gridiron
