// SeasonDialogHost.h
#pragma once

#include "core/GameControl.h"
#include "engine/Ref.h"
#include "engine/Task.h"

namespace gridiron {

// What the two season screens share in coming and going. Routines that must outlive a hidden
// dialog (a fade out, the other dialog's showing) run on the match controller's object or, on
// a screen without one, on the dialog concerned (its fades end even when it is the one hidden).
// The fade in stops when the dialog is swapped for the other one part-way, since a tween of a
// hidden panel never ends.
class SeasonDialogHost {
public:
	static engine::Component &Of(const engine::Ref<GameControl> &gameControl, engine::Component &dialog);
	// Shows the dialog and fades it in from transparent to opaque, whatever alpha an earlier
	// showing cut short left it at.
	static engine::Task<> FadeIn(engine::Component &dialog);
};

}  // namespace gridiron
