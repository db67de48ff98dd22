/*
 * Holds a task until enough scaled game time has been counted or its token is cancelled. Suspend
 * puts a DelayWait in the awaiter's slot and registers it with the scheduler, whose frame steps
 * feed the counter. The full count or the cancellation, whichever comes first, ends the wait, and
 * OnEnd drops the token registration.
 */
#include "engine/tasks/Delay.h"

#include "engine/core/Time.h"
#include "engine/tasks/GameTimeCounter.h"
#include "engine/tasks/TaskScheduler.h"

#include <cmath>
#include <stdexcept>

namespace engine
{

namespace
{

class DelayWait final : public Wait
{
public:
    DelayWait(TaskPromiseBase& task, float seconds, CancellationToken token)
        : Wait(task), _counter(seconds), _token(std::move(token))
    {
        _counter.Restart(Time::FrameCount());
    }

    void Listen()
    {
        // Needs a shared_ptr that already owns the wait, so this cannot move into the constructor;
        // being weak, it lets the callback outlive the wait.
        std::weak_ptr<Wait> self = weak_from_this();
        _registration = _token.Register([self] {
            if (auto wait = self.lock())
            {
                wait->Cancel();
            }
        });
    }

    void OnFrame(const GameClock& clock) override
    {
        if (_counter.Advance(clock))
        {
            Finish();
        }
    }

protected:
    void OnEnd() override { _token.Unregister(_registration); }

private:
    GameTimeCounter _counter;
    CancellationToken _token;
    CancellationToken::RegistrationId _registration = 0;
};

} // namespace

DelayAwaiter::DelayAwaiter(float seconds, CancellationToken token)
    : _seconds(seconds), _token(std::move(token))
{
    // NaN compares false with everything: await_ready would suspend, and the counter would never
    // report the time as passed.
    if (std::isnan(seconds))
    {
        throw std::invalid_argument("a delay needs a number of seconds, not NaN");
    }
}

// With a cancelled token even a delay of 0 goes through Suspend, which stops the task.
bool DelayAwaiter::await_ready() const { return _seconds <= 0.0f && !_token.IsCancellationRequested(); }

void DelayAwaiter::Suspend(TaskPromiseBase& task)
{
    if (_token.IsCancellationRequested())
    {
        // This may free the frame that holds this awaiter; nothing of it is touched afterwards.
        task.CancelWaiting();
        return;
    }
    TaskScheduler::Begin<DelayWait>(_slot, task, _seconds, _token)->Listen();
}

} // namespace engine
