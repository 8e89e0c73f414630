// SplashNewMatch.h
#pragma once

#include "engine/Component.h"

namespace gridiron {

// The start scene's stand-in until the start screen exists: when its object starts, it loads
// the match table and, once the table is the active scene, puts the match's starter beside
// its controller, as the executable does at launch, so that a new match begins.
class SplashNewMatch : public engine::Component {
protected:
	void Start() override;
};

}  // namespace gridiron
