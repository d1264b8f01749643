/*
 * Turns encoded symbols into source names and shortens them.
 */
#include "platform/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace rz {

std::string Demangle(const char* symbol) {
    // The demangler allocates with `malloc`, hence `std::free`. It gives null for a symbol it
    // cannot read, which then comes back unchanged.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : symbol;
}

std::string TypeName(const std::type_info& type) {
    const std::string name = Demangle(type.name());
    // Searching back from the first `<` ignores scopes in template arguments: `rz::A<rz::B>`
    // becomes `A<rz::B>`.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace rz
