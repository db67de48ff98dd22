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
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::ui
{

namespace
{
constexpr Vector2 CENTRE{0.5f, 0.5f};

Vector2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

bool IsScreenCanvas(const Canvas* canvas)
{
    return canvas != nullptr && canvas->Enabled() && canvas->RenderMode() != RenderMode::WorldSpace &&
           canvas->IsRootCanvas();
}

void LayoutNode(GameObject& object, Vector2 parentSize, Vector2 parentPivot, const GameObject* parent);

void LayoutChildren(GameObject& object, Vector2 size, Vector2 pivot)
{
    for (const auto& child : object.Children())
    {
        LayoutNode(*child, size, pivot, &object);
    }
}

void LayoutNode(GameObject& object, Vector2 parentSize, Vector2 parentPivot, const GameObject* parent)
{
    if (object.IsDestroyed())
    {
        return;
    }
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (const Canvas* canvas = object.GetComponent<Canvas>(); IsScreenCanvas(canvas))
    {
        // A screen canvas covers the screen whatever it hangs under.
        const float scale = canvas->ScaleFactor();
        const Vector2 screen = ScreenSize();
        const Vector2 size{screen.x / scale, screen.y / scale};
        engine::Transform& transform = object.Transform();
        transform.SetPosition({screen.x * 0.5f, screen.y * 0.5f, transform.Position().z});
        const Vector3 parentScale = parent != nullptr ? parent->Transform().LossyScale() : Vector3::One();
        transform.SetLocalScale(Vector3{scale, scale, 1.0f}.Divided(parentScale));
        if (rect != nullptr)
        {
            rect->SetPivot(CENTRE);
            rect->SetLaidOutSize(size);
        }
        LayoutChildren(object, size, CENTRE);
        return;
    }
    if (rect != nullptr)
    {
        rect->Layout(parentSize, parentPivot, parent);
        LayoutChildren(object, rect->Size(), rect->Pivot());
        if (const LayoutGroup* group = object.GetComponent<LayoutGroup>(); group != nullptr && group->Enabled())
        {
            group->Arrange(rect->Size(), rect->Pivot());
        }
        return;
    }
    LayoutChildren(object, {}, CENTRE);
}

// The frame a parent offers its children: its rectangle's size and pivot.
std::pair<Vector2, Vector2> FrameOf(const GameObject* parent)
{
    if (parent == nullptr)
    {
        return {{}, CENTRE};
    }
    if (const Canvas* canvas = parent->GetComponent<Canvas>(); IsScreenCanvas(canvas))
    {
        const float scale = canvas->ScaleFactor();
        return {{ScreenSize().x / scale, ScreenSize().y / scale}, CENTRE};
    }
    if (const RectTransform* rect = parent->GetComponent<RectTransform>())
    {
        return {rect->Size(), rect->Pivot()};
    }
    return {{}, CENTRE};
}

// A graphic in draw order, with whether clicks may stop on it.
struct Placed
{
    Graphic* What;
    ScreenRect Rect;
    bool Raycastable;
    DrawCommand Command;
    bool Visible;
};

bool HasRaycaster(const GameObject& object)
{
    const auto* raycaster = object.GetComponent<GraphicRaycaster>();
    return raycaster != nullptr && raycaster->Enabled();
}

bool RaycasterAbove(const GameObject& object)
{
    for (const GameObject* o = &object; o != nullptr; o = o->Parent())
    {
        if (o->GetComponent<Canvas>() != nullptr && HasRaycaster(*o))
        {
            return true;
        }
    }
    return false;
}

void Emit(GameObject& object, bool batchRoot, bool raycastable, std::vector<Placed>& into)
{
    if (!object.ActiveInHierarchy() || object.IsDestroyRequested())
    {
        return;
    }
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->IsActiveAndEnabled())
    {
        if (!batchRoot && canvas->IsBatch())
        {
            return; // drawn as a batch of its own
        }
        raycastable = raycastable || HasRaycaster(object);
    }
    if (const RectTransform* rect = object.GetComponent<RectTransform>())
    {
        const Vector3 scale = object.Transform().LossyScale();
        for (Graphic* graphic : object.GetComponents<Graphic>())
        {
            if (!graphic->IsActiveAndEnabled())
            {
                continue;
            }
            Placed placed{graphic, rect->ScreenRectangle(), raycastable, {}, false};
            DrawCommand& command = placed.Command;
            command.Source = graphic;
            command.Rect = placed.Rect;
            command.Tint = graphic->Color() * graphic->Tint();
            command.FlipX = scale.x < 0.0f;
            command.PixelScale = std::abs(scale.y);
            placed.Visible = graphic->FillDrawCommand(command) && command.Tint.a > 0.0f;
            into.push_back(std::move(placed));
        }
    }
    for (const auto& child : object.Children())
    {
        Emit(*child, false, raycastable, into);
    }
}

void CollectBatches(GameObject& object, std::vector<Canvas*>& into)
{
    if (!object.ActiveInHierarchy() || object.IsDestroyRequested())
    {
        return;
    }
    if (Canvas* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->IsActiveAndEnabled() &&
                                                         canvas->IsBatch())
    {
        into.push_back(canvas);
    }
    for (const auto& child : object.Children())
    {
        CollectBatches(*child, into);
    }
}

std::vector<Placed> PlaceAll()
{
    UiSystem::Layout();
    std::vector<Canvas*> batches;
    for (Scene* scene : Runtime::Current().Scenes().LoadedScenes())
    {
        for (GameObject* root : scene->RootObjects())
        {
            CollectBatches(*root, batches);
        }
    }
    std::stable_sort(batches.begin(), batches.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    std::vector<Placed> placed;
    for (Canvas* canvas : batches)
    {
        Emit(canvas->GameObject(), true, RaycasterAbove(canvas->GameObject()), placed);
    }
    return placed;
}
} // namespace

void UiSystem::Layout()
{
    // A tree is laid out again only when it changed or the screen did, so that the several
    // layouts of a frame (input, drawing, clicks) and the frames of a still screen cost a look
    // at each root.
    const auto stampOf = [](const GameObject& root) {
        return (root.TreeVersion() << 32) ^ (static_cast<std::uint64_t>(Screen::Width() & 0xFFFF) << 16) ^
               static_cast<std::uint64_t>(Screen::Height() & 0xFFFF);
    };
    for (Scene* scene : Runtime::Current().Scenes().LoadedScenes())
    {
        for (GameObject* root : scene->RootObjects())
        {
            if (root->LayoutStamp() == stampOf(*root))
            {
                continue;
            }
            LayoutNode(*root, {}, CENTRE, nullptr);
            // Taken after the layout, which itself sets a canvas's pivot.
            root->SetLayoutStamp(stampOf(*root));
        }
    }
}

void UiSystem::LayoutSubtree(GameObject& root)
{
    const GameObject* parent = root.Parent();
    const auto [size, pivot] = FrameOf(parent);
    LayoutNode(root, size, pivot, parent);
    // A new child of a layout group takes its place in the line at once.
    if (parent != nullptr)
    {
        if (const LayoutGroup* group = parent->GetComponent<LayoutGroup>(); group != nullptr && group->Enabled())
        {
            group->Arrange(size, pivot);
        }
    }
}

DrawList UiSystem::BuildDrawList()
{
    DrawList list;
    list.Width = Screen::Width();
    list.Height = Screen::Height();
    if (const Camera* camera = Runtime::Current().Scenes().FindComponent<Camera>())
    {
        list.Background = camera->BackgroundColor();
    }
    for (auto& placed : PlaceAll())
    {
        if (placed.Visible)
        {
            list.Commands.push_back(std::move(placed.Command));
        }
    }
    return list;
}

Graphic* UiSystem::Raycast(Vector2 screenPoint)
{
    const auto placed = PlaceAll();
    for (auto it = placed.rbegin(); it != placed.rend(); ++it)
    {
        if (it->Raycastable && it->What->RaycastTarget() && it->Rect.Contains(screenPoint))
        {
            return it->What;
        }
    }
    return nullptr;
}

GameObject* UiSystem::DispatchClick(Vector2 screenPoint)
{
    Graphic* target = Raycast(screenPoint);
    if (target == nullptr)
    {
        return nullptr;
    }
    for (GameObject* o = &target->GameObject(); o != nullptr; o = o->Parent())
    {
        if (Selectable* selectable = o->GetComponent<Selectable>(); selectable != nullptr && selectable->Enabled())
        {
            PointerEventData click{screenPoint, Time::FrameCount(), Time::TimeSinceStart()};
            selectable->ReceiveClick(click);
            break;
        }
    }
    return &target->GameObject();
}

std::optional<Vector2> UiSystem::ScreenCentre(const GameObject& object)
{
    if (!object.ActiveInHierarchy() || object.IsDestroyRequested())
    {
        return std::nullopt;
    }
    Layout();
    Vector2 centre;
    if (const RectTransform* rect = object.GetComponent<RectTransform>())
    {
        centre = rect->ScreenRectangle().Centre();
    }
    else
    {
        centre = WorldToScreen(object.Transform().Position());
    }
    const Vector2 screen = ScreenSize();
    if (centre.x < 0.0f || centre.y < 0.0f || centre.x > screen.x || centre.y > screen.y)
    {
        return std::nullopt;
    }
    return centre;
}

void RegisterUiComponents()
{
    using assets::ComponentRegistry;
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
    bool& installed = runtime.Local<UiInstalled>().Done;
    if (installed)
    {
        return;
    }
    installed = true;
    runtime.AddHook(FramePhase::Input, []() {
        UiSystem::Layout();
        for (const Vector2 click : PointerInput::TakeQueuedClicks())
        {
            UiSystem::DispatchClick(click);
        }
    });
    PointerInput::SetLocator([](const GameObject& object) -> std::optional<Vector2> {
        if (!Runtime::HasCurrent())
        {
            return std::nullopt;
        }
        return UiSystem::ScreenCentre(object);
    });
    // The loader's listeners are the program's, not a run's: this one is added once.
    static bool layingOutNewTrees = false;
    if (!layingOutNewTrees)
    {
        layingOutNewTrees = true;
        assets::ObjectTreeLoader::TreeBuilt().Add([](GameObject& root) { UiSystem::LayoutSubtree(root); });
    }
}

} // namespace engine::ui
