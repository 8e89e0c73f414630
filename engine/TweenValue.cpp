// TweenValue.cpp
#include "engine/TweenValue.h"

#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

// Works out a property's value from the time alone. SetEnds() fixes what is known at build time,
// and Begin() settles the rest on the first Render() or RenderEnd(). Render() turns the time into
// a pass and a fraction, eases it and mixes start with pathEnd. RenderEnd() writes a stored end
// instead, so neither rounding nor a shortened angle path shows in the final value.
float Mix(float a, float b, float t)
{
	return a + (b - a) * t;
}

Vec3 Mix(const Vec3 &a, const Vec3 &b, float t)
{
	return Lerp(a, b, t);
}

// The turn from a to b the short way round, in (-180, 180].
float ShortTurn(float a, float b)
{
	// From 350 to 10 the difference is -340, which becomes a turn of 20.
	float turn = std::fmod(b - a, 360.f);
	if(turn > 180.f)
		turn -= 360.f;
	else if(turn <= -180.f)
		turn += 360.f;
	return turn;
}

float ShortPathEnd(float a, float b)
{
	return a + ShortTurn(a, b);
}

Vec3 ShortPathEnd(const Vec3 &a, const Vec3 &b)
{
	return {ShortPathEnd(a.x, b.x), ShortPathEnd(a.y, b.y), ShortPathEnd(a.z, b.z)};
}

}  // namespace

template <class T>
TweenValue<T>::TweenValue(double duration, const TweenSettings &settings)
	: duration(duration)
	, settings(settings)
{
	// Written as negated tests so that NaN is refused too.
	if(!(duration >= 0.) || !(settings.delay >= 0.))
		throw std::invalid_argument("TweenValue - the duration and delay must not be negative");
	if(settings.loops < 1 && settings.loops != TweenSettings::kEndless)
		throw std::invalid_argument("TweenValue - loops must be positive or endless");
	if(settings.loops == TweenSettings::kEndless && duration <= 0.)
		throw std::invalid_argument("TweenValue - an endless tween needs a duration");
}

template <class T>
void TweenValue<T>::SetEnds(const T &value)
{
	if(!settings.relative && !settings.from)
	{
		end = value;
		return;
	}
	T current = Read();
	T given = settings.relative ? current + value : value;
	if(settings.from)
	{
		start = given;
		end = current;
		startKnown = true;
		// Shows the start at build time, before any delay has passed.
		Write(start);
	}
	else
		end = given;
}

template <class T>
double TweenValue<T>::TotalDuration() const
{
	if(settings.loops == TweenSettings::kEndless)
		return std::numeric_limits<double>::infinity();
	return settings.delay + duration * settings.loops;
}

template <class T>
double TweenValue<T>::NextEventTime(double time) const
{
	(void)time;
	if(IsDone())
		return std::numeric_limits<double>::infinity();
	// Its first pass reads the start value, which other tweens may be moving meanwhile.
	return begun ? TotalDuration() : settings.delay;
}

template <class T>
void TweenValue<T>::Render(double time)
{
	double passTime = time - settings.delay;
	// A from tween already shows its start; a plain one has not begun.
	if(passTime < 0.)
		return;
	Begin();
	// The same tolerance as the end, so a pass that is due by the clock has begun.
	double pass = std::floor((passTime + Scheduler::kTimeTolerance) / duration);
	// The tolerance can count a pass slightly early, which would make the remainder negative; it
	// is held at 0.
	double fraction = std::max(0., passTime - pass * duration) / duration;
	// Odd passes run back: with a duration of 1, pass time 1.25 is pass 1, fraction 0.25, eased at
	// 0.75.
	bool backward = settings.loopType == LoopType::Yoyo && std::fmod(pass, 2.) == 1.;
	float eased = ApplyEase(settings.ease, static_cast<float>(backward ? 1. - fraction : fraction));
	Write(Mix(start, pathEnd, eased));
}

template <class T>
void TweenValue<T>::RenderEnd()
{
	Begin();
	bool endsBack = settings.loopType == LoopType::Yoyo && settings.loops != TweenSettings::kEndless
					&& settings.loops % 2 == 0;
	Write(endsBack ? start : end);
}

template <class T>
void TweenValue<T>::Begin()
{
	if(begun)
		return;
	begun = true;
	if(!startKnown)
	{
		start = Read();
		startKnown = true;
	}
	// Needs the start, so it comes last. Angles from 350 to 10 head for 370 here, while end stays
	// 10.
	pathEnd = shortestAngles ? ShortPathEnd(start, end) : end;
}

// The member definitions are visible only here, so another value type needs its own instantiation.
template class TweenValue<float>;
template class TweenValue<Vec3>;

}  // namespace engine
