// Scheduler.cpp
#include "engine/Scheduler.h"

#include "engine/Routine.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

namespace engine {

void Scheduler::BeginFrame(double dt)
{
	++frameCount;
	now += dt;
	deltaTime = dt;
}

void Scheduler::ResumeDue()
{
	resumedFrame = frameCount;
	// Waits that begin while this runs land in the emptied list and wait for a later frame.
	// The waits that are not due stay where they are, closing up over the ones that left.
	current.swap(waiting);
	std::size_t keptCount = 0;
	for(std::size_t i = 0; i < current.size(); ++i)
	{
		Entry &entry = current[i];
		if(!entry.routine->IsWaitingOn(entry.ticket))
			continue;
		bool due = frameCount >= entry.frame;
		std::exception_ptr failure;
		if(due && entry.kind == Kind::Seconds)
			due = now + kTimeTolerance >= entry.time;
		else if(due && (entry.kind == Kind::Until || entry.kind == Kind::While))
		{
			try
			{
				due = entry.condition() == (entry.kind == Kind::Until);
			}
			catch(...)
			{
				failure = std::current_exception();
				due = true;
			}
			if(!due && entry.kind == Kind::While)
			{
				// Where the loop's next NextFrame() would register, after the waits kept so far.
				entry.frame = frameCount + 1;
				waiting.push_back(std::move(entry));
				continue;
			}
		}
		if(!due)
		{
			if(keptCount != i)
				current[keptCount] = std::move(entry);
			++keptCount;
			continue;
		}
		std::shared_ptr<Routine> routine = std::move(entry.routine);
		routine->Wake(entry.ticket, std::move(failure));
	}
	current.erase(current.begin() + static_cast<std::ptrdiff_t>(keptCount), current.end());
	current.insert(
		current.end(), std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()));
	waiting.clear();
	waiting.swap(current);
}

double Scheduler::NextDueTime() const
{
	double due = kDueOnChange;
	for(const Entry &entry : waiting)
		if(entry.kind == Kind::Seconds && entry.routine->IsWaitingOn(entry.ticket))
			due = std::min(due, entry.time);
	return due;
}

std::int64_t Scheduler::NextDueFrame() const
{
	std::int64_t due = std::numeric_limits<std::int64_t>::max();
	for(const Entry &entry : waiting)
		if(entry.kind == Kind::Frames && entry.routine->IsWaitingOn(entry.ticket))
			due = std::min(due, entry.frame);
	return due;
}

bool Scheduler::AnyWaiting() const
{
	return std::any_of(waiting.begin(), waiting.end(),
		[](const Entry &entry) { return entry.routine->IsWaitingOn(entry.ticket); });
}

std::vector<Scheduler::WaitView> Scheduler::Waits() const
{
	std::vector<WaitView> views;
	for(const Entry &entry : waiting)
	{
		if(!entry.routine->IsWaitingOn(entry.ticket))
			continue;
		const WaitKind kind = entry.kind == Kind::Frames    ? WaitKind::Frames
							  : entry.kind == Kind::Seconds ? WaitKind::Seconds
															: WaitKind::Condition;
		views.push_back({entry.routine.get(), kind, entry.where});
	}
	return views;
}

bool Scheduler::ConditionDueNextFrame() const
{
	for(const Entry &entry : waiting)
	{
		if((entry.kind != Kind::Until && entry.kind != Kind::While) || frameCount + 1 < entry.frame
			|| !entry.routine->IsWaitingOn(entry.ticket))
			continue;
		try
		{
			if(entry.condition() == (entry.kind == Kind::Until))
				return true;
		}
		catch(...)
		{
			return true;
		}
	}
	return false;
}

void Scheduler::SkipFrames(std::int64_t frames, double dt)
{
	if(frames <= 0)
		return;
	// Added frame by frame, so that the clock reads what stepping would have made it.
	for(std::int64_t i = 0; i < frames; ++i)
		BeginFrame(dt);
	// As after a frame whose routine phase has run and resumed no one (ResumeDue()): the waits
	// that looked go after the ones kept, in the order they were in; stale ones leave.
	std::erase_if(waiting, [](const Entry &entry) { return !entry.routine->IsWaitingOn(entry.ticket); });
	auto notWhile = [](const Entry &entry) { return entry.kind != Kind::While; };
	// Mostly in that order already; the stable partition takes a buffer from the heap.
	if(!std::is_partitioned(waiting.begin(), waiting.end(), notWhile))
		std::stable_partition(waiting.begin(), waiting.end(), notWhile);
	resumedFrame = frameCount;
}

void Scheduler::Restart()
{
	now = 0.;
	frameCount = 0;
	deltaTime = 0.;
	resumedFrame = -1;
	waiting.clear();
	current.clear();
}

void Scheduler::WaitFrames(Routine &routine, std::uint64_t ticket, int frames)
{
	Add(routine, ticket, Kind::Frames, frameCount + frames, 0., {});
}

void Scheduler::WaitSeconds(Routine &routine, std::uint64_t ticket, double seconds)
{
	Add(routine, ticket, Kind::Seconds, frameCount + 1, now + seconds, {});
}

void Scheduler::WaitUntil(Routine &routine, std::uint64_t ticket, std::function<bool()> condition,
	bool testNextPhase, WaitSite where)
{
	std::int64_t first = testNextPhase && resumedFrame != frameCount ? frameCount : frameCount + 1;
	Add(routine, ticket, Kind::Until, first, 0., std::move(condition), where);
}

void Scheduler::WaitWhile(
	Routine &routine, std::uint64_t ticket, std::function<bool()> condition, WaitSite where)
{
	Add(routine, ticket, Kind::While, frameCount + 1, 0., std::move(condition), where);
}

void Scheduler::Add(Routine &routine, std::uint64_t ticket, Kind kind, std::int64_t frame, double time,
	std::function<bool()> condition, WaitSite where)
{
	waiting.push_back({routine.shared_from_this(), ticket, kind, frame, time, std::move(condition), where});
}

}  // namespace engine
