// Sequence.h
// Tweens, pauses and callbacks laid out on one timeline and played as one tween. Append puts
// a tween after everything so far; Join runs a tween together with the one appended or
// joined last (from the same moment); AppendInterval adds a pause; AppendCallback calls a
// function at the end of what is there so far. The sequence takes its tweens over from the
// runner: their clock becomes the sequence's, from their place on the timeline.
//
// Parts that become due in the same frame run in timeline order (a callback placed after a
// tween runs after that tween has completed). Complete() completes every part that is left,
// in order, with its callbacks; Kill() kills the parts that are still running. The sequence
// is built before it first advances and before it is put into another sequence: adding to it
// later throws std::logic_error.
#pragma once

#include "engine/Tween.h"
#include "engine/TweenHandle.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Sequence : public Tween {
public:
	Sequence() = default;

	// Building. A tween can sit in one sequence only, must be running and must end: anything
	// else throws std::logic_error.
	Sequence &Append(const TweenHandle &tween);
	Sequence &Join(const TweenHandle &tween);
	Sequence &AppendInterval(double seconds);
	Sequence &AppendCallback(std::function<void()> callback);

	double TotalDuration() const override { return length; }
	double NextEventTime(double time) const override;

protected:
	void Render(double time) override;
	void RenderEnd() override;
	void OnKilled() override;

private:
	struct Part {
		// Seconds from the start of the sequence.
		double at = 0.;
		// One of the two.
		std::shared_ptr<Tween> tween;
		std::function<void()> callback;
		bool called = false;
	};

	void Insert(Part part);
	void CheckOpen(const char *method) const;
	std::shared_ptr<Tween> Adopt(const TweenHandle &tween, const char *method);
	// Runs the parts that are due at `time` (every part when `all`), in timeline order.
	void RunParts(double time, bool all);

	// In timeline order; parts at the same moment in the order they were added.
	std::vector<Part> parts;
	double length = 0.;
	// Where the last appended or joined tween begins.
	double lastTweenAt = 0.;
	bool begun = false;
};

}  // namespace engine
