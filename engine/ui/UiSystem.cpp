/*
 * Gives the rest of the engine one entry point to the UI and wires it into a runtime. The UiSystem
 * methods hold no state and forward to layout, drawing and click routing. InstallUi registers the
 * component types, installs the assets, then connects input, object location and newly built trees
 * to those methods.
 */
#include "engine/ui/UiSystem.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTreeLoader.h"
#include "engine/core/Application.h"
#include "engine/core/PointerInput.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ClickRouter.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::ui
{

void UiSystem::Layout() { UiLayout::LayoutAll(); }

void UiSystem::LayoutSubtree(GameObject& root) { UiLayout::LayoutSubtree(root); }

const DrawList& UiSystem::BuildDrawList() { return DrawListBuilder::Current(); }

Graphic* UiSystem::Raycast(Vector2 screenPoint) { return ClickRouter::Raycast(screenPoint); }

GameObject* UiSystem::DispatchClick(Vector2 screenPoint) { return ClickRouter::DispatchClick(screenPoint); }

std::optional<Vector2> UiSystem::ScreenCentre(const GameObject& object)
{
    return ClickRouter::ScreenCentre(object);
}

void RegisterUiComponents()
{
    using assets::ComponentRegistry;
    // These names are what authored files use: an event binding finds its component type by this
    // text, so renaming one breaks the files that mention it.
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<LayoutGroup>("LayoutGroup");
}

void InstallUi(Runtime& runtime)
{
    RegisterUiComponents();
    assets::InstallAssets(runtime);
    // The hooks go in once per run, however often the UI is installed.
    struct UiInstalled
    {
        bool Done = false;
    };
    // A reference into storage held by the runtime, so setting it below is remembered by the next
    // call with the same runtime. Registration and InstallAssets come before this check and run on
    // every call.
    bool& installed = runtime.Local<UiInstalled>().Done;
    if (installed)
    {
        return;
    }
    installed = true;
    runtime.AddHook(FramePhase::Input, []() {
        // Layout comes before the clicks so that they are tested against rectangles that match the
        // current screen size and tree.
        UiSystem::Layout();
        for (const Vector2 click : PointerInput::TakeQueuedClicks())
        {
            UiSystem::DispatchClick(click);
        }
    });
    PointerInput::SetLocator([](const GameObject& object) -> std::optional<Vector2> {
        // The locator is handed to PointerInput and may be called when no runtime is current; it
        // then answers that the object has no position.
        if (!Runtime::HasCurrent())
        {
            return std::nullopt;
        }
        return UiSystem::ScreenCentre(object);
    });
    // Places a newly built tree in its parent's frame at once, instead of leaving it unplaced
    // until the next full layout.
    assets::ObjectTreeLoader::TreeBuilt().Add([](GameObject& root) { UiSystem::LayoutSubtree(root); });
}

} // namespace engine::ui
