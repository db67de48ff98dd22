#include "game/Core/Analythics/FirebaseInitializer.h"

#include "engine/core/Log.h"
#include "engine/sdk/crash/CrashReporter.h"
#include "engine/tasks/Task.h"

#include <exception>
#include <string>

namespace crash = engine::sdk::crash;

namespace
{
// Handles the status of the dependency check. The task holds the check while it waits, not a
// callback of the check: a callback holding its own check would keep the two alive together
// when the check never answers (the app ends first), whereas a task's wait ends with its
// runtime. It holds the reporter weakly, as the service owns it: a reporter that has gone with
// its service is not switched on.
engine::Task<> HandleCheck(engine::sdk::SdkOperation<crash::DependencyStatus> check,
                           std::weak_ptr<crash::CrashReporter> reporter)
{
    crash::DependencyStatus status = crash::DependencyStatus::UnavailableOther;
    try
    {
        status = co_await check;
    }
    catch (const std::exception&)
    {
        // A check that ended without a status stops here, without a line of its own.
        co_return;
    }
    const std::shared_ptr<crash::CrashReporter> live = reporter.lock();
    if (live == nullptr)
    {
        co_return;
    }
    // The reporter completes the check on the main thread, so this touches its switch there.
    if (status == crash::DependencyStatus::Available)
    {
        [[maybe_unused]] crash::CrashApp& app = live->DefaultInstance();
        live->SetReportUncaughtExceptionsAsFatal(true);
        engine::Log::Info("Firebase initialized");
    }
    else
    {
        engine::Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                           crash::DependencyStatusName(status));
    }
}
} // namespace

FirebaseInitializer::FirebaseInitializer() : FirebaseInitializer(std::make_shared<crash::CrashReporter>()) {}

FirebaseInitializer::FirebaseInitializer(std::shared_ptr<crash::CrashReporter> crashReporter)
    : _crashReporter(std::move(crashReporter))
{
}

FirebaseInitializer::~FirebaseInitializer() = default;

void FirebaseInitializer::Initialize() { Init(); }

void FirebaseInitializer::Init()
{
    HandleCheck(_crashReporter->CheckAndFixDependenciesAsync(), _crashReporter).Forget();
}
