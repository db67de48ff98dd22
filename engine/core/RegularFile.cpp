#include "engine/core/RegularFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace engine
{

namespace
{
// Closes the descriptor when the function that opened it returns, whichever way.
class Descriptor
{
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor()
    {
        if (_fd >= 0)
        {
            ::close(_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int Get() const { return _fd; }
    // Gives the descriptor up, to be closed by whoever takes it.
    int Release() { return std::exchange(_fd, -1); }

private:
    int _fd;
};

std::string Reason(int error) { return std::strerror(error); }

// What sits at a path that is not a plain file, for the refusal.
std::string KindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
    {
        return "a FIFO";
    }
    if (S_ISCHR(mode))
    {
        return "a character device";
    }
    if (S_ISBLK(mode))
    {
        return "a block device";
    }
    if (S_ISSOCK(mode))
    {
        return "a socket";
    }
    return "not a plain file";
}

// The refusal of whatever an open descriptor leads to when it is not a plain file; empty for
// a plain file. A folder keeps the system's own words for it.
std::string NotPlain(const struct stat& status)
{
    if (S_ISREG(status.st_mode))
    {
        return {};
    }
    if (S_ISDIR(status.st_mode))
    {
        return Reason(EISDIR);
    }
    return "it is " + KindOf(status.st_mode) + ", not a regular file";
}

std::string Limit(std::size_t limit)
{
    constexpr std::size_t MB = std::size_t{1} << 20;
    return limit % MB == 0 ? std::to_string(limit / MB) + " MB" : std::to_string(limit) + " bytes";
}

std::string TooLarge(std::size_t limit)
{
    return "cannot read the file: it is larger than the limit of " + Limit(limit);
}

bool WriteAll(int fd, std::string_view text, int& error)
{
    while (!text.empty())
    {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR)
        {
            continue;
        }
        if (written <= 0)
        {
            error = written < 0 ? errno : EIO;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Opens path for reading if it is a plain file of at most limit bytes, without blocking:
// opening a FIFO waits for a writer that may never come. Answers the descriptor (below 0 on
// failure, with error set) and the file's size.
int OpenPlain(const std::string& path, std::string& error, std::size_t limit, bool* missing,
              std::size_t& size)
{
    if (missing != nullptr)
    {
        *missing = false;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
    {
        const int reason = errno;
        if (missing != nullptr)
        {
            *missing = reason == ENOENT;
        }
        error = "cannot open the file: " + Reason(reason);
        return -1;
    }
    Descriptor opened(fd);
    struct stat status = {};
    if (::fstat(fd, &status) != 0)
    {
        error = "cannot read the file: " + Reason(errno);
        return -1;
    }
    if (const std::string refusal = NotPlain(status); !refusal.empty())
    {
        error = "cannot read the file: " + refusal;
        return -1;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > limit)
    {
        error = TooLarge(limit);
        return -1;
    }
    size = static_cast<std::size_t>(status.st_size);
    return opened.Release();
}
} // namespace

std::optional<std::string> RegularFile::Read(const std::string& path, std::string& error, std::size_t limit,
                                             bool* missing)
{
    std::size_t size = 0;
    const Descriptor fd(OpenPlain(path, error, limit, missing, size));
    if (fd.Get() < 0)
    {
        return std::nullopt;
    }
    std::string text;
    text.reserve(size);
    char buffer[1 << 16];
    for (;;)
    {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
        {
            continue;
        }
        if (got < 0)
        {
            error = "cannot read the file: " + Reason(errno);
            return std::nullopt;
        }
        if (got == 0)
        {
            return text;
        }
        // The file may grow while it is read.
        if (text.size() + static_cast<std::size_t>(got) > limit)
        {
            error = TooLarge(limit);
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

std::optional<MappedFile> RegularFile::Map(const std::string& path, std::string& error, std::size_t limit,
                                           bool* missing)
{
    std::size_t size = 0;
    const Descriptor fd(OpenPlain(path, error, limit, missing, size));
    if (fd.Get() < 0)
    {
        return std::nullopt;
    }
    if (size == 0)
    {
        return MappedFile();
    }
    void* data = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd.Get(), 0);
    if (data == MAP_FAILED)
    {
        error = "cannot read the file: " + Reason(errno);
        return std::nullopt;
    }
    return MappedFile(data, size);
}

std::string RegularFile::Append(const std::string& path, std::string_view text)
{
    const auto failure = [&path](const std::string& reason) {
        return "cannot append to " + path + ": " + reason;
    };
    // Open for reading too, to look at the last byte; without blocking, as a FIFO would.
    const Descriptor fd(::open(
        path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
    if (fd.Get() < 0)
    {
        const int reason = errno;
        if (reason == ELOOP)
        {
            return failure("it is a symbolic link, which may lead out of its folder");
        }
        return failure(Reason(reason));
    }
    struct stat status = {};
    if (::fstat(fd.Get(), &status) != 0)
    {
        return failure(Reason(errno));
    }
    if (const std::string refusal = NotPlain(status); !refusal.empty())
    {
        return failure(refusal);
    }

    // A last line without its line break was torn by a write cut short (a full disk, a kill):
    // the new lines must not be glued to it.
    const off_t before = status.st_size;
    std::string_view lineBreak;
    if (before > 0)
    {
        char last = '\n';
        const ssize_t got = ::pread(fd.Get(), &last, 1, before - 1);
        if (got == 1 && last != '\n')
        {
            lineBreak = "\n";
        }
    }
    int error = 0;
    if (!WriteAll(fd.Get(), lineBreak, error) || !WriteAll(fd.Get(), text, error))
    {
        // What went in is taken out again: the caller keeps the text and appends it whole later.
        const bool cutBack = ::ftruncate(fd.Get(), before) == 0;
        return failure(
            Reason(error) +
            (cutBack ? "" : "; the lines written in part could not be taken out (" + Reason(errno) + ")"));
    }
    return {};
}

} // namespace engine
