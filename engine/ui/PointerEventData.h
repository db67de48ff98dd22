#pragma once

#include "engine/core/Vector2.h"

#include <cstdint>

namespace engine::ui
{

// One pointer click as the widgets receive it.
struct PointerEventData
{
    Vector2 Position;       // screen pixels, origin at the top left
    std::int64_t Frame = 0; // the frame in which it was dispatched
    double Time = 0.0;      // game time of that frame
};

} // namespace engine::ui
