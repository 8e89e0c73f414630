// Engine.cpp
#include "engine/Engine.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/SeededRandom.h"

#include <algorithm>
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
		throw;
	}
	inFrame = false;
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
	int id = nextHookId++;
	hooks.push_back({id, phase, std::move(hook)});
	return id;
}

void Engine::RemoveFrameHook(int id)
{
	// Only emptied here, so that a frame iterating the hooks is not disturbed.
	for(Hook &entry : hooks)
		if(entry.id == id)
			entry.hook = nullptr;
	if(!inFrame)
		std::erase_if(hooks, [](const Hook &entry) { return !entry.hook; });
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
	// Indexes, because a hook may add hooks; the ones added now run from the next frame.
	std::size_t count = hooks.size();
	for(std::size_t i = 0; i < count; ++i)
	{
		if(hooks[i].phase != phase || !hooks[i].hook)
			continue;
		FrameHook hook = hooks[i].hook;
		try
		{
			hook(dt);
		}
		catch(const std::exception &failure)
		{
			ReportFailure(std::string("Engine.Step() - a frame hook failed: ") + failure.what());
		}
	}
	std::erase_if(hooks, [](const Hook &entry) { return !entry.hook; });
}

void Engine::RunStarts()
{
	// Components shown by a Start() are started in the same phase.
	while(!pendingStarts.empty())
	{
		std::vector<PendingStart> list = std::move(pendingStarts);
		pendingStarts.clear();
		for(PendingStart &entry : list)
		{
			// A Ref keeps the token of a freed component: only its flag tells.
			std::shared_ptr<const LifeToken> token = entry.token.lock();
			if(token && token->alive)
				entry.component->TryStart();
		}
	}
}

void Engine::RunUpdates(float dt)
{
	// Nothing is freed before the end of the frame, so the collected pointers stay valid.
	updateList.clear();
	for(Scene *scene : {&scenes->ActiveScene(), &scenes->KeptObjects()})
		for(int i = 0; i < scene->RootCount(); ++i)
			scene->GetRoot(i).CollectUpdates(updateList);
	for(Component *component : updateList)
		component->RunUpdate(dt);
	updateList.clear();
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
