#pragma once

#include <cstddef>

namespace engine
{

// A plain file's bytes mapped into memory (RegularFile::Map), let go of when this goes. The
// mapping is private and may be written: a write stays in this process and never reaches the
// file. Only the pages read are brought in, so a large file of which little is used costs
// little. Move-only.
class MappedFile
{
public:
    MappedFile() = default;
    MappedFile(void* data, std::size_t size) : _data(data), _size(size) {}
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // The first byte (nullptr for an empty file) and how many there are.
    [[nodiscard]] char* Data() const { return static_cast<char*>(_data); }
    [[nodiscard]] std::size_t Size() const { return _size; }

private:
    void* _data = nullptr;
    std::size_t _size = 0;
};

} // namespace engine
