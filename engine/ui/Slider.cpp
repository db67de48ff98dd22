/*
 * Holds a number within a range and mirrors it in the anchors of the fill and handle. Setters and
 * clicks all go through Set, which clamps, stops if nothing changed, moves the visuals and then
 * raises the event if asked. An authored value bypasses this path: it is stored as read, and Awake
 * clamps it without raising the event.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/RectTransform.h"

#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine::ui
{

void Slider::RegisterType(assets::TypeRegistrar<Slider>& type)
{
    type.Base<Selectable>()
        .Field("MinValue", &Slider::_minValue)
        .Field("MaxValue", &Slider::_maxValue)
        .Field("WholeNumbers", &Slider::_wholeNumbers)
        .Property("Value", &Slider::SetAuthoredValue)
        .Field("FillRect", &Slider::_fillRect)
        .Field("HandleRect", &Slider::_handleRect)
        .Field("OnValueChanged", &Slider::OnValueChanged);
}

void Slider::SetMinValue(float value)
{
    _minValue = value;
    Set(_value, true);
    // Set returns early when the value still fits, yet its fraction has moved: with 5 in 0 to 10,
    // raising the maximum to 20 takes the fraction from 0.5 to 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value)
{
    _maxValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value)
{
    _wholeNumbers = value;
    Set(_value, true);
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const
{
    const float range = _maxValue - _minValue;
    // A reversed range works too: from 10 down to 0, the value 7 gives -3 / -10 = 0.3.
    return range == 0.0f ? 0.0f : std::clamp((_value - _minValue) / range, 0.0f, 1.0f);
}

void Slider::Awake()
{
    Selectable::Awake();
    _value = Clamp(_value);
    UpdateVisuals();
}

void Slider::HandleClick(const PointerEventData& click)
{
    const RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr)
    {
        return;
    }
    const ScreenRect area = rect->ScreenRectangle();
    // With an area starting at x 100 and 200 wide, a click at 150 gives 0.25, which is 2.5 in a
    // range of 0 to 10. A rectangle without width gives the minimum value.
    const float t =
        area.Width <= 0.0f ? 0.0f : std::clamp((click.Position.x - area.X) / area.Width, 0.0f, 1.0f);
    Set(_minValue + (_maxValue - _minValue) * t, true);
}

void Slider::Set(float value, bool notify)
{
    const float clamped = Clamp(value);
    if (clamped == _value)
    {
        return;
    }
    // Stored before the event is raised, so a listener that reads the value sees the new one, and
    // one that sets the same value again stops at the comparison above.
    _value = clamped;
    UpdateVisuals();
    if (notify)
    {
        OnValueChanged.Invoke(_value);
    }
}

float Slider::Clamp(float value) const
{
    // std::clamp requires its low bound not to exceed the high one, so the limits are sorted
    // first.
    const float low = std::min(_minValue, _maxValue);
    const float high = std::max(_minValue, _maxValue);
    value = std::clamp(value, low, high);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::UpdateVisuals() const
{
    const float t = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get())
    {
        // Only the right anchor moves, so the fill stretches from its fixed left anchor; the
        // handle below moves both and keeps its anchor span.
        fill->SetAnchorMax({t, fill->AnchorMax().y});
    }
    if (RectTransform* handle = _handleRect.Get())
    {
        handle->SetAnchorMin({t, handle->AnchorMin().y});
        handle->SetAnchorMax({t, handle->AnchorMax().y});
    }
}

void Slider::Describe(nlohmann::ordered_json& state) const
{
    DescribeSelectable(state);
    state["value"] = DumpNumber(_value);
    state["minValue"] = DumpNumber(_minValue);
    state["maxValue"] = DumpNumber(_maxValue);
}

} // namespace engine::ui
