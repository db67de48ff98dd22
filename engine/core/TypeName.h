#pragma once

#include <string>
#include <typeinfo>

namespace engine
{

// The readable name of a type without its namespaces ("Button", not "engine::ui::Button"), as
// log lines and error messages show it.
[[nodiscard]] std::string TypeName(const std::type_info& type);

template <class T> [[nodiscard]] std::string TypeName() { return TypeName(typeid(T)); }

} // namespace engine
