// FingerScript.h
// Scripted fingers for headless runs: presses, moves and releases at screen points, laid out
// frame by frame and fed to the engine's Input as its frames run. Calls add to the frame
// being written; Frame() starts the next one. The first frame is fed in the next input
// phase. Keep the script no longer than its engine.
//     FingerScript script(engine);
//     script.Down(0, {100, 100}).Frame().Move(0, {140, 100}).Frame().Up(0);
#pragma once

#include "engine/Vec2.h"

#include <deque>
#include <functional>
#include <vector>

namespace engine {

class Engine;
class Input;

class FingerScript {
public:
	explicit FingerScript(Engine &engine);
	~FingerScript();
	FingerScript(const FingerScript &) = delete;
	FingerScript &operator=(const FingerScript &) = delete;

	// Reports in the frame being written.
	FingerScript &Down(int finger, Vec2 screenPoint);
	FingerScript &Move(int finger, Vec2 screenPoint);
	FingerScript &Up(int finger);
	FingerScript &Up(int finger, Vec2 screenPoint);
	// Starts the next frame; Frames(n) leaves n - 1 frames without reports in between.
	FingerScript &Frame();
	FingerScript &Frames(int count);

	// Shortcuts: a press and release one frame apart, and a press that moves in equal steps,
	// one per frame, to `to` and is released there in the frame after the last step.
	FingerScript &Tap(int finger, Vec2 screenPoint);
	FingerScript &Drag(int finger, Vec2 from, Vec2 to, int steps);

	// Whether every written frame has been fed.
	bool IsDone() const;

private:
	void Feed(Input &input);

	Input &input;
	int sourceId;
	std::deque<std::vector<std::function<void(Input &)>>> frames{1};
};

}  // namespace engine
