// LifeToken.h
// The record a scene object or component shares with every Ref to it. The owner marks it
// dead in its destructor and notes what it was, so that a Ref used after the owner is gone
// can say what it pointed at without touching freed memory. The words are only put together
// when a Ref asks: a scene's teardown leaves many noted tokens that nobody reads.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

class LifeToken {
public:
	bool alive = true;

	// Noted by the dying owner: a scene object by its name; a component by its type and, when
	// it was attached, its object's name.
	void NoteObject(std::string name);
	void NoteComponent(const std::type_info &type, const std::string *objectName);
	// What the owner was, e.g. "object \"Card12\"" or "component Label of object \"Title\"".
	std::string Description() const;

private:
	// nullptr for a scene object.
	const std::type_info *componentType = nullptr;
	bool attached = false;
	std::string objectName;
};

}  // namespace engine
