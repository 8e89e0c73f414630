// CoachViewBuilder.h
#pragma once

#include "ai/CoachView.h"

namespace gridiron {

class GameControl;

// Fills a coach view from the match as it stands: the controller's own values and what its
// piles and rows hold. It only reads. A pile or row the table lacks reads as empty, so a
// controller with part of a table (a test's, the headless driver's) still gives a view.
class CoachViewBuilder {
public:
	static CoachView Build(const GameControl &control);
};

}  // namespace gridiron
