// FingerScript.cpp
#include "engine/FingerScript.h"

#include "engine/Input.h"

#include <algorithm>

namespace engine {

// Stores each report as a closure in the last entry of a deque of frames, while a source
// registered with Input plays the front entry once per input step. The deque starts with one empty
// frame and gets a new one whenever feeding empties it, so the writing calls can use back()
// unchecked.
FingerScript::FingerScript(Engine &engine)
	: input(Input::Of(engine))
	, sourceId(input.AddSource([this](Input &fed) { Feed(fed); }))
{}

FingerScript::~FingerScript()
{
	// The source captures this, so Input must drop it before the frames are destroyed.
	input.RemoveSource(sourceId);
}

FingerScript &FingerScript::Down(int finger, Vec2 screenPoint)
{
	frames.back().push_back([finger, screenPoint](Input &fed) { fed.PressFinger(finger, screenPoint); });
	return *this;
}

FingerScript &FingerScript::Move(int finger, Vec2 screenPoint)
{
	frames.back().push_back([finger, screenPoint](Input &fed) { fed.MoveFinger(finger, screenPoint); });
	return *this;
}

FingerScript &FingerScript::Up(int finger)
{
	frames.back().push_back([finger](Input &fed) { fed.ReleaseFinger(finger); });
	return *this;
}

FingerScript &FingerScript::Up(int finger, Vec2 screenPoint)
{
	frames.back().push_back([finger, screenPoint](Input &fed) { fed.ReleaseFinger(finger, screenPoint); });
	return *this;
}

FingerScript &FingerScript::Frame()
{
	frames.emplace_back();
	return *this;
}

FingerScript &FingerScript::Frames(int count)
{
	for(int i = 0; i < count; ++i)
		Frame();
	return *this;
}

FingerScript &FingerScript::Tap(int finger, Vec2 screenPoint)
{
	return Down(finger, screenPoint).Frame().Up(finger);
}

FingerScript &FingerScript::Drag(int finger, Vec2 from, Vec2 to, int steps)
{
	Down(finger, from);
	// Zero or negative steps count as one, which avoids a division by zero and still reaches the
	// end point.
	int count = std::max(steps, 1);
	// Four steps from x 0 to 100 give 25, 50, 75 and 100, in the four frames after the press.
	for(int i = 1; i <= count; ++i)
		Frame().Move(finger, from + (to - from) * (static_cast<float>(i) / static_cast<float>(count)));
	return Frame().Up(finger);
}

bool FingerScript::IsDone() const
{
	return frames.empty() || (frames.size() == 1 && frames.front().empty());
}

void FingerScript::Feed(Input &fed)
{
	if(frames.empty())
		return;
	// This may be the frame still being written; calls made after this feed then land in the next
	// one.
	std::vector<std::function<void(Input &)>> now = std::move(frames.front());
	frames.pop_front();
	// The frame being written stays open for more calls.
	if(frames.empty())
		frames.emplace_back();
	for(const auto &report : now)
		report(fed);
}

}  // namespace engine
