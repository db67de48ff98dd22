#pragma once

#include "engine/signals/SignalBus.h"

#include <functional>
#include <vector>

namespace cafe::test
{

// Subscribes to one signal for its lifetime and keeps a copy of every signal fired, running an
// optional check at the moment of each firing.
template <class Signal> class SignalRecorder
{
public:
    explicit SignalRecorder(engine::signals::SignalBus& bus, std::function<void(const Signal&)> onFire = {})
        : _bus(bus), _onFire(std::move(onFire))
    {
        _bus.Subscribe(this, &SignalRecorder::Record);
    }
    ~SignalRecorder() { _bus.Unsubscribe(this, &SignalRecorder::Record); }
    SignalRecorder(const SignalRecorder&) = delete;
    SignalRecorder& operator=(const SignalRecorder&) = delete;

    [[nodiscard]] const std::vector<Signal>& Fired() const { return _fired; }

private:
    void Record(const Signal& signal)
    {
        _fired.push_back(signal);
        if (_onFire)
        {
            _onFire(signal);
        }
    }

    engine::signals::SignalBus& _bus;
    std::function<void(const Signal&)> _onFire;
    std::vector<Signal> _fired;
};

} // namespace cafe::test
