#pragma once

#include <cerrno>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

namespace cafe::test
{

// Counts the whole-file saves of one file from the outside: every atomic save ends with a
// rename onto the file's name, which the directory watch reports once.
class FileWriteCounter
{
public:
    FileWriteCounter(const std::string& directory, std::string fileName) : _fileName(std::move(fileName))
    {
        _fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (_fd < 0 || ::inotify_add_watch(_fd, directory.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE) < 0)
        {
            throw std::runtime_error("cannot watch " + directory + ": " + std::strerror(errno));
        }
    }
    ~FileWriteCounter() { ::close(_fd); }
    FileWriteCounter(const FileWriteCounter&) = delete;
    FileWriteCounter& operator=(const FileWriteCounter&) = delete;

    // Saves of the file since the last call.
    int Take()
    {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;)
        {
            const ssize_t length = ::read(_fd, buffer, sizeof buffer);
            if (length <= 0)
            {
                break;
            }
            for (char* at = buffer; at < buffer + length;)
            {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && _fileName == event->name && (event->mask & IN_MOVED_TO) != 0)
                {
                    ++count;
                }
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    }

private:
    std::string _fileName;
    int _fd = -1;
};

} // namespace cafe::test
