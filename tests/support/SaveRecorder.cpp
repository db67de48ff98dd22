// A library loaded into the game (LD_PRELOAD) by the crash-safety harness
// (tests/support/crash_kills.py). It records every content that each watched file of the data
// folder is about to get, and then has, so that after a SIGKILL the harness can tell whether a
// file holds one of the contents the game gave it or something in between (a torn write).
//
// It wraps the calls through which the game changes its files: rename (the atomic saves and
// the moving aside of a broken file), fopen (std::ofstream's creation and appends), open with
// O_CREAT (the records' appends and the making of an empty save file), write and writev (the
// appended records), and unlink/remove. Before a call it records the content the
// file will have when the call completes, and after it the content the file then has. A
// SIGKILL can only land before, inside or after the call, so a file that is sound holds a
// recorded content.
//
// Environment:
//   CAFE_RECORD_DIR    the data folder whose files are watched (absolute)
//   CAFE_RECORD_FILES  the watched file names, separated by ':'
//   CAFE_RECORD_OUT    the history file, appended to; one record a change:
//                      "<kind> <name> <size>\n<size bytes>\n", the kind B for the content a call
//                      is about to give and A for the content after it, the size -1 when the
//                      file is absent.
//   CAFE_RECORD_KILL_AT  optional: N kills the process with SIGKILL at the N-th moment around a
//                      change (1-based): each change has two, just before its call and just
//                      after it, so that the harness can aim kills at the saves themselves.
// Without CAFE_RECORD_OUT it does nothing.

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace
{

using RenameFn = int (*)(const char*, const char*);
using FopenFn = FILE* (*)(const char*, const char*);
using WriteFn = ssize_t (*)(int, const void*, size_t);
using WritevFn = ssize_t (*)(int, const struct iovec*, int);
using UnlinkFn = int (*)(const char*);
using OpenFn = int (*)(const char*, int, ...);

// Set once the recorder is made and watching: its own opens while it is made go straight through.
std::atomic<bool> g_watching = false;

template <class Fn> Fn Next(const char* name) { return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name)); }

struct Recorder
{
    std::string Folder;
    std::vector<std::string> Files;
    int Out = -1;
    long KillAt = 0;
    long Moments = 0;
    std::recursive_mutex Lock;
    RenameFn RealRename = Next<RenameFn>("rename");
    FopenFn RealFopen = Next<FopenFn>("fopen");
    FopenFn RealFopen64 = Next<FopenFn>("fopen64");
    WriteFn RealWrite = Next<WriteFn>("write");
    WritevFn RealWritev = Next<WritevFn>("writev");
    UnlinkFn RealUnlink = Next<UnlinkFn>("unlink");
    UnlinkFn RealRemove = Next<UnlinkFn>("remove");

    Recorder()
    {
        const char* folder = std::getenv("CAFE_RECORD_DIR");
        const char* files = std::getenv("CAFE_RECORD_FILES");
        const char* out = std::getenv("CAFE_RECORD_OUT");
        if (folder == nullptr || files == nullptr || out == nullptr)
        {
            return;
        }
        Folder = Resolved(folder).value_or(folder);
        for (std::string rest = files; !rest.empty();)
        {
            const auto colon = rest.find(':');
            Files.push_back(rest.substr(0, colon));
            rest = colon == std::string::npos ? std::string() : rest.substr(colon + 1);
        }
        if (const char* killAt = std::getenv("CAFE_RECORD_KILL_AT"))
        {
            KillAt = std::atol(killAt);
        }
        Out = ::open(out, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        for (const auto& name : Files)
        {
            Record('A', name, Read(name));
        }
        g_watching = true;
    }

    static std::optional<std::string> Resolved(const std::string& path)
    {
        char buffer[PATH_MAX];
        if (::realpath(path.c_str(), buffer) == nullptr)
        {
            return std::nullopt;
        }
        return std::string(buffer);
    }

    // The watched name a path stands for, or an empty text. The folder part is resolved, since
    // the game joins the data folder and the name in its own way.
    std::string Watched(const char* path) const
    {
        if (Out < 0 || path == nullptr)
        {
            return {};
        }
        const std::string text = path;
        const auto slash = text.rfind('/');
        const std::string name = slash == std::string::npos ? text : text.substr(slash + 1);
        const std::string folder =
            slash == std::string::npos ? "." : (slash == 0 ? "/" : text.substr(0, slash));
        for (const auto& file : Files)
        {
            if (file == name)
            {
                return Resolved(folder) == Folder ? name : std::string();
            }
        }
        return {};
    }

    std::string WatchedFd(int fd) const
    {
        if (Out < 0 || fd <= 2)
        {
            return {};
        }
        char link[64];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        char target[PATH_MAX];
        const ssize_t length = ::readlink(link, target, sizeof target - 1);
        if (length <= 0)
        {
            return {};
        }
        target[length] = '\0';
        return Watched(target);
    }

    std::optional<std::string> ReadPath(const std::string& path) const
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
        {
            return std::nullopt;
        }
        std::string text;
        char buffer[1 << 16];
        for (;;)
        {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
            {
                continue;
            }
            if (got <= 0)
            {
                break;
            }
            text.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(fd);
        return text;
    }

    std::optional<std::string> Read(const std::string& name) const { return ReadPath(Folder + "/" + name); }

    // A moment just before or just after a change: the one the harness aims at ends the run.
    void Moment()
    {
        if (++Moments == KillAt)
        {
            ::kill(::getpid(), SIGKILL);
        }
    }

    // One record in one write, so that a record cut short by the kill is only ever the last one.
    void Record(char kind, const std::string& name, const std::optional<std::string>& content)
    {
        Record(kind, name, content ? &*content : nullptr);
    }

    void Record(char kind, const std::string& name, const std::string* content)
    {
        std::string record = std::string(1, kind) + " " + name + " " +
                             (content ? std::to_string(content->size()) : std::string("-1")) + "\n";
        if (content)
        {
            record += *content;
            record += '\n';
        }
        const int saved = errno;
        (void)RealWrite(Out, record.data(), record.size());
        errno = saved;
    }
};

Recorder& State()
{
    static Recorder recorder;
    return recorder;
}

// Records the content a watched file gets from a call, before and after it.
template <class Call> auto Around(const std::string& name, const std::string* coming, Call call)
{
    Recorder& recorder = State();
    if (name.empty())
    {
        return call();
    }
    std::lock_guard guard(recorder.Lock);
    recorder.Record('B', name, coming);
    recorder.Moment();
    auto result = call();
    const int saved = errno;
    recorder.Moment();
    recorder.Record('A', name, recorder.Read(name));
    errno = saved;
    return result;
}

std::size_t Total(const struct iovec* parts, int count)
{
    std::size_t total = 0;
    for (int i = 0; i < count; ++i)
    {
        total += parts[i].iov_len;
    }
    return total;
}

FILE* Open(FopenFn real, const char* path, const char* mode)
{
    Recorder& recorder = State();
    const std::string name = recorder.Watched(path);
    std::optional<std::string> coming;
    if (!name.empty())
    {
        const bool truncates = std::strchr(mode, 'w') != nullptr;
        const bool creates = truncates || std::strchr(mode, 'a') != nullptr;
        coming = truncates ? std::string() : recorder.Read(name);
        if (!coming && creates)
        {
            coming = std::string();
        }
    }
    return Around(name, coming ? &*coming : nullptr, [&] { return real(path, mode); });
}

// An open that may make a watched file or empty it; any other open goes straight through.
int OpenFile(OpenFn real, const char* path, int flags, mode_t mode)
{
    if (!g_watching || (flags & O_CREAT) == 0)
    {
        return real(path, flags, mode);
    }
    Recorder& recorder = State();
    const std::string name = recorder.Watched(path);
    std::optional<std::string> coming;
    if (!name.empty())
    {
        coming = (flags & O_TRUNC) != 0 ? std::string() : recorder.Read(name).value_or(std::string());
    }
    return Around(name, coming ? &*coming : nullptr, [&] { return real(path, flags, mode); });
}

mode_t ModeOf(int flags, va_list arguments)
{
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

} // namespace

extern "C"
{

    int open(const char* path, int flags, ...)
    {
        static const OpenFn real = Next<OpenFn>("open");
        va_list arguments;
        va_start(arguments, flags);
        const mode_t mode = ModeOf(flags, arguments);
        va_end(arguments);
        return OpenFile(real, path, flags, mode);
    }

    // The same call on a system whose offsets are 64 bits wide, as this one's are.
    int open64(const char* path, int flags, ...) __attribute__((alias("open")));

    int rename(const char* from, const char* to)
    {
        Recorder& recorder = State();
        const std::string target = recorder.Watched(to);
        const std::string source = recorder.Watched(from);
        if (target.empty() && source.empty())
        {
            return recorder.RealRename(from, to);
        }
        std::lock_guard guard(recorder.Lock);
        if (!source.empty())
        {
            recorder.Record('B', source, nullptr);
        }
        if (!target.empty())
        {
            recorder.Record('B', target, recorder.ReadPath(from));
        }
        recorder.Moment();
        const int result = recorder.RealRename(from, to);
        const int saved = errno;
        recorder.Moment();
        if (!source.empty())
        {
            recorder.Record('A', source, recorder.Read(source));
        }
        if (!target.empty())
        {
            recorder.Record('A', target, recorder.Read(target));
        }
        errno = saved;
        return result;
    }

    FILE* fopen(const char* path, const char* mode) { return Open(State().RealFopen, path, mode); }

    FILE* fopen64(const char* path, const char* mode) { return Open(State().RealFopen64, path, mode); }

    ssize_t write(int fd, const void* data, size_t size)
    {
        Recorder& recorder = State();
        const std::string name = recorder.WatchedFd(fd);
        if (name.empty())
        {
            return recorder.RealWrite(fd, data, size);
        }
        // The watched files that are written in place are only ever appended to.
        std::optional<std::string> coming = recorder.Read(name);
        coming = coming.value_or("") + std::string(static_cast<const char*>(data), size);
        return Around(name, &*coming, [&] { return recorder.RealWrite(fd, data, size); });
    }

    ssize_t writev(int fd, const struct iovec* parts, int count)
    {
        Recorder& recorder = State();
        const std::string name = recorder.WatchedFd(fd);
        if (name.empty())
        {
            return recorder.RealWritev(fd, parts, count);
        }
        std::string coming = recorder.Read(name).value_or("");
        coming.reserve(coming.size() + Total(parts, count));
        for (int i = 0; i < count; ++i)
        {
            coming.append(static_cast<const char*>(parts[i].iov_base), parts[i].iov_len);
        }
        return Around(name, &coming, [&] { return recorder.RealWritev(fd, parts, count); });
    }

    int unlink(const char* path)
    {
        Recorder& recorder = State();
        return Around(recorder.Watched(path), nullptr, [&] { return recorder.RealUnlink(path); });
    }

    int remove(const char* path)
    {
        Recorder& recorder = State();
        return Around(recorder.Watched(path), nullptr, [&] { return recorder.RealRemove(path); });
    }

} // extern "C"
