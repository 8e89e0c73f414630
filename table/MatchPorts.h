// MatchPorts.h
#pragma once

#include "core/GameControl.h"
#include "engine/SceneObject.h"

namespace gridiron {

// The ports of the match (the table's actions, the tutorial, the computer coach, the season
// and the saved game) are implemented by components on the match controller's object, so that
// the floor that implements one is free to stand above the floor that calls it. Each port's
// Of() finds its implementation there, or gives the port's none form when there is no
// controller or no implementation on it.
template <class Port>
Port &PortOn(const GameControl *control)
{
	if(control)
		if(Port *port = control->GetObject().GetComponent<Port>())
			return *port;
	return Port::None();
}

}  // namespace gridiron
