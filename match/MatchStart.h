// MatchStart.h
#pragma once

#include "engine/Component.h"

namespace gridiron {

// Starts the match: a component beside the match controller that, when its object starts in
// the scene named "GamePlay", starts the controller's set-up on the controller (not awaited);
// in any other scene it does nothing. Tables that set a position up by hand leave it off.
class MatchStart : public engine::Component {
public:
	static constexpr const char *kMatchSceneName = "GamePlay";

protected:
	void Start() override;
};

}  // namespace gridiron
