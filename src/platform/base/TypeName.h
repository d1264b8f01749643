#pragma once

#include <string>
#include <typeinfo>

namespace rz {

/// A linker symbol as it reads in the source.
std::string Demangle(const char* symbol);

/// A class's name without its namespace. For messages only: save keys are written out.
std::string TypeName(const std::type_info& type);

}  // namespace rz
