/*
 * Forwards to the state shared with the source, with id 0 meaning nothing is registered, so
 * Unregister accepts whatever Register returned.
 */
#include "engine/tasks/CancellationToken.h"

namespace engine
{

CancellationToken::RegistrationId CancellationToken::Register(std::function<void()> callback) const
{
    // Without a state the callback is dropped and never runs.
    if (_state == nullptr)
    {
        return 0;
    }
    if (_state->Cancelled)
    {
        callback();
        return 0;
    }
    return _state->Callbacks.Add(std::move(callback));
}

void CancellationToken::Unregister(RegistrationId id) const
{
    if (_state != nullptr && id != 0)
    {
        _state->Callbacks.Remove(id);
    }
}

} // namespace engine
