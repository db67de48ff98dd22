#include "engine/tasks/CancellationSource.h"

namespace engine
{

CancellationSource::CancellationSource() : _state(std::make_shared<CancellationToken::State>()) {}

void CancellationSource::Cancel()
{
    if (_state == nullptr || _state->Cancelled)
    {
        return;
    }
    _state->Cancelled = true;
    // A callback may end other waits on the same token; they unregister as they go, and the
    // event skips a callback removed during the raise.
    const auto state = _state;
    state->Callbacks.Raise();
    state->Callbacks.Clear();
}

} // namespace engine
