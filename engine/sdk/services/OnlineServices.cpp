#include "engine/sdk/services/OnlineServices.h"

namespace engine::sdk::services
{

SdkOperation<> OnlineServices::InitializeAsync(const InitializationOptions& options)
{
    if (_state != ServicesInitializationState::Uninitialized)
    {
        return _operation;
    }
    _state = ServicesInitializationState::Initializing;
    std::string failure = _failureMessage;
    if (failure.empty() && options.EnvironmentName().empty())
    {
        failure = "online services: an environment name is required";
    }
    // The answer is worked out on the services' thread, as a real sign-in would be, and
    // delivered on the main thread.
    _thread.Run([this, failure, environment = options.EnvironmentName()]() {
        _thread.ToMainThread([this, failure, environment]() {
            if (failure.empty())
            {
                _environment = environment;
                _state = ServicesInitializationState::Initialized;
                _operation.Succeed({});
            }
            else
            {
                _state = ServicesInitializationState::Uninitialized;
                _operation.Fail(failure);
                _operation = SdkOperation<>::Start();
            }
        });
    });
    return _operation;
}

} // namespace engine::sdk::services
