#include "engine/core/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine
{

namespace
{
AtomicFile::Step g_failingStep = AtomicFile::Step::None;
// Atomic, since the sandbox store saves from its own thread while a test sets the hook.
std::atomic<int> g_failingCall = 0;
std::atomic<int> g_failingCallError = 0;
std::atomic<int> g_calls = 0;

std::string Reason(int error) { return std::strerror(error); }

std::string Failure(const std::string& path, const char* step, int error)
{
    return "cannot save " + path + ": " + step + " failed: " + Reason(error);
}

// Counts one file-system call; answers true, with errno set, when the test hook fails it.
bool InjectedFailure()
{
    const int call = ++g_calls;
    if (g_failingCall != 0 && call == g_failingCall)
    {
        errno = g_failingCallError;
        return true;
    }
    return false;
}

// Runs one step, or fails it on purpose (without running it) when a test hook names it.
template <class Action> bool Passes(AtomicFile::Step step, Action action)
{
    if (g_failingStep == step)
    {
        errno = EIO;
        return false;
    }
    if (InjectedFailure())
    {
        return false;
    }
    return action();
}

// A call that is not one of the named steps, counted for the call-stepping hook only.
template <class Action> bool Passes(Action action) { return !InjectedFailure() && action(); }

bool WriteAll(int fd, std::string_view contents)
{
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0)
    {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

std::string DirectoryOf(const std::string& path)
{
    const auto parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}
} // namespace

std::string AtomicFile::TemporaryPath(const std::string& path) { return path + ".tmp"; }

std::string AtomicFile::Write(const std::string& path, std::string_view contents)
{
    const std::string temporary = TemporaryPath(path);
    // Whatever has the temporary file's name (one left by a save cut short, or a link that
    // would lead the write out of the folder and end up renamed into the save's place) goes
    // first, and the temporary file is made new: never through a link, never shared.
    if (!Passes([&] { return ::unlink(temporary.c_str()) == 0 || errno == ENOENT; }))
    {
        return Failure(path, "removing an old temporary file", errno);
    }
    constexpr int FRESH = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = -1;
    if (!Passes([&] { return (fd = ::open(temporary.c_str(), FRESH, 0644)) >= 0; }))
    {
        return Failure(path, "creating the temporary file", errno);
    }

    // Whatever fails from here on, the temporary file goes and the old file stays.
    auto abandon = [&](const char* step) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return Failure(path, step, error);
    };
    if (!Passes(Step::Write, [&] { return WriteAll(fd, contents); }))
    {
        return abandon("writing");
    }
    if (!Passes(Step::Sync, [&] { return ::fsync(fd) == 0; }))
    {
        return abandon("syncing");
    }
    bool closed = false;
    if (!Passes([&] {
            closed = true;
            return ::close(fd) == 0;
        }))
    {
        const int error = errno;
        // A failed close has still closed the file; only an injected failure leaves it open.
        if (!closed)
        {
            ::close(fd);
        }
        ::unlink(temporary.c_str());
        return Failure(path, "closing", error);
    }
    if (!Passes(Step::Rename, [&] { return ::rename(temporary.c_str(), path.c_str()) == 0; }))
    {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failure(path, "renaming", error);
    }

    // The new contents are in place; syncing the directory makes the rename survive a power
    // cut. A failure here is still reported, since the save is then not known to be durable.
    const std::string directory = DirectoryOf(path);
    int dirFd = -1;
    if (!Passes([&] { return (dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) >= 0; }))
    {
        return Failure(path, "opening its directory", errno);
    }
    const bool synced = Passes(Step::DirectorySync, [&] { return ::fsync(dirFd) == 0; });
    const int error = errno;
    ::close(dirFd);
    if (!synced)
    {
        return Failure(path, "syncing its directory", error);
    }
    return {};
}

std::string AtomicFile::MoveAside(const std::string& path, std::string& error)
{
    // A name that cannot be looked at (no permission, too long) ends the search; the rename
    // then fails and reports it, since this runs while a failure is already being handled.
    std::string target = path + ".broken";
    std::error_code unusable;
    for (int n = 1; std::filesystem::exists(target, unusable); ++n)
    {
        target = path + ".broken." + std::to_string(n);
    }
    if (!Passes(Step::MoveAside, [&] { return ::rename(path.c_str(), target.c_str()) == 0; }))
    {
        error = "cannot move " + path + " aside to " + target + ": " + Reason(errno);
        return {};
    }
    return target;
}

void AtomicFile::FailStepForTesting(Step step) { g_failingStep = step; }

void AtomicFile::FailCallForTesting(int callNumber, int error)
{
    g_failingCall = callNumber;
    g_failingCallError = error;
    g_calls = 0;
}

int AtomicFile::CallsForTesting() { return g_calls; }

} // namespace engine
