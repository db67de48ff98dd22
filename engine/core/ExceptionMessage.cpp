/*
 * Rethrows the stored exception to learn its type by catching it; failure must not be null.
 */
#include "engine/core/ExceptionMessage.h"

namespace engine
{

std::string ExceptionMessage(const std::exception_ptr& failure)
{
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const std::exception& e)
    {
        return e.what();
    }
    catch (...)
    {
        return "an exception that is not a std::exception";
    }
}

} // namespace engine
