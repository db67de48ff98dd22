#pragma once

#include "engine/di/IInitializable.h"
#include "engine/sdk/Forward.h"

#include <memory>

// Starts the crash reporter when the app starts: its dependency check and, when the reporter is
// available, the reporting of uncaught exceptions as fatal. The check's result is handled on the
// main thread.
class FirebaseInitializer final : public engine::di::IInitializable
{
public:
    FirebaseInitializer();
    // Over a given reporter (tests).
    explicit FirebaseInitializer(std::shared_ptr<engine::sdk::crash::CrashReporter> crashReporter);
    ~FirebaseInitializer() override;
    FirebaseInitializer(const FirebaseInitializer&) = delete;
    FirebaseInitializer& operator=(const FirebaseInitializer&) = delete;

    void Initialize() override;
    // Starts the dependency check and attaches its status handler.
    void Init();

    [[nodiscard]] engine::sdk::crash::CrashReporter& CrashReporter() const { return *_crashReporter; }

private:
    // The SDK this service starts; it lives as long as the service, so that reporting stays on.
    std::shared_ptr<engine::sdk::crash::CrashReporter> _crashReporter;
};
