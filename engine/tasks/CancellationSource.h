#pragma once

#include "engine/tasks/CancellationToken.h"

namespace engine
{

// The side that cancels: every token handed out by Token() reports the cancellation, and the
// waits registered on them end without resuming their tasks. Cancelling twice is harmless.
class CancellationSource
{
public:
    CancellationSource();
    CancellationSource(CancellationSource&&) noexcept = default;
    CancellationSource& operator=(CancellationSource&&) noexcept = default;
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;

    [[nodiscard]] CancellationToken Token() const { return CancellationToken(_state); }
    [[nodiscard]] bool IsCancellationRequested() const { return _state != nullptr && _state->Cancelled; }
    void Cancel();

private:
    std::shared_ptr<CancellationToken::State> _state;
};

} // namespace engine
