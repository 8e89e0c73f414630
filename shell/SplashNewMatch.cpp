// SplashNewMatch.cpp
#include "shell/SplashNewMatch.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"

namespace gridiron {

namespace {

const engine::ComponentRegistry::Registration<SplashNewMatch> kSplashNewMatchType(
	"SplashNewMatch", [](auto &) {});

}  // namespace

void SplashNewMatch::Start()
{
	GetEngine().Scenes().LoadScene(kMatchSceneName);
}

}  // namespace gridiron
