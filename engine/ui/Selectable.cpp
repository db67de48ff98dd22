/*
 * Derives a widget's tint from two pieces of state, the interactable flag and the time until which
 * it counts as pressed. The setters, Awake, an accepted click and each Update all push the result
 * to the target graphic through ApplyTint, so the pressed tint ends by itself once the clock
 * passes that time.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

namespace engine::ui
{

void Selectable::RegisterType(assets::TypeRegistrar<Selectable>& type)
{
    type.Field("Interactable", &Selectable::_interactable)
        .Field("TargetGraphic", &Selectable::_targetGraphic)
        .Field("NormalColor", &Selectable::_normalColor)
        .Field("PressedColor", &Selectable::_pressedColor)
        .Field("DisabledColor", &Selectable::_disabledColor);
}

void Selectable::SetInteractable(bool interactable)
{
    _interactable = interactable;
    ApplyTint();
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    _targetGraphic = Handle<Graphic>(graphic);
    ApplyTint();
}

Color Selectable::CurrentTint() const
{
    // Tested first, so switching a widget off just after a click shows the disabled colour at
    // once.
    if (!_interactable)
    {
        return _disabledColor;
    }
    if (Time::RealtimeSinceStart() < _pressedUntil)
    {
        return _pressedColor;
    }
    return _normalColor;
}

void Selectable::ReceiveClick(const PointerEventData& click)
{
    if (!IsActiveAndEnabled() || !_interactable)
    {
        return;
    }
    // A click at 10.00 s keeps the tint until 10.12; another at 10.05 extends it to 10.17.
    _pressedUntil = Time::RealtimeSinceStart() + PRESSED_TINT_SECONDS;
    ApplyTint();
    HandleClick(click);
}

void Selectable::Awake()
{
    // An authored target is kept; only an unset one falls back to a graphic on the same object.
    if (!_targetGraphic)
    {
        _targetGraphic = Handle<Graphic>(GetComponent<Graphic>());
    }
    ApplyTint();
}

void Selectable::Update() { ApplyTint(); }

void Selectable::OnDisable() { _pressedUntil = -1.0; }

void Selectable::ApplyTint() const
{
    if (Graphic* graphic = _targetGraphic.Get())
    {
        graphic->SetTint(CurrentTint());
    }
}

void Selectable::DescribeSelectable(nlohmann::ordered_json& state) const
{
    state["interactable"] = _interactable;
    state["tint"] = ColorText(CurrentTint());
}

} // namespace engine::ui
