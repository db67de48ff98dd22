#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine::sdk
{

// An SDK call that finishes later: a cheap shared handle with a result (or a failure) and
// completion callbacks, run once in the order attached (at once when attached after the end).
// The SDK completes it on the main thread (through SdkThread::ToMainThread), so callbacks and
// awaiting tasks resume there. A task awaits it directly: `co_await handle` gives Result() or
// throws the failure.
template <class T = std::monostate> class SdkOperation
{
public:
    [[nodiscard]] static SdkOperation Start() { return SdkOperation(std::make_shared<State>()); }

    [[nodiscard]] bool IsDone() const { return _state->Done; }
    [[nodiscard]] bool Succeeded() const { return _state->Done && _state->Error == nullptr; }
    // The failure of an operation that ended without a result, else nullptr.
    [[nodiscard]] std::exception_ptr Failure() const { return _state->Error; }
    // The result; throws the failure, or std::logic_error before the end.
    [[nodiscard]] const T& Result() const
    {
        if (!_state->Done)
        {
            throw std::logic_error("the SDK operation has not finished yet");
        }
        if (_state->Error)
        {
            std::rethrow_exception(_state->Error);
        }
        return _state->Value;
    }

    void AddCompletionCallback(std::function<void()> callback) const
    {
        if (!callback)
        {
            return;
        }
        if (_state->Done)
        {
            callback();
            return;
        }
        _state->Callbacks.push_back(std::move(callback));
    }

    // The SDK's side, main thread only.
    void Succeed(T value) const
    {
        _state->Value = std::move(value);
        Finish(nullptr);
    }
    void Fail(const std::string& message) const
    {
        Finish(std::make_exception_ptr(std::runtime_error(message)));
    }

private:
    struct State
    {
        bool Done = false;
        T Value{};
        std::exception_ptr Error;
        std::vector<std::function<void()>> Callbacks;
    };

    explicit SdkOperation(std::shared_ptr<State> state) : _state(std::move(state)) {}

    void Finish(std::exception_ptr error) const
    {
        if (_state->Done)
        {
            return;
        }
        _state->Done = true;
        _state->Error = std::move(error);
        auto callbacks = std::move(_state->Callbacks);
        _state->Callbacks.clear();
        for (const auto& callback : callbacks)
        {
            callback();
        }
    }

    std::shared_ptr<State> _state;
};

} // namespace engine::sdk
