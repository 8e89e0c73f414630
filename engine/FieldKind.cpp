// FieldKind.cpp
#include "engine/FieldKind.h"

namespace engine {

// Turns a field kind into fixed wording for messages, with static literals that stay valid
// indefinitely.
std::string_view FieldKindName(FieldKind kind)
{
	switch(kind)
	{
	case FieldKind::Bool:
		return "boolean";
	case FieldKind::Int:
		return "integer";
	case FieldKind::Float:
		return "number";
	case FieldKind::String:
		return "text";
	case FieldKind::Vec3:
		return "vector";
	case FieldKind::Color:
		return "colour";
	case FieldKind::Enum:
		return "enumeration";
	case FieldKind::ObjectRef:
		return "object reference";
	case FieldKind::ComponentRef:
		return "component reference";
	case FieldKind::Handler:
		return "handler binding";
	case FieldKind::List:
		return "list";
	}
	// Reached only by a value outside the enumerators, such as a cast integer; here the name falls
	// back to "unknown".
	return "unknown";
}

}  // namespace engine
