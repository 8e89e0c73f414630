// Engine.cpp
#include "engine/Engine.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/SeededRandom.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <stdexcept>
#include <utility>

namespace engine {

Engine::Engine()
	: ownedRandom(std::make_unique<SeededRandom>())
	, random(ownedRandom.get())
	, scenes(std::make_unique<SceneManager>(*this))
{}

Engine::Engine(Random &random)
	: random(&random)
	, scenes(std::make_unique<SceneManager>(*this))
{}

Engine::~Engine()
{
	// No routine may resume while the objects it refers to are being freed.
	tearingDown = true;
	scenes->AbandonRoutines();
	scenes.reset();
	// The hooks may hold services; the services go last, the latest made first.
	hooks.clear();
	while(!madeServices.empty())
		madeServices.pop_back();
	services.clear();
}

void Engine::Restart()
{
	if(inFrame || hookRuns > 0)
		throw std::logic_error("Engine.Restart() - called within a frame");
	if(scheduler.AnyWaiting())
		throw std::logic_error("Engine.Restart() - routines are still waiting");
	hooks.clear();
	nextHookId = 1;
	while(!madeServices.empty())
		madeServices.pop_back();
	services.clear();
	scheduler.Restart();
	quitHook = {};
	quitListeners.clear();
	nextQuitListenerId = 1;
	quitRequested = false;
	pendingStarts.clear();
	pendingDestroyTokens.clear();
	pendingDestroys.clear();
	unobservedFailures.clear();
	unhandledFailures.clear();
	lastFrameQuiet = false;
	// The versions only ever move on, so that nothing worked out before passes for current.
	InvalidateStructure();
}

std::size_t Engine::NextServiceSlot()
{
	static std::atomic<std::size_t> next{0};
	return next++;
}

void Engine::SetStore(std::unique_ptr<PreferenceStore> newStore)
{
	store = std::move(newStore);
}

PreferenceStore &Engine::Store() const
{
	if(!store)
		throw std::logic_error("Engine.Store() - no preference store is set");
	return *store;
}

void Engine::SetQuitHook(std::function<void()> hook)
{
	quitHook = std::move(hook);
}

int Engine::AddQuitListener(std::function<void()> listener)
{
	int id = nextQuitListenerId++;
	quitListeners.emplace_back(id, std::move(listener));
	return id;
}

void Engine::RemoveQuitListener(int id)
{
	std::erase_if(quitListeners, [id](const auto &entry) { return entry.first == id; });
}

void Engine::Quit()
{
	quitRequested = true;
	// A listener may remove itself (or another) while it runs.
	std::vector<std::pair<int, std::function<void()>>> listening = quitListeners;
	for(const auto &[id, listener] : listening)
		if(listener)
			listener();
	if(quitHook)
		quitHook();
}

void Engine::Step(double dt)
{
	if(inFrame)
		throw std::logic_error("Engine.Step() - called from inside a frame");
	if(!(dt >= 0.))
		throw std::invalid_argument("Engine.Step() - the frame time must not be negative");
	inFrame = true;
	const std::uint64_t activityAtStart = activity;
	try
	{
		scheduler.BeginFrame(dt);
		RunHooks(FramePhase::Input, dt);
		RunStarts();
		RunUpdates(static_cast<float>(dt));
		RunHooks(FramePhase::Tweens, dt);
		scheduler.ResumeDue();
		RunDestroys();
		scenes->ApplyPendingLoad();
		RunDestroys();
		RunHooks(FramePhase::Draw, dt);
	}
	catch(...)
	{
		inFrame = false;
		lastFrameQuiet = false;
		throw;
	}
	inFrame = false;
	lastFrameQuiet = activity == activityAtStart;
	activityAtFrameEnd = activity;
	if(throwOnUnhandledFailure && !unhandledFailures.empty())
	{
		std::string message;
		for(const std::string &line : TakeUnhandledFailures())
			message += (message.empty() ? "" : "\n") + line;
		throw std::runtime_error(message);
	}
}

int Engine::AddFrameHook(FramePhase phase, FrameHook hook)
{
	return AddFrameHook(phase, std::move(hook), HookSchedule());
}

int Engine::AddFrameHook(FramePhase phase, FrameHook hook, HookSchedule schedule)
{
	int id = nextHookId++;
	hooks.push_back({id, phase, std::make_unique<FrameHook>(std::move(hook)), std::move(schedule)});
	NoteActivity();
	return id;
}

void Engine::RemoveFrameHook(int id)
{
	// Only marked while the hooks run, so that the loop's places stay where they were.
	for(Hook &entry : hooks)
		if(entry.id == id)
			entry.removed = true;
	if(hookRuns == 0)
		std::erase_if(hooks, [](const Hook &entry) { return entry.removed; });
}

std::int64_t Engine::IdleFrames(double dt, std::int64_t limit) const
{
	if(limit <= 0 || !(dt > 0.) || inFrame || !pendingStarts.empty() || !pendingDestroys.empty()
		|| scenes->HasPendingLoad())
		return 0;
	double due = scheduler.NextDueTime();
	std::int64_t dueFrame = scheduler.NextDueFrame();
	for(const Hook &entry : hooks)
	{
		if(entry.removed)
			continue;
		if(!entry.schedule.nextDue)
			return 0;
		due = std::min(due, entry.schedule.nextDue());
		// A frame that has passed asks for nothing more.
		if(const std::int64_t frame = entry.schedule.nextDueFrame ? entry.schedule.nextDueFrame() : 0;
			frame > FrameCount())
			dueFrame = std::min(dueFrame, frame);
	}
	// Well clear of the due time, so that rounding can never skip the frame it falls in.
	constexpr double kMargin = 1e-4;
	limit = std::min(limit, dueFrame - FrameCount() - 1);
	const auto nextFrameFree = [&] { return limit > 0 && Now() + dt + kMargin < due; };
	// The costlier looks only while the next frame may still be skipped.
	if(!nextFrameFree())
		return 0;
	for(const Component *component : Updates())
		if(component->updates)
			due = std::min(due, component->NextUpdateDue());
	if(!nextFrameFree() || (!LastFrameQuiet() && !NextFrameQuiet()))
		return 0;
	std::int64_t frames = 0;
	for(double time = Now() + dt; frames < limit && time + kMargin < due; time += dt)
		++frames;
	return frames;
}

bool Engine::NextFrameQuiet() const
{
	// The cheapest looks first; a hook's may be a long one.
	if(scheduler.ConditionDueNextFrame())
		return false;
	for(const Component *component : Updates())
		if(component->updates && !component->IdleAfterChange())
			return false;
	for(const Hook &entry : hooks)
		if(!entry.removed && !(entry.schedule.quietAfterChange && entry.schedule.quietAfterChange()))
			return false;
	return true;
}

const std::vector<Component *> &Engine::Updates() const
{
	if(updatesDirty)
	{
		updatesDirty = false;
		updatesToDrop = false;
		updateList.clear();
		for(Scene *scene : {&scenes->ActiveScene(), &scenes->KeptObjects()})
			scene->CollectUpdates(updateList);
	}
	else if(updatesToDrop)
	{
		updatesToDrop = false;
		std::erase_if(updateList, [](const Component *component) { return !component->updates; });
	}
	return updateList;
}

void Engine::SkipFrames(std::int64_t frames, double dt)
{
	if(frames <= 0)
		return;
	if(IdleFrames(dt, frames) < frames)
		throw std::logic_error("Engine.SkipFrames() - a frame to be skipped has something due");
	MoveOver(frames, dt);
}

std::int64_t Engine::SkipIdleFrames(double dt, std::int64_t limit)
{
	const std::int64_t frames = IdleFrames(dt, limit);
	if(frames > 0)
		MoveOver(frames, dt);
	return frames;
}

void Engine::MoveOver(std::int64_t frames, double dt)
{
	scheduler.SkipFrames(frames, dt);
	// The frames moved over were quiet ones; whatever the hooks change now is for the next
	// frame to see.
	activityAtFrameEnd = activity;
	RunHooks([](const Hook &entry) { return entry.schedule.runAfterSkip; }, dt, "Engine.SkipFrames()");
	lastFrameQuiet = activity == activityAtFrameEnd;
	activityAtFrameEnd = activity;
}

void Engine::ReportFailure(const std::string &line)
{
	Log::Write(line);
	if(throwOnUnhandledFailure)
		unhandledFailures.push_back(line);
}

std::vector<std::string> Engine::TakeUnhandledFailures()
{
	return std::exchange(unhandledFailures, {});
}

void Engine::QueueStart(Component &component)
{
	pendingStarts.push_back({&component, component.GetLifeToken()});
}

void Engine::QueueDestroy(SceneObject &object)
{
	pendingDestroys.push_back(&object);
	pendingDestroyTokens.push_back(object.GetLifeToken());
}

void Engine::LeaveRoutine()
{
	if(--routineDepth == 0 && !unobservedFailures.empty())
		ReportUnobservedFailures();
}

void Engine::NoteUnobservedFailure(std::shared_ptr<Routine> routine)
{
	unobservedFailures.push_back(std::move(routine));
}

void Engine::RunHooks(FramePhase phase, double dt)
{
	RunHooks([phase](const Hook &entry) { return entry.phase == phase; }, dt, "Engine.Step()");
}

template <class Which>
void Engine::RunHooks(const Which &which, double dt, const char *caller)
{
	// Indexes, because a hook may add hooks; the ones added now run from the next frame.
	++hookRuns;
	std::size_t count = hooks.size();
	for(std::size_t i = 0; i < count; ++i)
	{
		if(hooks[i].removed || !which(hooks[i]))
			continue;
		FrameHook &hook = *hooks[i].hook;
		try
		{
			hook(dt);
		}
		catch(const std::exception &failure)
		{
			ReportFailure(std::string(caller) + " - a frame hook failed: " + failure.what());
		}
	}
	if(--hookRuns == 0)
		std::erase_if(hooks, [](const Hook &entry) { return entry.removed; });
}

void Engine::RunStarts()
{
	// Components shown by a Start() are started in the same phase.
	while(!pendingStarts.empty())
	{
		std::vector<PendingStart> list = std::exchange(pendingStarts, std::move(spareStarts));
		for(PendingStart &entry : list)
		{
			// A Ref keeps the token of a freed component: only its flag tells.
			std::shared_ptr<const LifeToken> token = entry.token.lock();
			if(token && token->alive)
				entry.component->TryStart();
		}
		list.clear();
		spareStarts = std::move(list);
	}
}

void Engine::RunUpdates(float dt)
{
	// Every change to what is shown, started, enabled or where marks the list, and nothing is
	// freed before the end of the frame, so the kept pointers stay valid through the phase.
	Updates();
	// Indexes: the list is not rebuilt during the phase, but an update may mark it.
	for(std::size_t i = 0; i < updateList.size(); ++i)
		updateList[i]->RunUpdate(dt);
}

void Engine::RunDestroys()
{
	while(!pendingDestroys.empty())
	{
		std::vector<SceneObject *> list = std::move(pendingDestroys);
		std::vector<std::weak_ptr<const LifeToken>> tokens = std::move(pendingDestroyTokens);
		pendingDestroys.clear();
		pendingDestroyTokens.clear();
		for(std::size_t i = 0; i < list.size(); ++i)
		{
			std::shared_ptr<const LifeToken> token = tokens[i].lock();
			if(token && token->alive)
				list[i]->DestroyNow();
		}
	}
}

void Engine::ReportUnobservedFailures()
{
	std::vector<std::shared_ptr<Routine>> list = std::move(unobservedFailures);
	unobservedFailures.clear();
	for(const auto &routine : list)
		if(!routine->FailureObserved())
			routine->ReportFailure();
}

}  // namespace engine
