// WakeList.h
// Components whose Update has nothing to do until one event (a finger going down, a flag
// turned on) leave the frame's updates until their owner's list wakes them: an idle table
// then spends nothing on them each frame. The list belongs to whoever reports the event;
// asleep, a component is no part of the frame's updates nor of event stepping's looks at
// them, so the event must itself be a change that has the next frame run. Waking puts the
// component back in its place in the scene's order, from the next update phase on.
// Neither sleeping nor waking is a change of the scene: what a frame does stays the same.
#pragma once

#include "engine/Ref.h"

#include <vector>

namespace engine {

class Component;

class WakeList {
public:
	WakeList() = default;
	WakeList(const WakeList &) = delete;
	WakeList &operator=(const WakeList &) = delete;
	// Nobody else would wake the ones still asleep: they update again, and may sleep anew.
	~WakeList();

	// Called by Component::SleepUntil().
	void Add(Component &component);
	// Every live component on the list updates again; the list is emptied.
	void WakeAll();

private:
	std::vector<Ref<Component>> sleepers;
};

}  // namespace engine
