// FieldContext.h
// What a field reader needs while it reads one component's values from a scene file: a
// place for problems, the resolution of object paths from the component's object, and the
// registry for type names and handlers. The scene loader implements it, so that readers
// collect every problem instead of stopping at the first.
#pragma once

#include <string>

namespace engine {

class ComponentRegistry;
class SceneObject;

class FieldContext {
public:
	// Where a value sits: its JSON pointer in the file and its name in messages, e.g.
	// "/objects/0/components/1/fields/cards/3" and "Deck.cards[3]".
	struct Site {
		std::string pointer;
		std::string label;
	};

	virtual ~FieldContext() = default;

	// Records a problem with the value at the site; the message follows the label.
	virtual void Report(const Site &site, const std::string &message) = 0;
	// The object a path names, from the object whose fields are read; nullptr, with the
	// reason in why, when it names none.
	virtual SceneObject *Resolve(const std::string &path, std::string &why) = 0;
	virtual const ComponentRegistry &Registry() const = 0;
};

}  // namespace engine
