#pragma once

namespace Core::Signals
{

// A class that subscribes its handlers through the signal bus and removes them again.
class ISignalListener
{
public:
    virtual ~ISignalListener() = default;

    virtual void SignalsSubscribe() = 0;
    virtual void SignalsUnsubscribe() = 0;
};

} // namespace Core::Signals
