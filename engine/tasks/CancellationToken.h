#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <memory>

namespace engine
{

// Tells a wait that its result is no longer wanted. Tokens come from a CancellationSource and
// are cheap copies of the source's state; a default-made token is never cancelled.
class CancellationToken
{
public:
    using RegistrationId = Event<>::ListenerId;

    CancellationToken() = default;

    [[nodiscard]] bool IsCancellationRequested() const { return _state != nullptr && _state->Cancelled; }

    // Runs the callback when cancellation is requested, in the order of registering. When it
    // already was requested the callback runs at once and 0 is returned.
    RegistrationId Register(std::function<void()> callback) const;
    void Unregister(RegistrationId id) const;

private:
    friend class CancellationSource;
    struct State
    {
        bool Cancelled = false;
        Event<> Callbacks;
    };
    explicit CancellationToken(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

} // namespace engine
