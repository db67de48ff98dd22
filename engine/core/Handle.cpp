/*
 * Builds the error for a Handle dereferenced without a live object. Handle passes destroyed as
 * true when it still stores a pointer, so a null one gets the "empty" message.
 */
#include "engine/core/Handle.h"

#include "engine/core/TypeName.h"

#include <stdexcept>
#include <string>

namespace engine::detail
{

void ThrowHandleMisuse(const std::type_info& type, bool destroyed)
{
    const std::string handle = "Handle<" + TypeName(type) + ">";
    if (destroyed)
    {
        throw std::logic_error(handle + " read after its object was destroyed; test the handle first");
    }
    throw std::logic_error(handle +
                           " read while empty (it was never given an object, or was reset); test the "
                           "handle first");
}

} // namespace engine::detail
