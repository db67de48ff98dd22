#pragma once

#include "engine/core/Forward.h"
#include "engine/core/Vector2.h"
#include "engine/ui/DrawList.h"

#include <optional>
#include <vector>

namespace engine::ui
{

class Canvas;
class Graphic;

// The UI's part of the frame: layout of every canvas (UiLayout), the draw list (DrawListBuilder),
// and the routing of pointer clicks (ClickRouter). Each answers for the loaded scenes as they
// are at the call; the layout and the draw list keep what did not change since the last call.
class UiSystem
{
public:
    // Lays out every canvas of the loaded scenes for the current screen size.
    static void Layout();
    // Lays out one new subtree in its parent (a template just built).
    static void LayoutSubtree(GameObject& root);

    // Everything visible, back to front, after a layout. The list is the runtime's own and
    // stays valid until the next call or the end of the run.
    [[nodiscard]] static const DrawList& BuildDrawList();
    // The topmost raycast target under a screen point, or nullptr.
    [[nodiscard]] static Graphic* Raycast(Vector2 screenPoint);
    // Delivers a click to the topmost raycast target's owning selectable (button or slider).
    // A target with no selectable above it swallows the click. Answers the object hit.
    static GameObject* DispatchClick(Vector2 screenPoint);
    // Where an active object's rectangle centre is on screen; nullopt when it is off screen.
    [[nodiscard]] static std::optional<Vector2> ScreenCentre(const GameObject& object);
};

// Registers the UI component types and the engine's other registered types with the asset
// loader, hooks the click dispatch into FramePhase::Input, sets the PointerInput locator, and
// installs the assets (InstallAssets). The driver calls this once the runtime exists; what it
// installs belongs to that runtime, and installing again in the same runtime adds no second hook.
void InstallUi(Runtime& runtime);
// Registers RectTransform, Canvas, CanvasScaler, GraphicRaycaster, Camera, Image, Text, Button,
// Slider, Animator, AudioSource and LayoutGroup under their class names.
void RegisterUiComponents();

} // namespace engine::ui
