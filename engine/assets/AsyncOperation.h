#pragma once

#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::assets
{

enum class OperationStatus
{
    Pending,
    Succeeded,
    Failed,
    Canceled, // its scene ended first, or it was released while pending
};

// The handle of an asynchronous asset operation (a template instantiation, a scene load). It
// completes on a later frame, in FramePhase::Tasks; then its completion callbacks run once, in
// the order they were attached (a callback attached after completion runs at once). A callback
// checks Succeeded() before it uses Result(): a failed or canceled operation runs its callbacks
// too, so that whoever waits learns of it, but an operation whose scene has ended has built
// nothing and its Result() is empty.
//
// The handle is a cheap shared value; `co_await handle` in a coroutine resumes after the
// callbacks attached before it, with the result, or throws AssetError when it did not succeed.
template <class T> class AsyncOperation
{
public:
    AsyncOperation() = default;
    [[nodiscard]] static AsyncOperation Start() { return AsyncOperation(std::make_shared<State>()); }

    [[nodiscard]] bool IsValid() const { return _state != nullptr; }
    [[nodiscard]] bool IsDone() const { return _state && _state->Status != OperationStatus::Pending; }
    [[nodiscard]] OperationStatus Status() const { return _state ? _state->Status : OperationStatus::Failed; }
    [[nodiscard]] bool Succeeded() const { return Status() == OperationStatus::Succeeded; }
    // The object made (or the scene loaded); nullptr until success and once it is destroyed.
    [[nodiscard]] T* Result() const
    {
        if (!_state || _state->Result == nullptr)
        {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<Object, T>)
        {
            if (_state->Life.expired())
            {
                return nullptr;
            }
        }
        return _state->Result;
    }
    [[nodiscard]] const std::string& Error() const
    {
        static const std::string none;
        return _state ? _state->Error : none;
    }

    // The failure of a completed operation that did not succeed, as the tasks layer rethrows it.
    [[nodiscard]] std::exception_ptr Failure() const
    {
        if (!IsDone() || Succeeded())
        {
            return nullptr;
        }
        return std::make_exception_ptr(
            AssetError(Error().empty() ? "the asset operation did not succeed" : Error()));
    }

    void AddCompletionCallback(std::function<void()> callback) const
    {
        if (!_state || !callback)
        {
            return;
        }
        if (IsDone())
        {
            Run(callback);
            return;
        }
        _state->Callbacks.push_back(std::move(callback));
    }

    // Lets go of the operation: a pending one ends Canceled at once, its callbacks run (so that
    // whoever waits hears of it; a task awaiting it ends cancelled) and it never builds
    // anything; a completed instantiation destroys the object it made.
    void Release() const
    {
        if (!_state || _state->Released)
        {
            return;
        }
        _state->Released = true;
        if (!IsDone())
        {
            Finish(OperationStatus::Canceled, "released before it completed");
            return;
        }
        if constexpr (std::is_base_of_v<Object, T>)
        {
            if (T* made = Result())
            {
                Object::Destroy(made);
            }
        }
    }
    [[nodiscard]] bool Released() const { return _state && _state->Released; }
    // Ended by Release before it completed: nobody wants the result, so a task that awaits the
    // handle ends cancelled rather than failed.
    [[nodiscard]] bool IsCancelled() const
    {
        return Released() && _state->Status == OperationStatus::Canceled;
    }

    // The side of the asset loader.
    void Complete(T* result) const
    {
        _state->Result = result;
        if constexpr (std::is_base_of_v<Object, T>)
        {
            if (result != nullptr)
            {
                _state->Life = result->LifeToken();
            }
        }
        Finish(OperationStatus::Succeeded, {});
    }
    // For a result the operation owns (a loaded text): it lives as long as the handle's copies.
    void Complete(std::shared_ptr<T> result) const
    {
        _state->Owned = result;
        Complete(result.get());
    }
    void Fail(std::string error, OperationStatus status = OperationStatus::Failed) const
    {
        Finish(status, std::move(error));
    }
    // The runtime that was to complete the pending operation has ended: it ends Canceled, and its
    // callbacks are let go of without running, as what they would touch has gone with that
    // runtime. A callback often holds a copy of the handle it waits for (to read its result), so
    // kept, it would keep the operation alive, and the operation it, for ever.
    void Abandon() const
    {
        if (IsDone())
        {
            return;
        }
        _state->Status = OperationStatus::Canceled;
        _state->Error = "its runtime ended before it completed";
        const auto callbacks = std::move(_state->Callbacks);
        _state->Callbacks.clear();
    }

    // The awaiter protocol.
    [[nodiscard]] bool await_ready() const noexcept { return IsDone(); }
    void await_suspend(std::coroutine_handle<> waiting) const
    {
        AddCompletionCallback([waiting]() { waiting.resume(); });
    }
    T* await_resume() const
    {
        if (!Succeeded())
        {
            throw AssetError(Error().empty() ? "the asset operation did not succeed" : Error());
        }
        return Result();
    }

private:
    struct State
    {
        OperationStatus Status = OperationStatus::Pending;
        T* Result = nullptr;
        std::shared_ptr<T> Owned;
        std::weak_ptr<void> Life;
        std::string Error;
        std::vector<std::function<void()>> Callbacks;
        bool Released = false;
    };

    explicit AsyncOperation(std::shared_ptr<State> state) : _state(std::move(state)) {}

    static void Run(const std::function<void()>& callback)
    {
        try
        {
            callback();
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string("an asset completion callback failed: ") + e.what());
        }
    }

    void Finish(OperationStatus status, std::string error) const
    {
        if (IsDone())
        {
            return;
        }
        _state->Status = status;
        _state->Error = std::move(error);
        auto callbacks = std::move(_state->Callbacks);
        _state->Callbacks.clear();
        for (const auto& callback : callbacks)
        {
            Run(callback);
        }
    }

    std::shared_ptr<State> _state;
};

} // namespace engine::assets
