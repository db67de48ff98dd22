#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine::ui
{

void LayoutGroup::RegisterType(assets::TypeRegistrar<LayoutGroup>& type)
{
    type.Field("Axis", &LayoutGroup::_axis)
        .Field("Spacing", &LayoutGroup::_spacing)
        .Field("PaddingLeft", &LayoutGroup::_paddingLeft)
        .Field("PaddingRight", &LayoutGroup::_paddingRight)
        .Field("PaddingTop", &LayoutGroup::_paddingTop)
        .Field("PaddingBottom", &LayoutGroup::_paddingBottom)
        .Field("ChildAlignment", &LayoutGroup::_childAlignment);
}

void LayoutGroup::Arrange(Vector2 size, Vector2 pivot) const
{
    std::vector<RectTransform*> children;
    for (const auto& child : GameObject().Children())
    {
        if (child->ActiveSelf() && !child->IsDestroyRequested())
        {
            if (RectTransform* rect = child->GetComponent<RectTransform>())
            {
                children.push_back(rect);
            }
        }
    }
    if (children.empty())
    {
        return;
    }
    const bool horizontal = _axis == LayoutAxis::Horizontal;
    float length = _spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* rect : children)
    {
        length += horizontal ? rect->Size().x : rect->Size().y;
    }
    // The free rectangle inside the padding, in this object's local units (origin at its pivot, y up).
    const float left = -pivot.x * size.x + _paddingLeft;
    const float right = (1.0f - pivot.x) * size.x - _paddingRight;
    const float bottom = -pivot.y * size.y + _paddingBottom;
    const float top = (1.0f - pivot.y) * size.y - _paddingTop;
    const int column = static_cast<int>(_childAlignment) % 3; // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(_childAlignment) / 3;    // 0 upper, 1 middle, 2 lower
    // Where the line sits across its free rectangle and where it starts along it, from 0 to 1:
    // each alignment step is half of the free length.
    const float across =
        horizontal ? 1.0f - 0.5f * static_cast<float>(row) : 0.5f * static_cast<float>(column);
    const float along = horizontal ? 0.5f * static_cast<float>(column) : 0.5f * static_cast<float>(row);
    // Horizontal rows run left to right, vertical columns top to bottom.
    float cursor =
        horizontal ? left + (right - left - length) * along : top - (top - bottom - length) * along;
    for (RectTransform* rect : children)
    {
        const Vector2 childSize = rect->Size();
        const Vector2 childPivot = rect->Pivot();
        Vector3 local = rect->Transform().LocalPosition();
        if (horizontal)
        {
            local.x = cursor + childPivot.x * childSize.x;
            const float freeY = top - bottom - childSize.y;
            local.y = bottom + freeY * across + childPivot.y * childSize.y;
            cursor += childSize.x + _spacing;
        }
        else
        {
            local.y = cursor - (1.0f - childPivot.y) * childSize.y;
            const float freeX = right - left - childSize.x;
            local.x = left + freeX * across + childPivot.x * childSize.x;
            cursor -= childSize.y + _spacing;
        }
        rect->Transform().SetLocalPosition(local);
    }
}

} // namespace engine::ui
