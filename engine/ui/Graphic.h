#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine::ui
{

struct DrawCommand;
class RectTransform;

// Base of what is drawn on a canvas (images and texts): a colour, a tint that the owning
// button applies on top of it, and whether pointer clicks stop on it (raycast target). A
// graphic needs a RectTransform on its object to be drawn.
class Graphic : public Component
{
public:
    static void RegisterType(assets::TypeRegistrar<Graphic>& type);

    [[nodiscard]] ui::Color Color() const { return _color; }
    void SetColor(ui::Color color) { _color = color; }
    [[nodiscard]] bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    // The tint of the button whose target graphic this is (white when none).
    [[nodiscard]] ui::Color Tint() const { return _tint; }
    void SetTint(ui::Color tint) { _tint = tint; }

    // Fills in what the renderer needs beyond the rectangle and colour, answers false when
    // there is nothing to draw.
    [[nodiscard]] virtual bool FillDrawCommand(DrawCommand& command) const = 0;

protected:
    Graphic() = default;
    void DescribeGraphic(nlohmann::ordered_json& state) const;

    ui::Color _color;
    ui::Color _tint;
    bool _raycastTarget = true;
};

// "#RRGGBBAA", as the scene dump shows colours.
[[nodiscard]] std::string ColorText(Color color);
// A float as the scene dump shows it: the shortest decimal that reads back to it (0.6, not
// 0.6000000238418579).
[[nodiscard]] double DumpNumber(float value);

} // namespace engine::ui
