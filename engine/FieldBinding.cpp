// FieldBinding.cpp
#include "engine/FieldBinding.h"

#include <utility>

namespace engine {

// Holds a field's operations as type-erased functions and forwards calls to them, so callers
// handle members of different types alike. Read() calls its function unconditionally, so the
// reader must not be empty. The other three do nothing when theirs is empty.
FieldBinding::FieldBinding(std::string name, FieldKind kind, FieldKind elementKind, Reader reader,
	Visitor visitor, Remapper remapper, Copier copier)
	: name(std::move(name))
	, kind(kind)
	, elementKind(elementKind)
	, reader(std::move(reader))
	, visitor(std::move(visitor))
	, remapper(std::move(remapper))
	, copier(std::move(copier))
{}

void FieldBinding::Read(Component &component, const nlohmann::json &value, FieldContext &context,
	const FieldContext::Site &site) const
{
	reader(component, value, context, site);
}

void FieldBinding::Copy(Component &component, const Component &from) const
{
	if(copier)
		copier(component, from);
}

void FieldBinding::VisitReferences(const Component &component, const FieldReferenceSink &sink) const
{
	if(!visitor)
		return;
	FieldReference base;
	base.component = &component;
	base.field = this;
	// A sink receives single references, so a list of objects is announced with its elements'
	// kind, not as List.
	base.kind = elementKind;
	visitor(component, base, sink);
}

void FieldBinding::Remap(Component &component, const CloneMap &map) const
{
	if(remapper)
		remapper(component, map);
}

}  // namespace engine
