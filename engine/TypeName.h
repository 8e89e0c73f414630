// TypeName.h
// The readable C++ name of a type, for messages.
#pragma once

#include <string>

namespace engine {

// The demangled form of a compiler's type name (std::type_info::name()), or the name as it
// stands when it cannot be demangled.
std::string DemangledName(const char *mangled);

}  // namespace engine
