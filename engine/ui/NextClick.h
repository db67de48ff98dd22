#pragma once

#include "engine/tasks/EventAwaiter.h"
#include "engine/ui/Button.h"

namespace engine::ui
{

// `co_await NextClick(button)` inside a Task waits for the button's next click (see EventWait).
// The wait listens after the button's listeners, the template-bound ones and those added in
// code before the wait began, so one click first runs the button's own action and then the
// rest of the task, inside the same click. The wait is cancelled, without resuming, once the
// button is destroyed, and also once its code listeners are removed all at once.
[[nodiscard]] inline EventAwaiter<> NextClick(Button& button) { return NextRaise(button.OnClick, button); }

} // namespace engine::ui
