// CardBackPainter.h
// Paints the card backs, laid out like the faces (CardFacePainter::kWidth by kHeight): the
// common back of the player cards (a field with a football), the solitaire deck's back in
// the Solitaire team's colours, and the action cards' back.
#pragma once

namespace engine {
class Painter;
}

namespace gridiron {

class CardBackPainter {
public:
	static void PaintCommonBack(engine::Painter &painter);
	static void PaintSolitaireBack(engine::Painter &painter);
	static void PaintActionBack(engine::Painter &painter);
};

}  // namespace gridiron
