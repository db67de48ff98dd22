#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine
{

std::string TypeName(const std::type_info& type)
{
    const char* mangled = type.name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Template arguments keep their namespaces; only the outer name is shortened.
    const auto open = name.find('<');
    const auto colon = name.rfind("::", open);
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace engine
