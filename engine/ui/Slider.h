#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui
{

class RectTransform;

// A value between MinValue and MaxValue shown by a fill (and a handle) from left to right.
// OnValueChanged is raised only when the value really changes, with the new value; a click on
// the slider sets the value at the clicked point.
class Slider final : public Selectable
{
public:
    using SliderEvent = UiEvent<float>;

    static void RegisterType(assets::TypeRegistrar<Slider>& type);

    [[nodiscard]] float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    [[nodiscard]] float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    [[nodiscard]] bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    [[nodiscard]] float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range (0 when the range is empty).
    [[nodiscard]] float NormalizedValue() const;

    [[nodiscard]] RectTransform* FillRect() const { return _fillRect.Get(); }
    [[nodiscard]] RectTransform* HandleRect() const { return _handleRect.Get(); }

    SliderEvent OnValueChanged;

    void Describe(nlohmann::ordered_json& state) const override;

protected:
    void Awake() override;
    void HandleClick(const PointerEventData& click) override;

private:
    void Set(float value, bool notify);
    [[nodiscard]] float Clamp(float value) const;
    void UpdateVisuals() const;
    void SetAuthoredValue(float value) { _value = value; }

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    Handle<RectTransform> _fillRect;
    Handle<RectTransform> _handleRect;
};

} // namespace engine::ui
