// Component.h
// The base of every behaviour attached to a SceneObject. The engine calls the lifecycle
// hooks in this order: Awake() the first time the object is shown in the hierarchy (or when
// the component is added to a shown object), OnShown() each time it becomes shown, Start()
// once, in the start phase of a frame, before its first Update(); Update(dt) every frame
// while shown, started and enabled; OnHidden() each time it leaves the shown hierarchy
// (also before it is destroyed); OnDestroyed() when the object is freed, if Awake() ran.
// The enabled flag gates only Start() and Update(): disabling does not stop routines.
//
// Routines started here are owned by the component: they stop when its object leaves the
// shown hierarchy, is destroyed, or StopAllRoutines() is called. A hook that throws is
// reported like an unhandled routine failure and the frame goes on.
//
// Templates are cloned through Clone(): a component that can live on a template overrides
// it, usually as `return std::make_unique<Mine>(*this);` (the protected copy constructor
// copies only the enabled flag), and RemapReferences() when it refers into its own tree.
#pragma once

#include "engine/FramePool.h"
#include "engine/LifeToken.h"
#include "engine/RoutineHandle.h"
#include "engine/Task.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class CloneMap;
class Engine;
class RoutineSet;
class SceneObject;
class WakeList;

class Component {
public:
	Component();
	virtual ~Component();
	Component &operator=(const Component &) = delete;

	// Where the component lives.
	// Both throw std::logic_error while the component is not attached.
	SceneObject &GetObject() const
	{
		if(!object)
			ThrowDetached();
		return *object;
	}
	Engine &GetEngine() const
	{
		if(!engine)
			ThrowDetached();
		return *engine;
	}
	bool IsAttached() const { return object != nullptr; }

	// The enabled flag.
	bool IsEnabled() const { return enabled; }
	void SetEnabled(bool enabled);
	bool HasStarted() const { return started; }
	// Out of the frame's updates until the WakeList it sleeps on wakes it.
	bool IsAsleep() const { return asleep; }

	// Routines: starting runs the task at once until its first wait. On an owner that is not
	// shown in the hierarchy nothing runs: one log line, and the handle is already finished.
	template <class T>
	RoutineHandle StartRoutine(Task<T> task, RoutineName name = "routine")
	{
		auto frame = task.Release();
		if(!frame)
			return StartFrame({}, nullptr, std::move(name));
		return StartFrame(frame, &frame.promise(), std::move(name));
	}
	void StopAllRoutines();
	std::size_t RunningRoutineCount() const { return routines.size() - endedRoutines; }

	// Templates: a copy for a cloned object (nullptr when the type cannot be cloned), and the
	// chance to point references into the cloned tree at the copies.
	virtual std::unique_ptr<Component> Clone() const;
	virtual void RemapReferences(const CloneMap &map);

	// The demangled type name, for messages.
	std::string TypeName() const;
	// Weak references (Ref.h). The token is made when first asked for: many components are
	// never referred to or started. Every component shown asks for one when it is queued to
	// start, so they come from the frame pool.
	std::shared_ptr<const LifeToken> GetLifeToken() const
	{
		if(!token)
			token = std::allocate_shared<LifeToken>(FramePool::Allocator<LifeToken>());
		return token;
	}

protected:
	Component(const Component &other);

	// Lifecycle hooks; see the class comment.
	virtual void Awake() {}
	virtual void Start() {}
	virtual void OnShown() {}
	virtual void OnHidden() {}
	// A component without an Update of its own is left out of the frame's updates once the
	// base one has run.
	virtual void Update(float dt);
	// Event stepping (Engine::IdleFrames): the clock time of the next frame whose Update() must
	// run although nothing else happens in it. The default, Scheduler::kDueNextFrame, fits
	// any Update; one that is idle, or only follows what routines, tweens and input change,
	// returns Scheduler::kDueOnChange.
	virtual double NextUpdateDue() const;
	// Event stepping after a frame that changed something: whether Update() would change
	// nothing in the next frame all the same (NextUpdateDue() then holding as after a quiet
	// frame). The default, false, fits any Update; one whose Update follows only what it can
	// check here (input, the screen's size, a record of its own) says so exactly.
	virtual bool IdleAfterChange() const { return false; }
	// Leaves the frame's updates until the list wakes the component (see WakeList): for an
	// Update that has nothing to do until the list's event.
	void SleepUntil(WakeList &list);
	virtual void OnDestroyed() {}

private:
	friend class Engine;
	friend class Routine;
	friend class RoutineSet;
	friend class SceneObject;
	friend class BuiltScene;
	friend class WakeList;

	// Called by SceneObject and BuiltScene as the component is put on its object.
	void PlaceOn(SceneObject &owner);
	[[noreturn]] void ThrowDetached() const;
	RoutineHandle StartFrame(std::coroutine_handle<> frame, detail::PromiseBase *promise, RoutineName name);
	void Forget(const Routine &routine);
	void AbandonRoutines();

	// Called by SceneObject and Engine; each runs a hook through Guard().
	void HandleShown();
	void HandleHidden();
	void HandleDestroyed();
	void TryStart();
	void RunUpdate(float dt);
	void Wake();
	template <class Hook>
	void Guard(const char *hookName, Hook &&hook);
	// Called from a handler: reports the exception being handled.
	void ReportHookFailure(const char *hookName);

	SceneObject *object = nullptr;
	Engine *engine = nullptr;  // the object's, kept for the lookups of every frame
	bool enabled = true;
	bool awoken = false;
	bool started = false;
	bool updates = true;  // cleared by the base Update
	bool asleep = false;
	// OnShown() has run and OnHidden() has not yet.
	bool shownNotified = false;
	// In the order they started; an ended routine leaves an empty slot until Forget() closes up.
	std::vector<std::shared_ptr<Routine>> routines;
	std::size_t endedRoutines = 0;
	mutable std::shared_ptr<LifeToken> token;
};

// The component as a T, or nullptr. A final T is told by the exact type alone, far cheaper
// than a cast that searches the component's bases (the lookups walk many components a frame).
template <class T>
T *ComponentAs(Component *component)
{
	if constexpr(std::is_final_v<T> && std::is_base_of_v<Component, T>)
		return typeid(*component) == typeid(T) ? static_cast<T *>(component) : nullptr;
	else
		return dynamic_cast<T *>(component);
}

}  // namespace engine
