#pragma once

#include <functional>
#include <utility>

namespace engine
{

// Names one observer of a reactive source so that it can be removed. Dropping a Subscription
// does not unsubscribe (code that never ends its subscriptions may simply ignore it); Dispose
// does, once. Disposing after the source has gone does nothing.
class Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> dispose) : _dispose(std::move(dispose)) {}

    void Dispose()
    {
        if (auto dispose = std::exchange(_dispose, nullptr))
        {
            dispose();
        }
    }

private:
    std::function<void()> _dispose;
};

} // namespace engine
