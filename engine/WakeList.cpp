// WakeList.cpp
#include "engine/WakeList.h"

#include "engine/Component.h"

#include <utility>

namespace engine {

// Wakes sleeping components through weak references, skipping the destroyed ones.
WakeList::~WakeList()
{
	WakeAll();
}

void WakeList::Add(Component &component)
{
	sleepers.emplace_back(component);
}

void WakeList::WakeAll()
{
	// The list is emptied before the first Wake(), so components added meanwhile stay for the next
	// call.
	for(const Ref<Component> &sleeper : std::exchange(sleepers, {}))
		if(Component *component = sleeper.Get())
			component->Wake();
}

}  // namespace engine
