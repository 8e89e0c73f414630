// MatchTable.cpp
#include "match/MatchTable.h"

#include "core/Deck.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"
#include "table/HandManager.h"
#include "table/PlayerHand.h"

#include <stdexcept>
#include <string>

namespace gridiron {

namespace {

// Callers treat every value other than Player1 as Player2, so the lookups below never reject a
// player.
constexpr bool IsPlayer1(MatchTable::Players player)
{
	return player == MatchTable::Players::Player1;
}

// dynamic_cast gives null both for an unset pile and for a pile that is not a Deck, so either case
// throws with the same field name.
Deck &AsDeck(CardPile *pile, const char *name)
{
	return MatchTable::Require(dynamic_cast<Deck *>(pile), name);
}

}  // namespace

Deck &MatchTable::InPlay(const GameControl &control, Players player)
{
	return IsPlayer1(player) ? AsDeck(control.player1InPlay, "player1InPlay")
							 : AsDeck(control.player2InPlay, "player2InPlay");
}

Deck &MatchTable::Discards(const GameControl &control, Players player)
{
	return IsPlayer1(player) ? AsDeck(control.player1Discards, "player1Discards")
							 : AsDeck(control.player2Discards, "player2Discards");
}

Deck &MatchTable::TeamDeck(const GameControl &control, Players player)
{
	return IsPlayer1(player) ? AsDeck(control.player1Deck, "player1Deck")
							 : AsDeck(control.player2Deck, "player2Deck");
}

Deck &MatchTable::SavedAudibleDeck(const GameControl &control, Players player)
{
	return IsPlayer1(player) ? AsDeck(control.player1SavedAudibleDeck, "player1SavedAudibleDeck")
							 : AsDeck(control.player2SavedAudibleDeck, "player2SavedAudibleDeck");
}

HandManager &MatchTable::HandView(const GameControl &control, Players player)
{
	// The controller holds only the HandRows base. The cast below recovers the concrete view and,
	// as with the decks, a row object of another type is reported as missing.
	HandRows *rows = IsPlayer1(player) ? control.player1HandManager : control.player2HandManager;
	return Require(
		dynamic_cast<HandManager *>(rows), IsPlayer1(player) ? "player1HandManager" : "player2HandManager");
}

PlayerHand &MatchTable::Hand(const GameControl &control, Players player)
{
	return Require(control.GetHand(player), IsPlayer1(player) ? "player1 hand row" : "player2 hand row");
}

int MatchTable::TopInPlayCardId(const GameControl &control, Players player)
{
	return InPlay(control, player).GetTopCardId();
}

void MatchTable::SetCardsMovable(Deck &deck, bool movable)
{
	// The top index is included: with a top index of 2, cards 0, 1 and 2 are switched. A top index
	// of -1 skips the loop.
	for(int idx = 0; idx <= deck.GetTopCardIdx(); ++idx)
		if(movable)
			deck.GetCardAt(idx).EnableMovement();
		else
			deck.GetCardAt(idx).DisableMovement();
}

engine::Task<> MatchTable::UntilHidden(const engine::Component &dialog)
{
	// The wait keeps a reference to the dialog's object and not a copy, so that object must
	// outlive the wait; it may be hidden but not destroyed.
	const engine::SceneObject &object = dialog.GetObject();
	co_await engine::Until([&object] { return !object.IsActiveSelf(); });
}

// Must not return: Require dereferences the pointer straight after calling it, so the throw is
// what keeps a null from being used.
void MatchTable::Missing(const char *name)
{
	throw std::logic_error(std::string("GameControl - the table has no ") + name);
}

}  // namespace gridiron
