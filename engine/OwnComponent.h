// OwnComponent.h
// A component's lookup of another component on its own object, found once and kept.
#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace engine {

// The first component of type T on the object of the component that holds this, found on the
// first use that finds one and kept. An object's components are only ever added after those it
// has, and go only with the object, so the first of a type stays the first for the object's
// life. A copy starts unfound: it belongs to another component, likely on another object.
template <class T>
class OwnComponent {
public:
	OwnComponent() = default;
	OwnComponent(const OwnComponent &) {}
	OwnComponent &operator=(const OwnComponent &)
	{
		found = nullptr;
		return *this;
	}
	~OwnComponent() = default;

	// nullptr while the holder's object has no T.
	T *Get(const Component &holder) const
	{
		if(!found)
			found = holder.GetObject().GetComponent<T>();
		return found;
	}

private:
	mutable T *found = nullptr;
};

}  // namespace engine
