// Sequence.cpp
#include "engine/Sequence.h"

#include "engine/Scheduler.h"
#include "engine/TweenHandle.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

// Lays parts out by start time and plays them against one clock. The building methods share
// length, the end of the timeline, and lastTweenAt, the start that a Join() reuses; Adopt() checks
// and claims a tween before either changes. Render() and RenderEnd() walk the sorted parts through
// RunParts(), and NextEventTime() tells when the next one needs attention. The first render or a
// kill sets begun, which closes building.
Sequence &Sequence::Append(const TweenHandle &tween)
{
	std::shared_ptr<Tween> part = Adopt(tween, "Append");
	lastTweenAt = length;
	length = std::max(length, lastTweenAt + part->TotalDuration());
	Insert({lastTweenAt, std::move(part), {}, false});
	return *this;
}

Sequence &Sequence::Join(const TweenHandle &tween)
{
	std::shared_ptr<Tween> part = Adopt(tween, "Join");
	// Joining a 3 second tween to a 2 second one that begins at 1 moves the length from 3 to 4; a
	// shorter one leaves it alone.
	length = std::max(length, lastTweenAt + part->TotalDuration());
	Insert({lastTweenAt, std::move(part), {}, false});
	return *this;
}

Sequence &Sequence::AppendInterval(double seconds)
{
	CheckOpen("AppendInterval");
	// The negated test rejects NaN as well, which would otherwise spread into each later start
	// time.
	if(!(seconds >= 0.) || std::isinf(seconds))
		throw std::invalid_argument(
			"Sequence.AppendInterval() - the interval must be a finite time, not negative");
	length += seconds;
	return *this;
}

Sequence &Sequence::AppendCallback(std::function<void()> callback)
{
	CheckOpen("AppendCallback");
	// A callback takes no time and leaves lastTweenAt alone, so a following Join() still starts
	// with the last tween.
	Insert({length, nullptr, std::move(callback), false});
	return *this;
}

double Sequence::NextEventTime(double time) const
{
	if(IsDone())
		return std::numeric_limits<double>::infinity();
	double next = length;
	for(const Part &part : parts)
	{
		// A part answers in its own time: at sequence time 1 a part at 3 is asked about 0, and its
		// answer of 0.5 becomes 3.5.
		if(part.tween && !part.tween->IsDone())
			next = std::min(next, part.at + part.tween->NextEventTime(std::max(0., time - part.at)));
		else if(!part.tween && !part.called)
			next = std::min(next, part.at);
	}
	return next;
}

void Sequence::Render(double time)
{
	begun = true;
	RunParts(time, false);
}

void Sequence::RenderEnd()
{
	begun = true;
	RunParts(length, true);
}

void Sequence::OnKilled()
{
	begun = true;
	for(Part &part : parts)
		if(part.tween)
			part.tween->Kill();
}

void Sequence::Insert(Part part)
{
	// A new part may belong before existing ones: a Join() at 0 goes ahead of a callback already
	// placed at 2.
	auto after = std::upper_bound(
		parts.begin(), parts.end(), part.at, [](double at, const Part &other) { return at < other.at; });
	parts.insert(after, std::move(part));
}

void Sequence::CheckOpen(const char *method) const
{
	if(begun || IsDone() || IsNested())
		throw std::logic_error(
			std::string("Sequence.") + method + "() - the sequence has begun or sits in another sequence");
}

std::shared_ptr<Tween> Sequence::Adopt(const TweenHandle &tween, const char *method)
{
	CheckOpen(method);
	const std::shared_ptr<Tween> &part = tween.Get();
	std::string where = std::string("Sequence.") + method + "() - ";
	if(!part)
		throw std::logic_error(where + "an empty tween handle");
	if(part.get() == this)
		throw std::logic_error(where + "a sequence cannot hold itself");
	if(part->IsNested() || part->IsDone())
		throw std::logic_error(where + "the tween is done or already in a sequence");
	if(std::isinf(part->TotalDuration()))
		throw std::logic_error(where + "an endless tween has no end to sequence after");
	// Done last, when no check can throw any more, so a refused tween is not left marked as
	// nested.
	part->SetNested();
	return part;
}

void Sequence::RunParts(double time, bool all)
{
	for(Part &part : parts)
	{
		if(!all && part.at > time + Scheduler::kTimeTolerance)
			break;
		if(part.tween)
		{
			if(all)
				part.tween->Complete();
			else
				part.tween->Goto(time - part.at);
			if(part.tween->TakeEvent())
				MarkEvent();
		}
		else if(!part.called)
		{
			// Set before the call, so a callback that completes the sequence from inside does not
			// run a second time.
			part.called = true;
			MarkEvent();
			if(part.callback)
				part.callback();
		}
		// A part's callback may have killed the sequence.
		if(IsDone())
			return;
	}
}

}  // namespace engine
