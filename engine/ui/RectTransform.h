#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine::ui
{

// A rectangle in screen pixels, origin at the top left.
struct ScreenRect
{
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    [[nodiscard]] bool Contains(Vector2 p) const
    {
        return p.x >= X && p.x <= X + Width && p.y >= Y && p.y <= Y + Height;
    }
    [[nodiscard]] Vector2 Centre() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
    bool operator==(const ScreenRect&) const = default;
};

// The rectangle of a UI object: anchors (where in the parent's rectangle it hangs, as fractions
// of the parent's size), pivot (the point of its own rectangle that its position names, as
// fractions of its size) and size delta (its size, beyond the span of its anchors).
//
// One source of truth for position: the object's engine::Transform. Its local position is the
// pivot's position relative to the parent's pivot, in the parent's local units, and its world
// position is what game code reads and writes to move things (a sprite flying across the screen).
// World units of a screen-space canvas are screen pixels with y pointing up and the origin at the
// bottom left of the screen. The anchored position (the pivot relative to the anchors'
// reference point) is derived from the local position; the layout step (UiSystem) keeps it
// when the parent's size changes, by moving the local position by the change of that reference
// point. Until the first layout the local position is the anchored position, which is how
// files author it ("position" of an object).
class RectTransform final : public Component
{
public:
    static void RegisterType(assets::TypeRegistrar<RectTransform>& type);

    [[nodiscard]] Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor)
    {
        _anchorMin = anchor;
        MarkTreeChanged();
    }
    [[nodiscard]] Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor)
    {
        _anchorMax = anchor;
        MarkTreeChanged();
    }
    [[nodiscard]] Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot)
    {
        _pivot = pivot;
        MarkTreeChanged();
    }
    [[nodiscard]] Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    [[nodiscard]] Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    // The rectangle's size in its own local units, as of the last layout.
    [[nodiscard]] Vector2 Size() const { return _size; }
    // Where the rectangle is on screen (from the transforms' world positions and scales).
    [[nodiscard]] ScreenRect ScreenRectangle() const;

    // The layout step: places this rectangle in its parent's (size and pivot in the parent's
    // units; parent is the object it was placed under).
    void Layout(Vector2 parentSize, Vector2 parentPivot, const engine::GameObject* parent);
    // Root canvases are sized by the screen rather than by a parent.
    void SetLaidOutSize(Vector2 size) { _size = size; }

    void Describe(nlohmann::ordered_json& state) const override;

private:
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _size{100.0f, 100.0f};
    Vector2 _appliedOffset;
    const engine::GameObject* _offsetParent = nullptr;
    bool _laidOut = false;
};

// World (canvas) coordinates to screen pixels and back: y flips, the origin moves to the top.
[[nodiscard]] Vector2 WorldToScreen(Vector3 world);
[[nodiscard]] Vector3 ScreenToWorld(Vector2 screen);

} // namespace engine::ui
