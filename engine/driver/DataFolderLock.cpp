#include "engine/driver/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine::driver
{

DataFolderLock::~DataFolderLock()
{
    if (_fd >= 0)
    {
        ::close(_fd);
    }
}

std::string DataFolderLock::Acquire(const std::string& folder)
{
    const std::string path = (std::filesystem::path(folder) / FILE_NAME).string();
    // Never through a link: the lock file is the folder's own. Reading is all a lock needs, so a
    // lock file that another user of the folder made serves as well.
    const int fd =
        ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        return fmt::format("cannot lock the data folder '{}': cannot open {}: {}", folder, path,
                           std::strerror(errno));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
        {
            return fmt::format(
                "the data folder '{}' is in use by another copy of the program; close it first, or "
                "choose another folder with --data-dir",
                folder);
        }
        return fmt::format("cannot lock the data folder '{}': {}", folder, std::strerror(error));
    }
    if (_fd >= 0)
    {
        ::close(_fd);
    }
    _fd = fd;
    return {};
}

} // namespace engine::driver
