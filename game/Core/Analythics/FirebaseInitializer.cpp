#include "game/Core/Analythics/FirebaseInitializer.h"

#include "engine/core/Log.h"
#include "engine/sdk/crash/CrashReporter.h"

#include <string>

namespace crash = engine::sdk::crash;

FirebaseInitializer::FirebaseInitializer() : FirebaseInitializer(std::make_shared<crash::CrashReporter>()) {}

FirebaseInitializer::FirebaseInitializer(std::shared_ptr<crash::CrashReporter> crashReporter)
    : _crashReporter(std::move(crashReporter))
{
}

FirebaseInitializer::~FirebaseInitializer() = default;

void FirebaseInitializer::Initialize()
{
    Init();
}

void FirebaseInitializer::Init()
{
    auto check = _crashReporter->CheckAndFixDependenciesAsync();
    // The reporter completes the check on the main thread, so this touches its switch there.
    check.AddCompletionCallback([reporter = _crashReporter, check]() {
        if (!check.Succeeded())
        {
            // A check that ended without a status stops here, without a line of its own.
            return;
        }
        const crash::DependencyStatus status = check.Result();
        if (status == crash::DependencyStatus::Available)
        {
            [[maybe_unused]] crash::CrashApp& app = reporter->DefaultInstance();
            reporter->SetReportUncaughtExceptionsAsFatal(true);
            engine::Log::Info("Firebase initialized");
        }
        else
        {
            engine::Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                               crash::DependencyStatusName(status));
        }
    });
}
