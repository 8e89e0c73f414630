// Tween.h
// The base of everything the value-animation library runs: a value tween (TweenValue) or a
// sequence of them (Sequence). A tween is driven by seeking: its owner (the engine's
// TweenRunner, or the sequence it sits in) tells it how many seconds have passed since it
// began, once per frame, from the frame's one clock value, so a tween's state depends only
// on the time and never on how the frames fell.
//
// A tween ends in one of two ways. It completes when its time runs out or Complete() is
// called: the exact end state is set and OnComplete runs. It is killed by Kill() or when its
// target dies: it stops where it stands and OnComplete does not run. Either way IsDone()
// becomes true, which is what awaiters wait for. Hiding a target does not stop its tweens.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Tween {
public:
	virtual ~Tween() = default;
	Tween(const Tween &) = delete;
	Tween &operator=(const Tween &) = delete;

	// Settings. A later callback replaces an earlier one.
	void SetOnComplete(std::function<void()> callback);

	// Control; both do nothing once the tween is done. Complete() jumps to the end and runs
	// the callbacks (of every nested tween too); on a tween whose target is dead it kills.
	void Kill();
	void Complete();

	// State. Playing means not yet done (a tween waiting out its delay is playing).
	bool IsPlaying() const { return !done; }
	bool IsDone() const { return done; }
	bool WasKilled() const { return killed; }

	// Seconds from the start to the end, delay included; infinity when it loops endlessly.
	virtual double TotalDuration() const = 0;

	// Event stepping: seconds from the start to the next moment, after `time`, at which the
	// tween does more than show a value in between (a pass begins and reads its start, a
	// callback runs, it ends); infinity when there is none. TakeEvent() says whether it ended,
	// was killed or ran a callback since it was last asked.
	virtual double NextEventTime(double time) const = 0;
	bool TakeEvent() { return std::exchange(eventPending, false); }

	// Driving, by the runner or a sequence: shows the state `time` seconds after the start,
	// completing the tween when that is at or past its end. Returns IsDone() afterwards.
	bool Goto(double time);
	// The clock value at which the runner started the tween.
	double StartTime() const { return startTime; }
	void SetStartTime(double time) { startTime = time; }
	// A tween taken into a sequence is driven by it and no longer by the runner.
	bool IsNested() const { return nested; }
	void SetNested() { nested = true; }

protected:
	Tween() = default;

	// Whether the target still lives; a tween of a dead target is killed instead of shown.
	virtual bool TargetAlive() const { return true; }
	// The state at `time`, which is below TotalDuration(); called only with the target alive.
	virtual void Render(double time) = 0;
	// The exact end state; a sequence completes its parts here, in order.
	virtual void RenderEnd() = 0;
	// Called once when killed, to stop what the tween drives.
	virtual void OnKilled() {}
	// Records an event for TakeEvent().
	void MarkEvent() { eventPending = true; }

private:
	void Finish();

	std::function<void()> onComplete;
	double startTime = 0.;
	bool done = false;
	bool killed = false;
	bool nested = false;
	bool eventPending = false;
};

}  // namespace engine
