// FieldBinding.h
// One registered field of a component type, bound to a member: its name in scene files, its
// kind, and how to read a scene value into the member, copy it from another component of the
// type, list the references it holds and point them into a cloned tree. ComponentRegistryBuilder makes these
// from member pointers, so a component's fields stay plain members with their defaults.
#pragma once

#include "engine/FieldContext.h"
#include "engine/FieldKind.h"
#include "engine/FieldReference.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace engine {

class CloneMap;
class Component;

class FieldBinding {
public:
	using Reader =
		std::function<void(Component &, const nlohmann::json &, FieldContext &, const FieldContext::Site &)>;
	// Called with a reference that names the component and field; fills in the rest.
	using Visitor =
		std::function<void(const Component &, const FieldReference &, const FieldReferenceSink &)>;
	using Remapper = std::function<void(Component &, const CloneMap &)>;
	using Copier = std::function<void(Component &, const Component &)>;

	// The visitor and remapper are empty for fields that hold no references.
	FieldBinding(std::string name, FieldKind kind, FieldKind elementKind, Reader reader, Visitor visitor = {},
		Remapper remapper = {}, Copier copier = {});

	// What the field is. ElementKind() is the kind of a list's elements, else Kind().
	const std::string &Name() const { return name; }
	FieldKind Kind() const { return kind; }
	FieldKind ElementKind() const { return elementKind; }
	bool HoldsReferences() const { return IsReferenceKind(elementKind); }

	// Reads a scene value into the component's member; problems go to the context.
	void Read(Component &component, const nlohmann::json &value, FieldContext &context,
		const FieldContext::Site &site) const;
	// Sets the member to the value it has in from, a component of the same type; references
	// still lead where from's do until Remap().
	void Copy(Component &component, const Component &from) const;
	// Lists the references the member holds now.
	void VisitReferences(const Component &component, const FieldReferenceSink &sink) const;
	// Points the member's references into a cloned tree.
	void Remap(Component &component, const CloneMap &map) const;

private:
	std::string name;
	FieldKind kind;
	FieldKind elementKind;
	Reader reader;
	Visitor visitor;
	Remapper remapper;
	Copier copier;
};

}  // namespace engine
