/*
 * Maps screen points to graphics and objects to screen points. DispatchClick asks Raycast for the
 * topmost target, then climbs from it to find a selectable to receive the click; ScreenCentre goes
 * the other way and yields a point that can be clicked.
 */
#include "engine/ui/ClickRouter.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiLayout.h"

#include <vector>

namespace engine::ui
{

Graphic* ClickRouter::Raycast(Vector2 screenPoint)
{
    std::vector<DrawListBuilder::PlacedGraphic> placed;
    DrawListBuilder::CollectGraphics(placed);
    // The graphics come in draw order, so walking backwards meets the topmost first.
    for (auto it = placed.rbegin(); it != placed.rend(); ++it)
    {
        if (it->Raycastable && it->What->RaycastTarget() && it->Rect.Contains(screenPoint))
        {
            return it->What;
        }
    }
    return nullptr;
}

GameObject* ClickRouter::DispatchClick(Vector2 screenPoint)
{
    Graphic* target = Raycast(screenPoint);
    if (target == nullptr)
    {
        return nullptr;
    }
    for (GameObject* o = &target->GameObject(); o != nullptr; o = o->Parent())
    {
        // A disabled selectable is passed over and the click goes on to its ancestors. An enabled
        // one ends the climb, even if it then ignores the click.
        if (Selectable* selectable = o->GetComponent<Selectable>();
            selectable != nullptr && selectable->Enabled())
        {
            PointerEventData click{screenPoint, Time::FrameCount(), Time::TimeSinceStart()};
            selectable->ReceiveClick(click);
            break;
        }
    }
    // The graphic's object is returned even when no selectable took the click.
    return &target->GameObject();
}

std::optional<Vector2> ClickRouter::ScreenCentre(const GameObject& object)
{
    if (!object.ActiveInHierarchy() || object.IsDestroyRequested())
    {
        return std::nullopt;
    }
    // The layout must run first, or the rectangle could still show an earlier position.
    UiLayout::LayoutAll();
    Vector2 centre;
    if (const RectTransform* rect = object.GetComponent<RectTransform>())
    {
        centre = rect->ScreenRectangle().Centre();
    }
    else
    {
        centre = WorldToScreen(object.Transform().Position());
    }
    const auto screenWidth = static_cast<float>(Screen::Width());
    const auto screenHeight = static_cast<float>(Screen::Height());
    // A centre exactly on the screen's edge still counts as on screen.
    if (centre.x < 0.0f || centre.y < 0.0f || centre.x > screenWidth || centre.y > screenHeight)
    {
        return std::nullopt;
    }
    return centre;
}

} // namespace engine::ui
