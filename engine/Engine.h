// Engine.h
// The platform layer's root: scenes, the frame clock and scheduler, the injected random
// source, the quit hook and the frame loop. Step(dt) runs one frame in a fixed order:
//   1. the clock moves by dt (one time value for the whole frame);
//   2. Input hooks (the input backend and its handlers);
//   3. Start() of components that became shown and have not started;
//   4. Update() of every shown, started, enabled component;
//   5. Tweens hooks (the value-animation library advances);
//   6. due routines resume, in the order they began waiting;
//   7. deferred destroys, then a pending scene switch;
//   8. Draw hooks.
// Event stepping (HeadlessRunner): a frame is quiet when it ran, started and stopped no
// routine, began, ended or called back no tween, showed, hid, made, moved or destroyed no
// object and started or enabled no component. After a quiet frame the frames that follow do
// nothing but move tweens on, until the next thing due: a timed or frame-count wait, a
// tween's next step (a pass begins, a callback, the end), or a component or frame hook that
// asks for a frame. IdleFrames() counts those frames and SkipFrames() moves over them.
// After a frame that changed something, the next one is quiet too, and may be skipped with
// the rest, when everything that would run in it says so before it runs: every frame hook
// (HookSchedule::quietAfterChange), every component that updates (Component::
// IdleAfterChange()), and every condition wait, polled as that frame would poll it (the
// conditions read state, never the clock, and change nothing). Anything that cannot tell has
// the frame run. A component asleep (WakeList) is asked nothing: what wakes it is a change.
//
// Unhandled failures (routine failures nobody awaits, throwing hooks, scenes that fail to
// load) are written to the debug log; with SetThrowOnUnhandledFailure(true), as tests want,
// Step() also throws them at the end of the frame.
#pragma once

#include "engine/LifeToken.h"
#include "engine/SceneManager.h"
#include "engine/Scheduler.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Component;
class PreferenceStore;
class Random;
class Routine;
class SceneObject;

enum class FramePhase { Input, Tweens, Draw };

class Engine {
public:
	using FrameHook = std::function<void(double dt)>;
	// What event stepping needs of a frame hook. Without nextDue the hook needs every frame.
	struct HookSchedule {
		// The clock time of the next frame the hook must run in when nothing else happens:
		// Scheduler::kDueNextFrame or Scheduler::kDueOnChange, or a time.
		std::function<double()> nextDue;
		// The number of the next frame it must run in when nothing else happens (a wait of its
		// own counted in frames); none, or a frame that has passed: only as nextDue says.
		std::function<std::int64_t()> nextDueFrame;
		// Run once after frames were skipped, with the clock at the new time (the tweens, so
		// that they show it).
		bool runAfterSkip = false;
		// Whether the hook would do nothing in the next frame although the last one changed
		// something, nextDue and nextDueFrame holding as after a quiet frame. It may note what
		// it looked at, as a run in that frame would have. Without it, that frame runs.
		std::function<bool()> quietAfterChange;
	};

	// The default source is a SeededRandom from the system's entropy.
	Engine();
	explicit Engine(Random &random);
	~Engine();
	Engine(const Engine &) = delete;
	Engine &operator=(const Engine &) = delete;

	// Parts.
	SceneManager &Scenes() { return *scenes; }
	const SceneManager &Scenes() const { return *scenes; }
	Scheduler &GetScheduler() { return scheduler; }
	Random &GetRandom() { return *random; }

	// The preference store: set once by the app (a file store) or a test (a memory store).
	// Store() throws std::logic_error when none is set.
	void SetStore(std::unique_ptr<PreferenceStore> store);
	PreferenceStore &Store() const;
	bool HasStore() const { return store != nullptr; }

	// Services: one object of each type per engine (the screen, the main camera, the audio
	// backend...), made on first use, from the engine when T takes one, and freed only after
	// the scenes, in the reverse order of their making, so components may still reach them
	// while they are torn down. Each type has a fixed slot, so a lookup is an index.
	template <class T>
	T &Service()
	{
		const std::size_t index = ServiceSlot<T>();
		if(index < services.size() && services[index]) [[likely]]
			return *static_cast<T *>(services[index]);
		return MakeService<T>(index);
	}

	// The clock (see Scheduler).
	double Now() const { return scheduler.Now(); }
	std::int64_t FrameCount() const { return scheduler.FrameCount(); }
	double DeltaTime() const { return scheduler.DeltaTime(); }

	// Quitting: Quit() sets the flag, tells the quit listeners (in the order they were added),
	// then calls the hook (the app's or a test's). Listeners are the game's own parts that
	// must finish something before the app goes, whichever app runs them.
	void SetQuitHook(std::function<void()> hook);
	int AddQuitListener(std::function<void()> listener);
	void RemoveQuitListener(int id);
	void Quit();
	bool QuitRequested() const { return quitRequested; }

	// Begins again as a new engine over the same draw source, store and scenes: the clock at 0
	// and frame 0, no frame hook, quit hook or quit listener, no failure recorded, and every
	// service freed (the hooks first, then the services, the latest made first), each made
	// again on first use. For a driver that sets its scene up again in place
	// (SceneLoader::SetUpAgain) instead of making a new engine. Only between frames with no
	// routine waiting; throws std::logic_error otherwise.
	void Restart();

	// The frame.
	void Step(double dt);
	bool InFrame() const { return inFrame; }
	// Hooks run in the order they were added; removing one during a frame is safe.
	// A hook added without a schedule needs every frame.
	int AddFrameHook(FramePhase phase, FrameHook hook);
	int AddFrameHook(FramePhase phase, FrameHook hook, HookSchedule schedule);
	void RemoveFrameHook(int id);

	// Event stepping (see the file comment). IdleFrames() is how many of the coming frames of
	// dt seconds would do nothing, at most limit (0: the next frame is needed). SkipFrames()
	// moves the clock over frames that IdleFrames() allowed exactly as that many Step(dt)
	// would, without running them; the hooks that ask for it then run once. It throws
	// std::logic_error for more frames than are idle.
	bool LastFrameQuiet() const { return lastFrameQuiet && activity == activityAtFrameEnd; }
	std::int64_t IdleFrames(double dt, std::int64_t limit) const;
	void SkipFrames(std::int64_t frames, double dt);
	// Both at once: skips the idle frames (at most limit) and returns how many.
	std::int64_t SkipIdleFrames(double dt, std::int64_t limit);

	// Failures.
	void SetThrowOnUnhandledFailure(bool enabled) { throwOnUnhandledFailure = enabled; }
	void ReportFailure(const std::string &line);
	// The unhandled failures recorded (and not yet thrown) while throwing is enabled.
	std::vector<std::string> TakeUnhandledFailures();

	// Used by the engine's own classes. NoteActivity() records a change that a later frame
	// may react to; InvalidateUpdates() has the update list rebuilt before the next updates,
	// since what is shown, started, enabled or where changed.
	void NoteActivity() { ++activity; }
	// Moves on with every change noted (an object shown or hidden, even within a hidden
	// subtree, a routine run, a tween's event, any change of the tree): what is worked out
	// from the flags and the make-up of the tree alone holds while it stays the same.
	std::uint64_t Activity() const { return activity; }
	void InvalidateUpdates()
	{
		NoteUpdatesKept();
		updatesDirty = true;
	}
	// InvalidateUpdates() for a change that leaves the update list as it is: one within a
	// hidden subtree that updates nothing.
	void NoteUpdatesKept()
	{
		++activity;
		++treeVersion;
	}
	// InvalidateUpdates() for a component whose updates went off: the list drops it in place
	// before it is next read (the kept lists it came from are found again when next needed).
	void DropFromUpdates()
	{
		NoteUpdatesKept();
		updatesToDrop = true;
	}
	// Changes whenever what is shown, started, enabled or where changes: a list of the shown
	// tree's parts (the renderer's) stays valid while it stays the same.
	std::uint64_t TreeVersion() const { return treeVersion; }
	// A component left the updates or came back to them (WakeList) and nothing else changed:
	// the list is put together again, and no change is noted.
	void RegroupUpdates() { updatesDirty = true; }
	// InvalidateUpdates() for a change of the tree's make-up: an object made, cloned, moved,
	// reordered or destroyed, a component attached, a scene switched. A list of a subtree's
	// parts, hidden ones included, stays valid while StructureVersion() stays the same, however
	// often they are shown and hidden.
	void InvalidateStructure()
	{
		++structureVersion;
		InvalidateUpdates();
	}
	std::uint64_t StructureVersion() const { return structureVersion; }
	void QueueStart(Component &component);
	void QueueDestroy(SceneObject &object);
	void EnterRoutine() { ++routineDepth; }
	void LeaveRoutine();
	void NoteUnobservedFailure(std::shared_ptr<Routine> routine);
	bool TearingDown() const { return tearingDown; }

private:
	// The slot of each service type, numbered in the order the types are first asked for.
	static std::size_t NextServiceSlot();
	template <class T>
	static std::size_t ServiceSlot()
	{
		static const std::size_t slot = NextServiceSlot();
		return slot;
	}
	// Out of line, so that the lookup, asked many times a frame, stays a few instructions.
	template <class T>
	[[gnu::noinline]] T &MakeService(std::size_t index)
	{
		if(index >= services.size())
			services.resize(index + 1);
		std::shared_ptr<T> made;
		if constexpr(std::is_constructible_v<T, Engine &>)
			made = std::make_shared<T>(*this);
		else
			made = std::make_shared<T>();
		// The constructor may have made other services, which may have moved the slots.
		services[index] = made.get();
		madeServices.push_back(std::move(made));
		return *static_cast<T *>(services[index]);
	}

	struct Hook {
		int id;
		FramePhase phase;
		// Apart from the list, so that a hook adding hooks while it runs is not moved under it.
		std::unique_ptr<FrameHook> hook;
		HookSchedule schedule;
		// Removed while hooks ran: freed once they end, since it may be the one running.
		bool removed = false;
	};
	struct PendingStart {
		Component *component;
		std::weak_ptr<const LifeToken> token;
	};

	void MoveOver(std::int64_t frames, double dt);
	// Whether the frame after one that changed something would be quiet (see the file comment).
	bool NextFrameQuiet() const;
	// The update list, put together again first when the tree has changed.
	const std::vector<Component *> &Updates() const;
	void RunHooks(FramePhase phase, double dt);
	template <class Which>
	void RunHooks(const Which &which, double dt, const char *caller);
	void RunStarts();
	void RunUpdates(float dt);
	void RunDestroys();
	void ReportUnobservedFailures();

	std::unique_ptr<Random> ownedRandom;
	Random *random;
	Scheduler scheduler;
	std::unique_ptr<SceneManager> scenes;
	std::unique_ptr<PreferenceStore> store;
	// By slot (null where a type has none yet); they are owned in the order they were made.
	std::vector<void *> services;
	std::vector<std::shared_ptr<void>> madeServices;

	std::function<void()> quitHook;
	std::vector<std::pair<int, std::function<void()>>> quitListeners;
	int nextQuitListenerId = 1;
	bool quitRequested = false;

	std::vector<Hook> hooks;
	int nextHookId = 1;
	int hookRuns = 0;  // RunHooks() loops under way: the list is only emptied until they end
	std::vector<PendingStart> pendingStarts;
	// The list RunStarts() went through last, emptied: swapped in so that neither list gives
	// its memory back.
	std::vector<PendingStart> spareStarts;
	std::vector<std::weak_ptr<const LifeToken>> pendingDestroyTokens;
	std::vector<SceneObject *> pendingDestroys;
	// The components that update, in the order of the scene walk; kept until the tree changes,
	// and then put together from what each subtree kept (SceneObject::KeptUpdates()), by the
	// frame's updates or by event stepping's look at them, whichever comes first.
	mutable std::vector<Component *> updateList;
	mutable bool updatesDirty = true;
	// Components in the list whose updates went off, while the list itself holds.
	mutable bool updatesToDrop = false;
	std::uint64_t treeVersion = 1;
	std::uint64_t structureVersion = 1;

	// Changes counted for event stepping.
	std::uint64_t activity = 0;
	std::uint64_t activityAtFrameEnd = 0;
	bool lastFrameQuiet = false;

	bool inFrame = false;
	bool tearingDown = false;
	int routineDepth = 0;
	std::vector<std::shared_ptr<Routine>> unobservedFailures;
	bool throwOnUnhandledFailure = false;
	std::vector<std::string> unhandledFailures;
};

}  // namespace engine
