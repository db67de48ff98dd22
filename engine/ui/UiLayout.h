#pragma once

#include "engine/core/Forward.h"
#include "engine/core/Vector2.h"

#include <utility>

namespace engine::ui
{

class Canvas;

// The layout step: places every rectangle of the loaded scenes for the current screen size. A
// root's tree is laid out again only when it changed (its tree version) or the screen did.
class UiLayout
{
public:
    // Lays out every canvas of the loaded scenes that needs it.
    static void LayoutAll();
    // Lays out one new subtree in its parent (a template just built).
    static void LayoutSubtree(GameObject& root);
    // A canvas that covers the screen: enabled, a root canvas, not placed in the world.
    [[nodiscard]] static bool IsScreenCanvas(const Canvas* canvas);
    // The frame a parent offers its children: its rectangle's size and pivot.
    [[nodiscard]] static std::pair<Vector2, Vector2> FrameOf(const GameObject* parent);
};

} // namespace engine::ui
