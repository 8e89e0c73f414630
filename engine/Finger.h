// Finger.h
// One pointer of the touch input while it is down, and in the frame it comes up: the mouse
// is finger 0, touches are fingers 1 and up. Positions are screen pixels from the bottom-left
// corner. The Input service updates it; everyone else reads it. A handler that needs a
// finger beyond the frame it was handed keeps the shared pointer (shared_from_this), which
// stays valid, frozen at the release, after the finger has left the input.
#pragma once

#include "engine/Vec2.h"
#include "engine/Vec3.h"

#include <memory>

namespace engine {

class Finger : public std::enable_shared_from_this<Finger> {
public:
	Finger(int index, Vec2 screenPosition, double downTime, bool startedOverGui);

	int Index() const { return index; }

	// Positions: now, at the end of the previous frame (the press point in the frame of the
	// press) and where it went down.
	Vec2 ScreenPosition() const { return screenPosition; }
	Vec2 LastScreenPosition() const { return lastScreenPosition; }
	Vec2 StartScreenPosition() const { return startScreenPosition; }
	// Movement since the previous frame, and since the press.
	Vec2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
	Vec2 SwipeScreenDelta() const { return screenPosition - startScreenPosition; }
	// The screen position as a camera screen point (depth 0), for rays.
	Vec3 ScreenPoint() const { return screenPosition.ToVec3(); }

	// State: went down this frame, came up this frame, still held.
	bool IsDown() const { return down; }
	bool IsUp() const { return up; }
	bool IsHeld() const { return !up; }
	// Seconds from the press to the current frame (to the release once up).
	double Age() const { return age; }
	double DownTime() const { return downTime; }

	// Whether the press began over a UI raycast target, and whether the finger is over one now.
	bool StartedOverGui() const { return startedOverGui; }
	bool IsOverGui() const { return overGui; }

private:
	friend class Input;

	int index;
	Vec2 screenPosition;
	Vec2 lastScreenPosition;
	Vec2 startScreenPosition;
	double downTime;
	double age = 0.;
	bool down = true;
	bool up = false;
	bool startedOverGui;
	bool overGui;
};

}  // namespace engine
