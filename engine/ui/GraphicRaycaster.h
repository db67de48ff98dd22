#pragma once

#include "engine/core/Component.h"

namespace engine::ui
{

// Makes the graphics of its canvas (and of the canvases nested in it) receive pointer clicks.
// Graphics of a canvas without an enabled raycaster on it or above it are not hit.
class GraphicRaycaster final : public Component
{
};

} // namespace engine::ui
