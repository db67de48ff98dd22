#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/PointerInput.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace cafe::test
{

// A pointer tap at the centre of the object, routed to whatever lies on top there: the layout
// is brought up to date, the click queued and one frame run by frame().
template <class Frame> void TapCentreOf(const engine::GameObject& object, Frame&& frame)
{
    engine::ui::UiSystem::Layout();
    const auto centre = engine::PointerInput::ScreenCentreOf(object);
    ASSERT_TRUE(centre.has_value()) << object.Path() << " should be on screen";
    engine::PointerInput::QueueClick(*centre);
    frame();
}

} // namespace cafe::test
