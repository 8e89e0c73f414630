// MatchPorts.h
#pragma once

#include "core/GameControl.h"
#include "engine/SceneObject.h"

namespace gridiron {

// The ports of the match (the table's actions, the tutorial, the computer coach, the season
// and the saved game) are implemented by components on the match controller's object, so that
// the floor that implements one is free to stand above the floor that calls it. Each port's
// Of() finds its implementation there, the first whose component is enabled, or gives the
// port's none form when there is no controller, it is on no object, or no such implementation is on it.
template <class Port>
Port &PortOn(const GameControl *control)
{
	if(!control || !control->IsAttached())
		return Port::None();
	// The routines ask for a port many times a play: the object keeps what it holds of each.
	for(const auto &found : control->GetObject().KeptComponents<Port>())
		if(found.component->IsEnabled())
			return *found.typed;
	return Port::None();
}

}  // namespace gridiron
