// LifeToken.h
// The record a scene object or component shares with every Ref to it. The owner marks it
// dead in its destructor and leaves a description behind, so that a Ref used after the
// owner is gone can say what it pointed at without touching freed memory.
#pragma once

#include <string>

namespace engine {

class LifeToken {
public:
	bool alive = true;
	// Filled in when the owner dies, e.g. "object \"Card12\"".
	std::string description;
};

}  // namespace engine
