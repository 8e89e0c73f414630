// Input.cpp
#include "engine/Input.h"

#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Finger.h"
#include "engine/FingerSelectable.h"
#include "engine/Physics.h"
#include "engine/RaycastHit.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

#include <algorithm>
#include <exception>
#include <string>

namespace engine {

Input::Input(Engine &engine)
	: engine(engine)
{
	// The engine frees its hooks before its services, so the hook never outlives this. Input
	// needs frames while a finger is down or a report or a source may bring one.
	Engine::HookSchedule schedule;
	schedule.nextDue = [this] {
		return fingers.empty() && reports.empty() && sources.empty() ? Scheduler::kDueOnChange
																	 : Scheduler::kDueNextFrame;
	};
	// Nothing to move on, nothing coming: a step would leave everything as it is.
	schedule.quietAfterChange = [this] {
		return fingers.empty() && reports.empty() && sources.empty() && wheel == Vec2{}
			   && pendingWheel == Vec2{};
	};
	engine.AddFrameHook(
		FramePhase::Input, [this](double) { Step(); }, std::move(schedule));
}

Input &Input::Of(Engine &engine)
{
	return engine.Service<Input>();
}

void Input::PressFinger(int index, Vec2 screenPoint)
{
	reports.push_back({ReportKind::Press, index, screenPoint});
}

void Input::MoveFinger(int index, Vec2 screenPoint)
{
	reports.push_back({ReportKind::Move, index, screenPoint});
}

void Input::ReleaseFinger(int index, std::optional<Vec2> screenPoint)
{
	reports.push_back({ReportKind::Release, index, screenPoint});
}

int Input::AddSource(Source source)
{
	int id = nextId++;
	sources.emplace_back(id, std::move(source));
	return id;
}

void Input::RemoveSource(int id)
{
	std::erase_if(sources, [id](const auto &entry) { return entry.first == id; });
}

Finger *Input::FindFinger(int index) const
{
	for(const auto &finger : fingers)
		if(finger->Index() == index)
			return finger.get();
	return nullptr;
}

std::vector<Finger *> Input::GetFingers(bool ignoreStartedOverGui, int requiredFingerCount) const
{
	std::vector<Finger *> held;
	for(const auto &finger : fingers)
		if(finger->IsHeld() && !(ignoreStartedOverGui && finger->StartedOverGui()))
			held.push_back(finger.get());
	if(requiredFingerCount > 0 && static_cast<int>(held.size()) != requiredFingerCount)
		held.clear();
	return held;
}

Vec2 Input::ScreenDelta(const std::vector<Finger *> &list)
{
	if(list.empty())
		return {};
	Vec2 sum;
	for(const Finger *finger : list)
		sum += finger->ScreenDelta();
	return sum / static_cast<float>(list.size());
}

int Input::SubscribeTap(FingerHandler handler)
{
	int id = nextId++;
	tapListeners.emplace_back(id, std::move(handler));
	return id;
}

int Input::SubscribeSwipe(FingerHandler handler)
{
	int id = nextId++;
	swipeListeners.emplace_back(id, std::move(handler));
	return id;
}

void Input::Unsubscribe(int id)
{
	auto matches = [id](const auto &entry) { return entry.first == id; };
	std::erase_if(tapListeners, matches);
	std::erase_if(swipeListeners, matches);
}

void Input::RememberSelection(FingerSelectable &selectable)
{
	std::erase_if(selections, [](const Ref<FingerSelectable> &held) { return !held.IsAlive(); });
	selections.emplace_back(selectable);
}

void Input::Step()
{
	// Last frame's releases leave; the others start the frame where they stood.
	std::erase_if(fingers, [](const auto &finger) { return finger->IsUp(); });
	for(const auto &finger : fingers)
	{
		finger->lastScreenPosition = finger->screenPosition;
		finger->down = false;
		finger->age = engine.Now() - finger->downTime;
	}
	std::vector<std::pair<int, Source>> polling = sources;
	for(const auto &entry : polling)
		Guard("a source", [&] { entry.second(*this); });
	// Reports made while these are applied wait for the next frame.
	std::vector<Report> applying = std::move(reports);
	reports.clear();
	wheel = pendingWheel;
	pendingWheel = {};
	for(const Report &report : applying)
		Apply(report);
}

void Input::ReportWheel(Vec2 notches)
{
	pendingWheel = pendingWheel + notches;
}

void Input::Apply(const Report &report)
{
	Finger *finger = FindFinger(report.index);
	// A finger released this frame may go down again as a new press.
	if(finger && finger->IsUp())
		finger = nullptr;
	switch(report.kind)
	{
	case ReportKind::Press:
		// A press of a finger that is already down counts as a move there.
		if(finger)
			Move(*finger, *report.point);
		else
			Press(report.index, *report.point);
		break;
	case ReportKind::Move:
		if(finger)
			Move(*finger, *report.point);
		break;
	case ReportKind::Release:
		if(finger)
			Release(*finger, report.point);
		break;
	}
}

void Input::Press(int index, Vec2 point)
{
	// The finger released earlier this frame under the same index gives way to the new one.
	std::erase_if(fingers, [index](const auto &old) { return old->Index() == index; });
	bool overGui = EventSystem::IsOverUi(engine, point);
	auto finger = std::make_shared<Finger>(index, point, engine.Now(), overGui);
	fingers.push_back(finger);
	pressWakes.WakeAll();
	if(EventSystem *events = EventSystem::Current(engine))
		Guard("the UI press", [&] { events->PointerDown(index, point); });
	if(!(selectIgnoresStartedOverGui && overGui))
		Guard("the selection", [&] { SelectUnder(*finger); });
}

void Input::Move(Finger &finger, Vec2 point)
{
	finger.screenPosition = point;
	finger.overGui = EventSystem::IsOverUi(engine, point);
	if(EventSystem *events = EventSystem::Current(engine))
		Guard("the UI move", [&] { events->PointerMove(finger.Index(), point); });
}

void Input::Release(Finger &finger, std::optional<Vec2> point)
{
	// Kept alive through the handlers, whatever they do to the list.
	std::shared_ptr<Finger> keep = finger.shared_from_this();
	if(point)
		finger.screenPosition = *point;
	finger.overGui = EventSystem::IsOverUi(engine, finger.screenPosition);
	finger.up = true;
	finger.age = engine.Now() - finger.downTime;
	if(EventSystem *events = EventSystem::Current(engine))
		Guard("the UI release", [&] { events->PointerUp(finger.Index(), finger.screenPosition); });

	std::vector<Ref<FingerSelectable>> held = selections;
	for(const Ref<FingerSelectable> &selectable : held)
		if(FingerSelectable *alive = selectable.Get())
			if(alive->SelectingFinger() == keep)
				Guard("a deselection", [&] { alive->Deselect(); });
	std::erase_if(selections,
		[](const Ref<FingerSelectable> &entry) { return !entry.IsAlive() || !entry->IsSelected(); });

	Gesture::Kind gesture =
		Gesture::Classify(finger.age, finger.SwipeScreenDelta(), Screen::Of(engine).Dpi(), gestureSettings);
	if(gesture == Gesture::Kind::Tap)
		Notify(tapListeners, finger, "a tap listener");
	else if(gesture == Gesture::Kind::Swipe)
		Notify(swipeListeners, finger, "a swipe listener");
}

void Input::SelectUnder(Finger &finger)
{
	std::optional<RaycastHit> hit =
		Physics::Of(engine).RaycastFromScreen(finger.ScreenPoint(), selectionLayers);
	if(!hit || !hit->object)
		return;
	FingerSelectable *selectable = hit->object->GetComponentInParent<FingerSelectable>();
	if(selectable && selectable->IsEnabled())
		selectable->Select(finger);
}

void Input::Notify(
	const std::vector<std::pair<int, FingerHandler>> &listeners, Finger &finger, const char *what)
{
	// A copy, skipping listeners that unsubscribe during the notice (their owners may be gone).
	std::vector<std::pair<int, FingerHandler>> running = listeners;
	for(const auto &entry : running)
	{
		bool subscribed = std::any_of(listeners.begin(), listeners.end(),
			[&entry](const auto &listed) { return listed.first == entry.first; });
		if(subscribed && entry.second)
			Guard(what, [&] { entry.second(finger); });
	}
}

void Input::Guard(const char *what, const std::function<void()> &call)
{
	try
	{
		call();
	}
	catch(const std::exception &failure)
	{
		engine.ReportFailure(std::string("Input.Step() - ") + what + " failed: " + failure.what());
	}
}

}  // namespace engine
