#include "engine/ui/UiLayout.h"

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>

namespace engine::ui
{

namespace
{
constexpr Vector2 CENTRE{0.5f, 0.5f};

Vector2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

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
    if (const Canvas* canvas = object.GetComponent<Canvas>(); UiLayout::IsScreenCanvas(canvas))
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
        if (const LayoutGroup* group = object.GetComponent<LayoutGroup>();
            group != nullptr && group->Enabled())
        {
            group->Arrange(rect->Size(), rect->Pivot());
        }
        return;
    }
    LayoutChildren(object, {}, CENTRE);
}
} // namespace

bool UiLayout::IsScreenCanvas(const Canvas* canvas)
{
    return canvas != nullptr && canvas->Enabled() && canvas->RenderMode() != RenderMode::WorldSpace &&
           canvas->IsRootCanvas();
}

std::pair<Vector2, Vector2> UiLayout::FrameOf(const GameObject* parent)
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

void UiLayout::LayoutAll()
{
    // A tree is laid out again only when it changed or the screen did, so that the several
    // layouts of a frame (input, drawing, clicks) and the frames of a still screen cost a look
    // at each root.
    const std::uint64_t screen = (static_cast<std::uint64_t>(Screen::Width() & 0xFFFF) << 16) ^
                                 static_cast<std::uint64_t>(Screen::Height() & 0xFFFF);
    const auto stampOf = [screen](const GameObject& root) { return (root.TreeVersion() << 32) ^ screen; };
    for (Scene* scene : Runtime::Current().Scenes().LoadedScenes())
    {
        // By index over the scene's own list, copied nowhere: a still screen's frames look at
        // each root and allocate nothing.
        const auto& roots = scene->Roots();
        for (std::size_t i = 0; i < roots.size(); ++i)
        {
            GameObject* root = roots[i].get();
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

void UiLayout::LayoutSubtree(GameObject& root)
{
    const GameObject* parent = root.Parent();
    const auto [size, pivot] = FrameOf(parent);
    LayoutNode(root, size, pivot, parent);
    // A new child of a layout group takes its place in the line at once.
    if (parent != nullptr)
    {
        if (const LayoutGroup* group = parent->GetComponent<LayoutGroup>();
            group != nullptr && group->Enabled())
        {
            group->Arrange(size, pivot);
        }
    }
}

} // namespace engine::ui
