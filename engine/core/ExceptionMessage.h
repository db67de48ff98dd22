#pragma once

#include <exception>
#include <string>

namespace engine
{

// The message of a caught failure, for the log: what() of a std::exception, or a plain
// description of anything else that was thrown.
[[nodiscard]] std::string ExceptionMessage(const std::exception_ptr& failure);

} // namespace engine
