#pragma once

#include <coroutine>

namespace engine
{

// Awaits a named awaiter in place. Some compilers copy an awaiter that `co_await` names as an
// lvalue; a wait then begun on the copy is not the one the code holds, and move-only awaiters
// do not compile at all. Task coroutines therefore await a named awaiter through this thin
// reference, which may be copied freely.
template <class A> class AwaiterRef
{
public:
    explicit AwaiterRef(A& awaiter) : _awaiter(&awaiter) {}

    [[nodiscard]] bool await_ready() { return _awaiter->await_ready(); }
    template <class P> decltype(auto) await_suspend(std::coroutine_handle<P> handle)
    {
        return _awaiter->await_suspend(handle);
    }
    decltype(auto) await_resume() { return _awaiter->await_resume(); }

private:
    A* _awaiter;
};

} // namespace engine
