// MatchStart.cpp
#include "match/MatchStart.h"

#include "core/GameControl.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "match/MatchTable.h"

#include <string>

namespace gridiron {

namespace {

// The constant is there for the effect of its constructor, which runs during static
// initialisation; no other code here reads it.
const engine::ComponentRegistry::Registration<MatchStart> kMatchStartType("MatchStart", [](auto &) {});

}  // namespace

void MatchStart::Start()
{
	if(GetEngine().Scenes().ActiveSceneName() != kMatchSceneName)
		return;
	// Require throws std::logic_error when no GameControl sits on the same object. The scene test
	// comes first, so in other scenes its absence does not matter.
	GameControl &control =
		MatchTable::Require(GetObject().GetComponent<GameControl>(), "GameControl beside MatchStart");
	control.StartRoutine(control.Setup(), "GameControl.Setup");
}

}  // namespace gridiron
