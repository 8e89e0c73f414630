// TweenRunner.h
// The tweens of one Engine, advanced in the engine's tween phase of every frame with that
// frame's clock value, so that every tween of a frame sees the same time. For(engine) makes
// the runner on first use, as one of the engine's services, with its frame hook.
// A tween registered now counts its time from the current clock value: built in a frame's
// routine phase, it first moves in the next frame's tween phase.
//
// Event stepping: the runner tells the engine when its next tween event is due (a pass that
// begins, a callback, an end), counts every end, kill and callback as a change, and moves
// the tweens straight to the new time after frames were skipped.
//
// A tween that throws (its setter or its callback) is killed and reported through
// Engine::ReportFailure; the other tweens of the frame still advance.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Engine;
class Tween;

class TweenRunner {
public:
	// The runner of this engine.
	static TweenRunner &For(Engine &engine);

	explicit TweenRunner(Engine &engine);
	~TweenRunner();
	TweenRunner(const TweenRunner &) = delete;
	TweenRunner &operator=(const TweenRunner &) = delete;

	Engine &GetEngine() const { return engine; }

	// Starts driving a tween from the current clock value.
	void Add(std::shared_ptr<Tween> tween);
	// Tweens not yet done and not taken into a sequence (as of the last tween phase or Add).
	std::size_t ActiveCount() const;

	// The tween phase: every registered tween moves to `now`; the done ones are dropped.
	void Advance(double now);
	// The clock time of the earliest next event of a registered tween (infinity for none).
	double NextEventTime() const;

private:
	Engine &engine;
	int hook = 0;
	std::vector<std::shared_ptr<Tween>> tweens;
};

}  // namespace engine
