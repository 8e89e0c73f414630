// HandlerBinding.h
// A button's (or any caller's) link to a named handler of a component, as a scene file binds
// it: the target object, the component type and the handler name, resolved by the scene
// loader to the component and a callable. The target is held weakly, like a Ref: invoking a
// binding whose component is gone throws DeadReference instead of touching freed memory.
#pragma once

#include "engine/Ref.h"

#include <functional>
#include <string>

namespace engine {

class CloneMap;
class Component;

class HandlerBinding {
public:
	using Call = std::function<void(Component &)>;

	// An unbound binding.
	HandlerBinding() = default;
	// Bound to the handler handlerName of target; call runs it on the component it is given.
	HandlerBinding(Component &target, std::string handlerName, Call call);

	// Whether a handler is bound and its component still lives.
	bool IsBound() const;
	// Runs the handler. Returns false when nothing is bound; throws DeadReference when the
	// bound component is gone.
	bool Invoke() const;

	// What the binding names; Target() is nullptr when unbound or dead.
	Component *Target() const { return target.Get(); }
	const std::string &HandlerName() const { return handlerName; }

	// Templates: points the binding at the copy when its target lies in the cloned tree.
	void Remap(const CloneMap &map);

private:
	Ref<Component> target;
	std::string handlerName;
	Call call;
};

}  // namespace engine
