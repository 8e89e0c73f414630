// TweenValue.h
// A tween of one float or Vec3 property, read and written through a getter and a setter and
// bound to its target's liveness: when `alive` says the target is gone the tween is killed
// without touching it.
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

#include <functional>

namespace engine {

template <class T>
class TweenValue : public Tween {
public:
	using Getter = std::function<T()>;
	using Setter = std::function<void(const T &value)>;
	using Alive = std::function<bool()>;

	// Throws std::invalid_argument for a negative duration, a loop count that is neither
	// positive nor TweenSettings::kEndless, or endless loops of no duration.
	TweenValue(Getter get, Setter set, Alive alive, T value, double duration, const TweenSettings &settings);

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
	bool TargetAlive() const override;
	void Render(double time) override;
	void RenderEnd() override;

private:
	// Reads the start value if it is not fixed yet, and lays out the path.
	void Begin();

	Getter get;
	Setter set;
	Alive alive;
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
