/*
 * Writes a report file when the program ends through std::terminate, and answers the dependency
 * check from configured values. The switch installs WriteReportAndEnd as the process's terminate
 * handler and keeps the handler it displaced; the report is written first, then control passes on
 * to that handler. Both sides meet in the single FatalReporting state, which is read and changed
 * under its mutex.
 */
#include "engine/sdk/crash/CrashReporter.h"

#include "engine/core/Application.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <mutex>

namespace engine::sdk::crash
{

namespace
{
// The terminate handler's state. The handler is process-wide by nature; one reporter holds it.
struct FatalReporting
{
    std::mutex Mutex;
    const CrashReporter* Owner = nullptr;
    std::string Folder;
    std::terminate_handler Previous = nullptr;
};

// A function-local static is built on first use and exactly once, even when several threads arrive
// together.
FatalReporting& Fatal()
{
    static FatalReporting state;
    return state;
}

[[noreturn]] void WriteReportAndEnd()
{
    std::string message = "an exception that is not a std::exception";
    if (const std::exception_ptr current = std::current_exception())
    {
        try
        {
            // Rethrowing gives access to the exception's type and text. Anything not derived from
            // std::exception lands in the empty catch and keeps the message set at the start.
            std::rethrow_exception(current);
        }
        catch (const std::exception& e)
        {
            message = std::string("std::exception: ") + e.what();
        }
        catch (...)
        {
        }
    }
    else
    {
        message = "std::terminate was called without an exception";
    }
    std::string folder;
    std::terminate_handler previous = nullptr;
    {
        // Copies the state and lets go of the lock before the file is written and the previous
        // handler runs, so neither happens with the mutex held.
        std::lock_guard lock(Fatal().Mutex);
        folder = Fatal().Folder;
        previous = Fatal().Previous;
    }
    const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    std::ofstream report(folder + "/crash-" + std::to_string(stamp) + ".txt",
                         std::ios::binary | std::ios::trunc);
    report << "fatal: uncaught exception\n" << message << "\n";
    // Closing flushes the text to the file. Neither the previous handler nor std::abort unwinds
    // this function, so the stream's destructor cannot be relied on to do it.
    report.close();
    if (previous != nullptr)
    {
        previous();
    }
    std::abort();
}
} // namespace

const char* DependencyStatusName(DependencyStatus status)
{
    switch (status)
    {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired:
        return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther:
        break;
    }
    return "UnavailableOther";
}

CrashReporter::~CrashReporter() { SetReportUncaughtExceptionsAsFatal(false); }

SdkOperation<DependencyStatus> CrashReporter::CheckAndFixDependenciesAsync()
{
    auto operation = SdkOperation<DependencyStatus>::Start();
    // The callback holds its own copies of the status and the failure, so it reads nothing from
    // the reporter when it runs.
    _thread.RunThenCallBack([]() {},
                            [operation, status = _behaviour.Status, failure = _behaviour.CheckFailure]() {
                                if (failure.empty())
                                {
                                    operation.Succeed(status);
                                }
                                else
                                {
                                    operation.Fail(failure);
                                }
                            });
    return operation;
}

void CrashReporter::SetReportUncaughtExceptionsAsFatal(bool report)
{
    FatalReporting& fatal = Fatal();
    std::lock_guard lock(fatal.Mutex);
    if (report && !_reporting)
    {
        // The displaced handler is saved only when no reporter holds the switch. With A on and
        // then B on, a second std::set_terminate would return WriteReportAndEnd itself, and the
        // handler would end up calling itself. B just becomes the owner, so turning A off
        // afterwards changes only A's own flag.
        if (fatal.Owner == nullptr)
        {
            fatal.Previous = std::set_terminate(&WriteReportAndEnd);
        }
        fatal.Owner = this;
        fatal.Folder = Application::PersistentDataPath();
    }
    else if (!report && _reporting && fatal.Owner == this)
    {
        std::set_terminate(fatal.Previous);
        fatal.Owner = nullptr;
        fatal.Previous = nullptr;
    }
    _reporting = report;
}

} // namespace engine::sdk::crash
