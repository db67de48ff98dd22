#pragma once

#include <stdexcept>
#include <string>

namespace Common
{

// A save file that exists but could not be opened or read (no permission, a folder in its
// place, an input/output error). Unlike a file that was read and holds no record, its contents
// are unknown, so it must be neither replaced nor moved aside as broken.
class SaveFileAccessError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Common
