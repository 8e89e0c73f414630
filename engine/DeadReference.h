// DeadReference.h
// Thrown when a Ref is used after its target has been destroyed (or when an empty Ref is
// used). Inside a routine it ends that routine and is reported like any other failure.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class DeadReference : public std::runtime_error {
public:
	// What names the target, e.g. "object \"Card12\"".
	explicit DeadReference(const std::string &what)
		: std::runtime_error("DeadReference - " + what + " is no longer alive")
	{}
};

}  // namespace engine
