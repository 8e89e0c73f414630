// FieldKind.h
// The kinds of value a registered component field holds, as scene files give them and as
// the reference walker reports them. A list field has the kind List and names the kind of
// its elements separately.
#pragma once

#include <string_view>

namespace engine {

enum class FieldKind { Bool, Int, Float, String, Vec3, Color, Enum, ObjectRef, ComponentRef, Handler, List };

// The kind's name for messages, e.g. "integer".
std::string_view FieldKindName(FieldKind kind);
// Whether values of the kind point at objects or components (the walker lists these).
constexpr bool IsReferenceKind(FieldKind kind)
{
	return kind == FieldKind::ObjectRef || kind == FieldKind::ComponentRef || kind == FieldKind::Handler;
}

}  // namespace engine
