// SplashNewMatch.cpp
#include "shell/SplashNewMatch.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "match/MatchStart.h"

#include <memory>

namespace gridiron {

namespace {

const engine::ComponentRegistry::Registration<SplashNewMatch> kSplashNewMatchType(
	"SplashNewMatch", [](auto &) {});

}  // namespace

void SplashNewMatch::Start()
{
	engine::Engine &engine = GetEngine();
	engine.Scenes().LoadScene(MatchStart::kMatchSceneName);
	// The load takes effect at the end of this frame, after this scene is gone; the hook that
	// runs after it outlives this component and removes itself once it has run.
	auto hook = std::make_shared<int>(0);
	*hook = engine.AddFrameHook(engine::FramePhase::Draw, [&engine, hook](double) {
		engine.RemoveFrameHook(*hook);
		if(engine.Scenes().ActiveSceneName() != MatchStart::kMatchSceneName)
			return;
		engine::SceneObject *control = engine.Scenes().FindObject("GameControl", true);
		if(!control)
		{
			engine::Log::Write("SplashNewMatch - the match table has no GameControl object");
			return;
		}
		if(!control->GetComponent<MatchStart>())
			control->AddComponent<MatchStart>();
	});
}

}  // namespace gridiron
