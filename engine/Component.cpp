// Component.cpp
#include "engine/Component.h"

#include "engine/CloneMap.h"
#include "engine/Engine.h"
#include "engine/FramePool.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Scheduler.h"
#include "engine/TypeName.h"
#include "engine/WakeList.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace engine {

namespace {

// What the exception being handled says.
std::string HandledFailure()
{
	try
	{
		throw;
	}
	catch(const std::exception &failure)
	{
		return failure.what();
	}
	catch(...)
	{
		return "unknown exception";
	}
}

}  // namespace

Component::Component() = default;

Component::Component(const Component &other)
	: enabled(other.enabled)
{}

Component::~Component()
{
	// Routines normally stopped when the object was hidden; what is left is engine teardown.
	AbandonRoutines();
	if(!token)
		return;
	token->alive = false;
	// Only a Ref still holding the token can ask what it was. By now the object is a bare
	// Component, and that is the type the words name.
	if(token.use_count() > 1)
		token->NoteComponent(typeid(*this), object ? &object->GetName() : nullptr);
}

void Component::PlaceOn(SceneObject &owner)
{
	object = &owner;
	engine = &owner.GetEngine();
}

void Component::ThrowDetached() const
{
	throw std::logic_error("Component.GetObject() - " + TypeName() + " is not attached to an object");
}

void Component::SetEnabled(bool enable)
{
	if(enabled == enable)
		return;
	enabled = enable;
	if(object)
		object->UpdatesChanged();
	if(enabled && !started && object && object->IsActiveInHierarchy())
		GetEngine().QueueStart(*this);
}

void Component::StopAllRoutines()
{
	// Most components stopped (every one that is hidden) never started a routine.
	if(routines.empty())
		return;
	std::vector<std::shared_ptr<Routine>> list = routines;
	for(auto &routine : list)
		if(routine)
			routine->Stop();
}

std::unique_ptr<Component> Component::Clone() const
{
	return nullptr;
}

void Component::RemapReferences(const CloneMap &map)
{
	(void)map;
}

std::string Component::TypeName() const
{
	return DemangledName(typeid(*this).name());
}

RoutineHandle Component::StartFrame(
	std::coroutine_handle<> frame, detail::PromiseBase *promise, RoutineName name)
{
	if(!frame)
		throw std::invalid_argument("Component.StartRoutine() - routine \"" + name.Text() + "\" has no task");
	if(!object)
	{
		frame.destroy();
		throw std::logic_error("Component.StartRoutine() - " + TypeName() + " is not attached to an object");
	}
	if(!object->IsActiveInHierarchy())
	{
		frame.destroy();
		Log::Write("Component.StartRoutine() - routine \"" + name.Text() + "\" not started: object \""
				   + object->GetName() + "\" is hidden");
		auto routine = std::allocate_shared<Routine>(
			FramePool::Allocator<Routine>(), GetEngine(), nullptr, std::move(name));
		routine->MarkNeverStarted();
		return RoutineHandle(std::move(routine));
	}
	auto routine =
		std::allocate_shared<Routine>(FramePool::Allocator<Routine>(), GetEngine(), this, std::move(name));
	routine->ownerSlot = routines.size();
	routines.push_back(routine);
	routine->Begin(frame, *promise);
	return RoutineHandle(std::move(routine));
}

void Component::Forget(const Routine &routine)
{
	// The routine knows its slot; the list closes up once half of it is empty, so a
	// component running many routines forgets each in constant time, keeping their order.
	// Not there when the list was given up first (AbandonRoutines()).
	if(routine.ownerSlot >= routines.size() || routines[routine.ownerSlot].get() != &routine)
		return;
	// Let go of last, when the list is in order again: what the routine's end destroys may
	// stop other routines here.
	std::shared_ptr<Routine> ended = std::move(routines[routine.ownerSlot]);
	if(++endedRoutines * 2 < routines.size())
		return;
	std::erase(routines, nullptr);
	endedRoutines = 0;
	for(std::size_t i = 0; i < routines.size(); ++i)
		routines[i]->ownerSlot = i;
}

void Component::AbandonRoutines()
{
	std::vector<std::shared_ptr<Routine>> left = std::exchange(routines, {});
	endedRoutines = 0;
	for(auto &routine : left)
		if(routine)
			routine->Abandon();
}

void Component::HandleShown()
{
	if(shownNotified)
		return;
	if(!awoken)
	{
		awoken = true;
		Guard("Awake", [this] { Awake(); });
		if(!object->IsActiveInHierarchy())
			return;
	}
	shownNotified = true;
	Guard("OnShown", [this] { OnShown(); });
	if(!started && object->IsActiveInHierarchy())
		GetEngine().QueueStart(*this);
}

void Component::HandleHidden()
{
	if(!shownNotified)
		return;
	shownNotified = false;
	StopAllRoutines();
	Guard("OnHidden", [this] { OnHidden(); });
}

void Component::HandleDestroyed()
{
	if(!awoken)
		return;
	// Once: a scene whose objects ended (Scene::EndObjects) may still be torn down.
	awoken = false;
	Guard("OnDestroyed", [this] { OnDestroyed(); });
}

void Component::TryStart()
{
	if(started || !enabled || !object || !object->IsActiveInHierarchy())
		return;
	started = true;
	object->UpdatesChanged();
	Guard("Start", [this] { Start(); });
}

void Component::Update(float)
{
	updates = false;
	object->UpdatesDropped();
}

void Component::SleepUntil(WakeList &list)
{
	if(asleep)
		return;
	asleep = true;
	list.Add(*this);
	object->UpdatesRegrouped();
}

void Component::Wake()
{
	if(!asleep)
		return;
	asleep = false;
	if(object)
		object->UpdatesRegrouped();
}

double Component::NextUpdateDue() const
{
	return Scheduler::kDueNextFrame;
}

void Component::RunUpdate(float dt)
{
	if(started && enabled && object->IsActiveInHierarchy())
		Guard("Update", [this, dt] { Update(dt); });
}

template <class Hook>
void Component::Guard(const char *hookName, Hook &&hook)
{
	// The report is out of line: the hooks run often (Update every frame), their failures rarely.
	try
	{
		hook();
	}
	catch(...)
	{
		ReportHookFailure(hookName);
	}
}

void Component::ReportHookFailure(const char *hookName)
{
	GetEngine().ReportFailure("Component." + std::string(hookName) + "() - " + TypeName() + " of object \""
							  + object->GetName() + "\" failed: " + HandledFailure());
}

}  // namespace engine
