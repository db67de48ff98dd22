#pragma once

#include "engine/core/Forward.h"
#include "engine/core/Vector2.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine
{

// Pointer clicks waiting for the input step of the next frame, in screen pixels with the
// origin at the top left. Backends (window, script driver) queue clicks; the UI layer drains
// the queue in FramePhase::Input and routes each click to what lies under it. The queue and the
// locator belong to the current runtime: a new runtime starts with no click and no locator.
class PointerInput
{
public:
    using Locator = std::function<std::optional<Vector2>(const GameObject&)>;

    static void QueueClick(Vector2 screenPosition);
    [[nodiscard]] static std::vector<Vector2> TakeQueuedClicks();
    static void ClearQueue();

    // Where on screen an object's centre is, as the UI layer lays it out; nullopt when the
    // object is not on screen or nothing is registered.
    static void SetLocator(Locator locator);
    [[nodiscard]] static std::optional<Vector2> ScreenCentreOf(const GameObject& object);
};

} // namespace engine
