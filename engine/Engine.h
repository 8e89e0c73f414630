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
// Unhandled failures (routine failures nobody awaits, throwing hooks, scenes that fail to
// load) are written to the debug log; with SetThrowOnUnhandledFailure(true), as tests want,
// Step() also throws them at the end of the frame.
#pragma once

#include "engine/LifeToken.h"
#include "engine/SceneManager.h"
#include "engine/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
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
	// the scenes, so components may still reach them while they are torn down.
	template <class T>
	T &Service()
	{
		std::shared_ptr<void> &slot = services[std::type_index(typeid(T))];
		if(!slot)
		{
			if constexpr(std::is_constructible_v<T, Engine &>)
				slot = std::make_shared<T>(*this);
			else
				slot = std::make_shared<T>();
		}
		return *static_cast<T *>(slot.get());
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

	// The frame.
	void Step(double dt);
	bool InFrame() const { return inFrame; }
	// Hooks run in the order they were added; removing one during a frame is safe.
	int AddFrameHook(FramePhase phase, FrameHook hook);
	void RemoveFrameHook(int id);

	// Failures.
	void SetThrowOnUnhandledFailure(bool enabled) { throwOnUnhandledFailure = enabled; }
	void ReportFailure(const std::string &line);
	// The unhandled failures recorded (and not yet thrown) while throwing is enabled.
	std::vector<std::string> TakeUnhandledFailures();

	// Used by the engine's own classes.
	void QueueStart(Component &component);
	void QueueDestroy(SceneObject &object);
	void EnterRoutine() { ++routineDepth; }
	void LeaveRoutine();
	void NoteUnobservedFailure(std::shared_ptr<Routine> routine);
	bool TearingDown() const { return tearingDown; }

private:
	struct Hook {
		int id;
		FramePhase phase;
		FrameHook hook;
	};
	struct PendingStart {
		Component *component;
		std::weak_ptr<const LifeToken> token;
	};

	void RunHooks(FramePhase phase, double dt);
	void RunStarts();
	void RunUpdates(float dt);
	void RunDestroys();
	void ReportUnobservedFailures();

	std::unique_ptr<Random> ownedRandom;
	Random *random;
	Scheduler scheduler;
	std::unique_ptr<SceneManager> scenes;
	std::unique_ptr<PreferenceStore> store;
	std::unordered_map<std::type_index, std::shared_ptr<void>> services;

	std::function<void()> quitHook;
	std::vector<std::pair<int, std::function<void()>>> quitListeners;
	int nextQuitListenerId = 1;
	bool quitRequested = false;

	std::vector<Hook> hooks;
	int nextHookId = 1;
	std::vector<PendingStart> pendingStarts;
	std::vector<std::weak_ptr<const LifeToken>> pendingDestroyTokens;
	std::vector<SceneObject *> pendingDestroys;
	std::vector<Component *> updateList;

	bool inFrame = false;
	bool tearingDown = false;
	int routineDepth = 0;
	std::vector<std::shared_ptr<Routine>> unobservedFailures;
	bool throwOnUnhandledFailure = false;
	std::vector<std::string> unhandledFailures;
};

}  // namespace engine
