// TypeName.cpp
#include "engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

// Turns a compiler's type name into a readable string, copying the demangler's malloc'd buffer
// before freeing it.
std::string DemangledName(const char *mangled)
{
	int status = 0;
	char *demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
	std::string result = status == 0 && demangled ? demangled : mangled;
	std::free(demangled);
	return result;
}

}  // namespace engine
