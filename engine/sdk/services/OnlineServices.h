#pragma once

// The local stand-in for the engine vendor's online services: the one call the store needs
// before it starts, an asynchronous initialisation with an environment name.
//
// Supported: initialisation with options naming the environment, finishing on the main thread
// after the work on the services' own thread; a failure to initialise, set up for tests (and
// an empty environment name, which is refused).
// Left out: authentication, cloud services, any network; the environment name is only kept.

#include "engine/sdk/SdkOperation.h"
#include "engine/sdk/SdkThread.h"

#include <string>

namespace engine::sdk::services
{

class InitializationOptions
{
public:
    InitializationOptions& SetEnvironmentName(std::string name)
    {
        _environmentName = std::move(name);
        return *this;
    }
    [[nodiscard]] const std::string& EnvironmentName() const { return _environmentName; }

private:
    std::string _environmentName;
};

enum class ServicesInitializationState
{
    Uninitialized,
    Initializing,
    Initialized,
};

class OnlineServices final
{
public:
    // failureMessage: when not empty, every initialisation fails with it (tests).
    explicit OnlineServices(std::string failureMessage = {}) : _failureMessage(std::move(failureMessage)) {}

    // Main thread. The handle completes on the main thread; a second call while one runs, or
    // after success, answers the same outcome.
    [[nodiscard]] SdkOperation<> InitializeAsync(const InitializationOptions& options);

    [[nodiscard]] ServicesInitializationState State() const { return _state; }
    // The environment of the last successful initialisation.
    [[nodiscard]] const std::string& Environment() const { return _environment; }

private:
    std::string _failureMessage;
    ServicesInitializationState _state = ServicesInitializationState::Uninitialized;
    std::string _environment;
    SdkOperation<> _operation = SdkOperation<>::Start();
    SdkThread _thread{"online services"};
};

} // namespace engine::sdk::services
