// WindowPresses.h
// A patient player's presses as the window feeds them: the mouse (finger 0) put down on a
// screen point between frames and let go after a hold, once every period, while the clock
// moves with event stepping on (the window sleeps through a still table the same way). The
// presses start at once, so the first ones may land while a dialog is still coming in.
#pragma once

#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "engine/Input.h"
#include "engine/Vec2.h"

#include <functional>

namespace gridiron::test {

struct WindowPresses {
	// Seconds between two presses, and how long each is held (0: down and up in one frame).
	double period = 2.5;
	double hold = 0.;
	int count = 6;

	// Presses until `done` holds after one; returns the number of that press (from 1), or 0
	// when none did. `beforePress` sees each press's number just before it goes down.
	int Run(engine::HeadlessRunner &runner, engine::Vec2 point, const std::function<bool()> &done,
		const std::function<void(int)> &beforePress = {}) const
	{
		engine::Engine &engine = runner.GetEngine();
		engine::Input &input = engine::Input::Of(engine);
		const bool stepping = runner.EventStepping();
		runner.SetEventStepping(true);
		int closedBy = 0;
		for(int press = 1; press <= count && closedBy == 0; ++press)
		{
			if(beforePress)
				beforePress(press);
			const double start = engine.Now();
			input.PressFinger(engine::Input::kMouseFinger, point);
			if(hold > 0.)
				runner.RunFor(hold);
			input.ReleaseFinger(engine::Input::kMouseFinger, point);
			runner.RunFrames(1);
			runner.RunFor(period - (engine.Now() - start));
			if(done())
				closedBy = press;
		}
		runner.SetEventStepping(stepping);
		return closedBy;
	}
};

}  // namespace gridiron::test
