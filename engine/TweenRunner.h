// TweenRunner.h
// The tweens of one Engine, advanced in the engine's tween phase of every frame with that
// frame's clock value, so that every tween of a frame sees the same time. For(engine) makes
// the runner on first use; it belongs to the engine's frame hook and goes with the engine.
// A tween registered now counts its time from the current clock value: built in a frame's
// routine phase, it first moves in the next frame's tween phase.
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

private:
	Engine &engine;
	std::vector<std::shared_ptr<Tween>> tweens;
};

}  // namespace engine
