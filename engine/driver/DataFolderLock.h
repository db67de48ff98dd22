#pragma once

#include <string>

namespace engine::driver
{

// Keeps a second copy of the program off a data folder that one copy is using: two copies
// would each save over the other's files, and the saves of one would be lost. The lock is an
// advisory lock on a lock file in the folder, held from Acquire until the object goes; the
// system lets go of it when the process ends in any way, a kill included, so a folder is never
// left locked.
class DataFolderLock
{
public:
    // The lock file's name in the data folder.
    static constexpr const char* FILE_NAME = ".lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock on folder without waiting. Answers an empty text, or the reason naming the
    // folder (another copy holds it, or the lock file cannot be made).
    [[nodiscard]] std::string Acquire(const std::string& folder);

private:
    int _fd = -1;
};

} // namespace engine::driver
