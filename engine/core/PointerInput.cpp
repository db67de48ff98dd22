#include "engine/core/PointerInput.h"

#include <utility>

namespace engine
{

namespace
{
std::vector<Vector2>& Queue()
{
    static std::vector<Vector2> queue;
    return queue;
}

PointerInput::Locator& CurrentLocator()
{
    static PointerInput::Locator locator;
    return locator;
}
} // namespace

void PointerInput::QueueClick(Vector2 screenPosition) { Queue().push_back(screenPosition); }

std::vector<Vector2> PointerInput::TakeQueuedClicks() { return std::exchange(Queue(), {}); }

void PointerInput::ClearQueue() { Queue().clear(); }

void PointerInput::SetLocator(Locator locator) { CurrentLocator() = std::move(locator); }

std::optional<Vector2> PointerInput::ScreenCentreOf(const GameObject& object)
{
    const auto& locator = CurrentLocator();
    return locator ? locator(object) : std::nullopt;
}

} // namespace engine
