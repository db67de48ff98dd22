/*
 * Keeps the click queue and the locator in one per-run state, so every call here throws
 * std::logic_error while no runtime runs.
 */
#include "engine/core/PointerInput.h"

#include "engine/core/RunLocal.h"

#include <utility>

namespace engine
{

namespace
{
// The clicks and the locator of the current run.
struct PointerState
{
    std::vector<Vector2> Queue;
    PointerInput::Locator Locator;
};

std::vector<Vector2>& Queue() { return RunLocal<PointerState, OutsideRun::Refused>().Queue; }

PointerInput::Locator& CurrentLocator() { return RunLocal<PointerState, OutsideRun::Refused>().Locator; }
} // namespace

void PointerInput::QueueClick(Vector2 screenPosition) { Queue().push_back(screenPosition); }

// Leaves an empty queue behind, so clicks queued while the caller works through the result wait
// for the next take.
std::vector<Vector2> PointerInput::TakeQueuedClicks() { return std::exchange(Queue(), {}); }

void PointerInput::ClearQueue() { Queue().clear(); }

void PointerInput::SetLocator(Locator locator) { CurrentLocator() = std::move(locator); }

std::optional<Vector2> PointerInput::ScreenCentreOf(const GameObject& object)
{
    const auto& locator = CurrentLocator();
    // Calling an empty std::function would throw, so an unset locator answers nullopt instead.
    return locator ? locator(object) : std::nullopt;
}

} // namespace engine
