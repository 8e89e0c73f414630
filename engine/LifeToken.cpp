// LifeToken.cpp
#include "engine/LifeToken.h"

#include "engine/TypeName.h"

#include <utility>

namespace engine {

// The two noting methods overwrite the same three fields, which Description() reads later: a null
// componentType means a scene object, and attached decides whether a component's object is named.
void LifeToken::NoteObject(std::string name)
{
	componentType = nullptr;
	attached = true;
	objectName = std::move(name);
}

void LifeToken::NoteComponent(const std::type_info &type, const std::string *name)
{
	// A type_info lasts until the program ends, so this pointer outlives the component.
	componentType = &type;
	attached = name != nullptr;
	objectName = name ? *name : std::string();
}

std::string LifeToken::Description() const
{
	std::string object = "object \"" + objectName + "\"";
	if(!componentType)
		return object;
	std::string component = "component " + DemangledName(componentType->name());
	return attached ? component + " of " + object : component;
}

}  // namespace engine
