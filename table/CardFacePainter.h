// CardFacePainter.h
// Paints the face of a card from its values, on a picture of any size laid out for
// kWidth by kHeight (the generated textures use exactly that; the renderer scales it down
// to the hand and up to the chooser).
//
// A player card is read like a playing card: its top half is the defence (the team's
// header with the name, the star and the team; a panel in the colour of the defensive play's
// type with the helmets per sector and the action box of the defensive play), its bottom
// half the offence, painted turned 180 degrees so that it reads the right way up when the
// card is turned (a header with the name, the marks and the kicker rating; a panel in the
// colour of the plays' type with the footballs per sector and one line per offensive play).
// Both halves show sectors Left, Middle, Right from their own left, so an offence's Left
// meets the defence's Right when two cards face each other, as the play rule counts them.
//
// An action card shows its run and pass bonus yards, its penalty, its injury mark and its
// field-goal check.
#pragma once

#include "core/ActionCard.h"
#include "core/PlayerCard.h"

namespace engine {
class Painter;
}

namespace gridiron {

class CardFacePainter {
public:
	static constexpr int kWidth = 512;
	static constexpr int kHeight = 720;

	static void PaintPlayerCard(engine::Painter &painter, const PlayerCard &card);
	static void PaintActionCard(engine::Painter &painter, const ActionCard &card);
};

}  // namespace gridiron
