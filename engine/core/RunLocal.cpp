/*
 * Builds the error for per-run state reached without a runtime, naming the state's type in the
 * message.
 */
#include "engine/core/RunLocal.h"

#include "engine/core/TypeName.h"

#include <stdexcept>

namespace engine::detail
{

void ThrowOutsideRun(const std::type_info& type)
{
    throw std::logic_error(TypeName(type) +
                           " is state of one run and no runtime runs: create the engine::Runtime first");
}

} // namespace engine::detail
