/*
 * Works out where a UI rectangle lies from its parent's size and its own anchors, pivot and size
 * delta. Layout adds the anchors' offset to the transform's local position and remembers it; the
 * anchored position is the local position less that remembered offset, so both accessors depend on
 * Layout keeping the two in step. ScreenRectangle combines the transform's world position and
 * scale with the current size.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine::ui
{

namespace
{
nlohmann::ordered_json Pair(Vector2 v) { return {DumpNumber(v.x), DumpNumber(v.y)}; }
} // namespace

void RectTransform::RegisterType(assets::TypeRegistrar<RectTransform>& type)
{
    type.Field("AnchorMin", &RectTransform::_anchorMin)
        .Field("AnchorMax", &RectTransform::_anchorMax)
        .Field("Pivot", &RectTransform::_pivot)
        .Property("SizeDelta", &RectTransform::SetSizeDelta);
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta)
{
    // The size follows at once for a rectangle without stretch; a stretched one waits for the
    // next layout to learn its parent's size.
    _size = _size + (sizeDelta - _sizeDelta);
    // Stored only after the difference is taken: going from 100 to 150 grows a size of 300 to 350.
    _sizeDelta = sizeDelta;
    MarkTreeChanged();
}

Vector2 RectTransform::AnchoredPosition() const
{
    const Vector3 local = Transform().LocalPosition();
    const Vector2 offset = _laidOut ? _appliedOffset : Vector2{};
    return {local.x - offset.x, local.y - offset.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    const Vector3 local = Transform().LocalPosition();
    const Vector2 offset = _laidOut ? _appliedOffset : Vector2{};
    Transform().SetLocalPosition({position.x + offset.x, position.y + offset.y, local.z});
}

void RectTransform::Layout(Vector2 parentSize, Vector2 parentPivot, const engine::GameObject* parent)
{
    // The point between the anchors at the pivot's fraction. With both anchors at 0, a parent 800
    // wide and a parent pivot of 0.5, the offset is (0 - 0.5) * 800 = -400.
    const Vector2 reference{_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x,
                            _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y};
    const Vector2 offset{(reference.x - parentPivot.x) * parentSize.x,
                         (reference.y - parentPivot.y) * parentSize.y};
    Vector3 local = Transform().LocalPosition();
    if (!_laidOut)
    {
        // With that offset, an authored x of 10 becomes -390.
        local.x += offset.x;
        local.y += offset.y;
        Transform().SetLocalPosition(local);
    }
    else if (_offsetParent == parent && !(offset == _appliedOffset))
    {
        // Moves by the difference alone: if the parent grows to 1000, the offset goes from -400 to
        // -500 and x from -390 to -490, so the anchored 10 stays.
        local.x += offset.x - _appliedOffset.x;
        local.y += offset.y - _appliedOffset.y;
        Transform().SetLocalPosition(local);
    }
    // Moved under another parent (keeping its world position): the local position stands, the
    // anchored position is read anew against the new parent.
    _appliedOffset = offset;
    // Kept for comparison only; nothing here reads through this pointer.
    _offsetParent = parent;
    _laidOut = true;
    // Anchors 0 and 1 with a size delta of -20 give 780 in a parent of 800.
    _size = {parentSize.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
             parentSize.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
}

ScreenRect RectTransform::ScreenRectangle() const
{
    const Vector3 pivot = Transform().Position();
    const Vector3 scale = Transform().LossyScale();
    const float left = pivot.x - _pivot.x * _size.x * scale.x;
    const float right = pivot.x + (1.0f - _pivot.x) * _size.x * scale.x;
    const float bottom = pivot.y - _pivot.y * _size.y * scale.y;
    const float top = pivot.y + (1.0f - _pivot.y) * _size.y * scale.y;
    // A negative scale swaps opposite edges, so min and max pick the real top left corner.
    const Vector2 topLeft = WorldToScreen({std::min(left, right), std::max(top, bottom), 0.0f});
    return {topLeft.x, topLeft.y, std::abs(right - left), std::abs(top - bottom)};
}

void RectTransform::Describe(nlohmann::ordered_json& state) const
{
    state["anchoredPosition"] = Pair(AnchoredPosition());
    state["size"] = Pair(_size);
    const ScreenRect r = ScreenRectangle();
    state["screenRect"] = {DumpNumber(r.X), DumpNumber(r.Y), DumpNumber(r.Width), DumpNumber(r.Height)};
}

Vector2 WorldToScreen(Vector3 world) { return {world.x, static_cast<float>(Screen::Height()) - world.y}; }

Vector3 ScreenToWorld(Vector2 screen)
{
    return {screen.x, static_cast<float>(Screen::Height()) - screen.y, 0.0f};
}

} // namespace engine::ui
