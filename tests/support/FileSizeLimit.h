#pragma once

#include <csignal>
#include <stdexcept>
#include <sys/resource.h>

namespace cafe::test
{

// Lets this process's files grow to no more than a given size while the object lives, the way
// a disk that fills up in the middle of a write does: a write that crosses the limit is cut
// short after the bytes that fit, and the next one fails (EFBIG). The signal the system sends
// for it is ignored meanwhile; both are put back at the end.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (::getrlimit(RLIMIT_FSIZE, &_previous) != 0)
        {
            throw std::runtime_error("cannot read the file size limit");
        }
        _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _previous;
        limit.rlim_cur = bytes;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        {
            throw std::runtime_error("cannot set the file size limit");
        }
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _previous = {};
    void (*_previousHandler)(int) = SIG_DFL;
};

} // namespace cafe::test
