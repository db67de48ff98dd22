#pragma once

// A local stand-in for a crash reporter's SDK.
//
// Supported: the asynchronous dependency check (check and fix), worked out on the reporter's own
// thread and completed on the main thread with a status (or, set up for tests, with a failure
// instead of a status); the default app instance; the switch that reports uncaught exceptions as
// fatal. Once the switch is on, an exception that nothing catches (it ends the program through
// std::terminate) is written as a report file, "crash-<time>.txt", to the persistent data
// directory before the program ends as it would have.
// Left out: uploading reports, breadcrumbs, custom keys, non-fatal reports, signals such as
// SIGSEGV. The terminate handler is the process's one; the switch takes it over while on and
// gives it back when turned off or when the reporter goes.

#include "engine/sdk/SdkOperation.h"
#include "engine/sdk/SdkThread.h"

#include <string>

namespace engine::sdk::crash
{

enum class DependencyStatus
{
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

// The status's name as the SDK names it ("Available", "UnavailableMissing", ...).
[[nodiscard]] const char* DependencyStatusName(DependencyStatus status);

struct CrashApp
{
    std::string Name = "[DEFAULT]";
};

struct CrashReporterBehaviour
{
    DependencyStatus Status = DependencyStatus::Available;
    // When not empty, the check ends with this failure instead of a status.
    std::string CheckFailure;
};

class CrashReporter final
{
public:
    explicit CrashReporter(CrashReporterBehaviour behaviour = {}) : _behaviour(std::move(behaviour)) {}
    ~CrashReporter();
    CrashReporter(const CrashReporter&) = delete;
    CrashReporter& operator=(const CrashReporter&) = delete;

    [[nodiscard]] SdkOperation<DependencyStatus> CheckAndFixDependenciesAsync();
    [[nodiscard]] CrashApp& DefaultInstance() { return _app; }

    // Main thread. On: uncaught exceptions are written as reports into the data directory as it
    // is now.
    void SetReportUncaughtExceptionsAsFatal(bool report);
    [[nodiscard]] bool ReportUncaughtExceptionsAsFatal() const { return _reporting; }

private:
    CrashReporterBehaviour _behaviour;
    CrashApp _app;
    bool _reporting = false;
    SdkThread _thread{"crash reporter"};
};

} // namespace engine::sdk::crash
