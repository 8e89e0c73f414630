// TweenValue.h
// A tween of one float or Vec3 property. The class that knows the target reads and writes the
// property (Read, Write) and tells whether the target lives (TargetAlive): when it is gone
// the tween is killed without touching it. Each kind of target keeps what it needs in the
// tween itself, so that a tween is one allocation.
//
// The ends: a plain tween runs from the value the property has when its first pass begins to
// the given value. Relative targets are added to the value at build time (so two relative
// tweens of one property in a sequence both count from there). A from tween sets its start
// value at once and runs back to the value the property had. The end value is set exactly,
// not interpolated: the end of the last pass (the start again after an even number of yoyo
// passes). Completing an endless tween sets the target.
//
// With shortest angles (Euler rotations) every component turns by at most 180 degrees on the
// way, and still ends exactly at the given angles.
#pragma once

#include "engine/Tween.h"
#include "engine/TweenSettings.h"
#include "engine/Vec3.h"

namespace engine {

template <class T>
class TweenValue : public Tween {
public:
	// Turn every component the shortest way (only before the tween first advances).
	void UseShortestAngles() { shortestAngles = true; }

	// The ends, as far as they are known (the start of a plain tween is read when it begins).
	const T &StartValue() const { return start; }
	const T &EndValue() const { return end; }
	double Duration() const { return duration; }
	const TweenSettings &Settings() const { return settings; }

	double TotalDuration() const override;
	double NextEventTime(double time) const override;

protected:
	// Throws std::invalid_argument for a negative duration, a loop count that is neither
	// positive nor TweenSettings::kEndless, or endless loops of no duration.
	TweenValue(double duration, const TweenSettings &settings);
	// Fixes the ends from the value given to the builder (see the file comment). Called once,
	// by the constructor of the derived class, when Read() and Write() can reach the target.
	void SetEnds(const T &value);

	virtual T Read() const = 0;
	virtual void Write(const T &value) = 0;

	void Render(double time) override;
	void RenderEnd() override;

private:
	// Reads the start value if it is not fixed yet, and lays out the path.
	void Begin();

	double duration;
	TweenSettings settings;
	T start{};
	T end{};
	// Where the interpolation heads; the end itself unless angles take a shorter way.
	T pathEnd{};
	bool startKnown = false;
	bool begun = false;
	bool shortestAngles = false;
};

extern template class TweenValue<float>;
extern template class TweenValue<Vec3>;

}  // namespace engine
