/*
 * Unmaps the bytes exactly once by leaving every moved-from object null and empty.
 */
#include "engine/core/MappedFile.h"

#include <sys/mman.h>
#include <utility>

namespace engine
{

MappedFile::~MappedFile()
{
    if (_data != nullptr)
    {
        ::munmap(_data, _size);
    }
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : _data(std::exchange(other._data, nullptr)), _size(std::exchange(other._size, 0))
{
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept
{
    if (this != &other)
    {
        // Takes the old mapping, which is unmapped when this block ends, after the new one is in
        // place.
        MappedFile gone(std::move(*this));
        _data = std::exchange(other._data, nullptr);
        _size = std::exchange(other._size, 0);
    }
    return *this;
}

} // namespace engine
