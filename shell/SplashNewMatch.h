// SplashNewMatch.h
#pragma once

#include "engine/Component.h"

namespace gridiron {

// The start scene's stand-in until the start screen exists: when its object starts, it loads
// the match table, whose set-up starts a new match with the default launch.
class SplashNewMatch : public engine::Component {
public:
	static constexpr const char *kMatchSceneName = "GamePlay";

protected:
	void Start() override;
};

}  // namespace gridiron
