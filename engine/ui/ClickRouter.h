#pragma once

#include "engine/core/Forward.h"
#include "engine/core/Vector2.h"

#include <optional>

namespace engine::ui
{

class Graphic;

// Where pointer clicks land: the topmost raycast target under a point, the selectable that
// owns it, and where an object is on screen for the driver's taps.
class ClickRouter
{
public:
    [[nodiscard]] static Graphic* Raycast(Vector2 screenPoint);
    static GameObject* DispatchClick(Vector2 screenPoint);
    [[nodiscard]] static std::optional<Vector2> ScreenCentre(const GameObject& object);
};

} // namespace engine::ui
