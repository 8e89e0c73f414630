// DeveloperScreens.h
#pragma once

namespace engine {
class Engine;
class WakeList;
}  // namespace engine

namespace gridiron {

// The developer flag of the table's test screens: off unless the developer turns it on (the
// game's --dev launch option, a test or a gallery piece), so that the screens' buttons never
// stand in a player's way even though the table's scene holds them.
class DeveloperScreens {
public:
	static bool IsOn(engine::Engine &engine);
	static void SetOn(engine::Engine &engine, bool on);
	// When a test screen's Update must run next (Component::NextUpdateDue): every frame while
	// the screens are on, since their buttons are asked for each frame, else never of its own.
	static double UpdateDue(engine::Engine &engine);
	// Woken when the screens are turned on: a test screen sleeps on it while they are off.
	// Turning them on wakes the screen's ViewWakes() too, where the hand rows sleep.
	static engine::WakeList &TurnedOnWakes(engine::Engine &engine);
};

}  // namespace gridiron
