// TweenSettings.h
// How a value tween runs, given when it is built: its curve, its loops, a delay, and whether
// its target counts from the current value (relative) and whether it runs from the given
// value back to the current one (from). Written with designated initialisers, e.g.
//     {.ease = Ease::InBack, .loops = 2, .loopType = LoopType::Yoyo}
//     {.relative = true, .from = true}  // start `value` away from here and come back
#pragma once

#include "engine/Ease.h"

namespace engine {

// Restart runs every pass from the start value to the end value; Yoyo runs every second pass
// back again (the curve mirrored in time).
enum class LoopType { Restart, Yoyo };

struct TweenSettings {
	static constexpr int kEndless = -1;

	Ease ease = Ease::OutQuad;
	// Passes in all (1: play once); kEndless loops until killed or completed.
	int loops = 1;
	LoopType loopType = LoopType::Restart;
	// Seconds from building to the first pass.
	double delay = 0.;
	// The given value is an offset, added to the value the property has when the tween is built.
	bool relative = false;
	// Swap the ends: the property jumps to the given value when the tween is built and animates
	// back to the value it had.
	bool from = false;
};

}  // namespace engine
