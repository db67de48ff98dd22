#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Component.h"
#include "engine/ui/Color.h"

#include <cstdint>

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
    void SetColor(ui::Color color)
    {
        if (_color == color)
        {
            return;
        }
        _color = color;
        MarkDrawChanged();
    }
    [[nodiscard]] bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    // The tint of the button whose target graphic this is (white when none).
    [[nodiscard]] ui::Color Tint() const { return _tint; }
    void SetTint(ui::Color tint)
    {
        if (_tint == tint)
        {
            return;
        }
        _tint = tint;
        MarkDrawChanged();
    }

    // Fills in what the renderer needs beyond the rectangle and colour, answers false when
    // there is nothing to draw.
    [[nodiscard]] virtual bool FillDrawCommand(DrawCommand& command) const = 0;

    // Where the draw list last put this graphic's command (-1: not among the commands) and in
    // which build of the whole list; the draw list's own record, so that a change to this
    // graphic alone is written over its command in place.
    [[nodiscard]] int DrawSlot() const { return _drawSlot; }
    [[nodiscard]] std::uint32_t DrawBuild() const { return _drawBuild; }
    void SetDrawSlot(int slot, std::uint32_t build)
    {
        _drawSlot = slot;
        _drawBuild = build;
    }

protected:
    Graphic() = default;
    void DescribeGraphic(nlohmann::ordered_json& state) const;

    ui::Color _color;
    ui::Color _tint;
    bool _raycastTarget = true;

private:
    int _drawSlot = -1;
    std::uint32_t _drawBuild = 0;
};

// "#RRGGBBAA", as the scene dump shows colours.
[[nodiscard]] std::string ColorText(Color color);
// A float as the scene dump shows it: the shortest decimal that reads back to it (0.6, not
// 0.6000000238418579).
[[nodiscard]] double DumpNumber(float value);

} // namespace engine::ui
