// FieldReference.h
// One reference held by a registered field of a component, as the reference walker lists
// it (ComponentRegistry::ForEachReference): which component and field hold it, where in a
// list, and what it points at now. A reference that was never set or whose target is gone
// has no object; a handler binding counts as set only while it is bound.
#pragma once

#include "engine/FieldKind.h"

#include <functional>
#include <string_view>

namespace engine {

class Component;
class FieldBinding;
class SceneObject;

struct FieldReference {
	const Component *component = nullptr;   // the component that holds the field
	const FieldBinding *field = nullptr;    // the registered field
	int index = -1;                         // the position in a list field; -1 for a single value
	FieldKind kind = FieldKind::ObjectRef;  // ObjectRef, ComponentRef or Handler
	const SceneObject *object = nullptr;    // the target object (of a component target too)
	const Component *target = nullptr;      // the target component of a component reference or binding
	std::string_view handler;               // a binding's handler name

	bool IsSet() const { return object != nullptr; }
};

using FieldReferenceSink = std::function<void(const FieldReference &)>;

}  // namespace engine
