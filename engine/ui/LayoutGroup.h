#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

#include <utility>

namespace engine::ui
{

enum class LayoutAxis
{
    Horizontal,
    Vertical,
};

// Lines up the active children of its object, in sibling order, along one axis: each child
// keeps its own size, children are Spacing apart, and the row (or column) sits inside the
// padding at ChildAlignment. Children made at run time under the object (the icons of an order,
// the rows of a list) line up without code. The layout step places the children, so code does
// not move children of a layout group itself.
class LayoutGroup final : public Component
{
public:
    static void RegisterType(assets::TypeRegistrar<LayoutGroup>& type);

    [[nodiscard]] LayoutAxis Axis() const { return _axis; }
    void SetAxis(LayoutAxis axis)
    {
        _axis = axis;
        MarkTreeChanged();
    }
    [[nodiscard]] float Spacing() const { return _spacing; }
    void SetSpacing(float spacing)
    {
        _spacing = spacing;
        MarkTreeChanged();
    }
    [[nodiscard]] TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment)
    {
        _childAlignment = alignment;
        MarkTreeChanged();
    }

    // The layout step: places the children inside a rectangle of this size and pivot.
    void Arrange(Vector2 size, Vector2 pivot) const;

private:
    LayoutAxis _axis = LayoutAxis::Horizontal;
    float _spacing = 0.0f;
    float _paddingLeft = 0.0f;
    float _paddingRight = 0.0f;
    float _paddingTop = 0.0f;
    float _paddingBottom = 0.0f;
    TextAnchor _childAlignment = TextAnchor::MiddleCenter;
};

} // namespace engine::ui

template <> struct engine::assets::EnumNames<engine::ui::LayoutAxis>
{
    static constexpr std::pair<std::string_view, engine::ui::LayoutAxis> Values[] = {
        {"Horizontal", engine::ui::LayoutAxis::Horizontal},
        {"Vertical", engine::ui::LayoutAxis::Vertical},
    };
};
